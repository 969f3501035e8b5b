#pragma once

#include "Host/Iterator.h"

namespace Ox {

/// Runs its children for each item of a typed list.
class TOxListIterator : public TOxBaseIterator {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.list.iterator")
    Q_PROPERTY(QStringList ListOfItems MEMBER ListOfItems)
    Q_PROPERTY(int ItemCount READ GetIterationCount)
    Q_PROPERTY(int ItemIndex READ GetCurrentIteration)
    Q_PROPERTY(bool SkipBlankLines MEMBER SkipBlankLines)
    Q_PROPERTY(TOxListSeparator ListSeparator MEMBER ListSeparator)
    Q_PROPERTY(QString SeparatorChar MEMBER SeparatorChar)

public:
    enum class TOxListSeparator { lsCRLF, lsTab, lsCharacter };
    Q_ENUM(TOxListSeparator)

    QStringList ListOfItems;
    bool SkipBlankLines = true;
    TOxListSeparator ListSeparator = TOxListSeparator::lsCRLF;
    QString SeparatorChar = ",";

    /// Lets scripts name the separators.
    static void RegisterConstants();

    QString GetActionName() const override { return "List Iterator"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 3140; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ListIterator.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"ItemIndex", "ItemCount"}; }

protected:
    bool BeforeFirstIteration() override;
    QVariant GetCurrentValue() const override { return FItems[GetCurrentIteration() - 1]; }

private:
    QStringList ExpandItemList() const;
    QString ExpandSeparator() const;

    QStringList FItems;
};

} // namespace Ox
