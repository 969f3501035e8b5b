/*
 * Declares the sorting action, which adds a sort method and a direction to TCustomTextListAction
 * and does its work in the ProcessList override.
 */
#pragma once

#include "OxTextListAction.h"

namespace Ox {

/// Sorts or shuffles the lines of a text.
class TOxSortAction : public TCustomTextListAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.textlist.sort")
    Q_PROPERTY(TOxSortType SortType MEMBER SortType)
    Q_PROPERTY(bool Ascending MEMBER Ascending)

public:
    // GetSortText uses the first three values as list indexes, so a new or moved value needs a
    // matching change there and in Order.
    enum class TOxSortType { stNatural, stASCII, stASCIICaseSensitive, stRandom };
    Q_ENUM(TOxSortType)

    TOxSortType SortType = TOxSortType::stNatural;
    // Has no effect with stRandom.
    bool Ascending = true;

    QString GetActionName() const override { return "Sort Text List"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 33000; }
    QString GetQuickHelpFilename() const override { return "Plugins\\SortText.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool ProcessList() override;

private:
    QString GetSortText() const;
    // Reorders only the views; the text they point into is left alone.
    void Order(std::vector<QStringView>& lines) const;
};

} // namespace Ox
