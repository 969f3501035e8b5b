/*
 * Adds the choice of separator and position to the text list settings. The inherited Execute
 * checks the output variable and then calls ProcessList, the one step this class supplies.
 */
#pragma once

#include "OxTextListAction.h"

namespace Ox {

/// Splits a text at a separator and picks one item.
class TOxTextGetLineAction : public TCustomTextListAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.textlist.getline")
    Q_PROPERTY(TOxLine LineToGet MEMBER LineToGet)
    Q_PROPERTY(int LineIndex MEMBER LineIndex)
    Q_PROPERTY(TOxLineSep LineSepType MEMBER LineSepType)
    Q_PROPERTY(QString CustomLineSepChar MEMBER CustomLineSepChar)

public:
    enum class TOxLine { tlFirst, tlIndex, tlLast };
    Q_ENUM(TOxLine)
    enum class TOxLineSep { tlsCRLF, tlsCR, tlsLF, tlsTab, tlsCustom };
    // A new TOxLineSep value needs an entry at the same place in the list inside Separator.
    Q_ENUM(TOxLineSep)

    TOxLine LineToGet = TOxLine::tlFirst;
    // Read only with tlIndex; 0 is the first item.
    int LineIndex = 0;
    TOxLineSep LineSepType = TOxLineSep::tlsCRLF;
    // Read only with tlsCustom, and must then be exactly one UTF-16 unit, so a character that
    // needs a surrogate pair is refused.
    QString CustomLineSepChar = ",";

    QString GetActionName() const override { return "Get Text At Index"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return -1; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool ProcessList() override;

private:
    QString PositionWord() const;
    QString Separator() const;
    QString LoadText() const;
};

} // namespace Ox
