/*
 * Picks one item out of a separated text and puts it into the output variable. The base class
 * calls ProcessList, which settles the separator, loads the text from the file or the settings,
 * expands it, splits it and selects by position. Problems with the separator or the file are
 * thrown as EFailAction, while an item that is missing or empty ends in FailWith.
 */
#include "OxTextGetLineAction.h"

#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

namespace Ox {

using enum TOxTextGetLineAction::TOxLine;

QString TOxTextGetLineAction::GetFormattedDescription() const {
    return "Get [" + PositionWord() + "] from [" + (UseFile ? FileName : "text list") + "], output to [%" +
           OutVariable + "%]";
}

QStringList TOxTextGetLineAction::GetPropertyAlias() const {
    return TCustomTextListAction::GetPropertyAlias() + QStringList{"FileName=Filename", "LineToGet=Line To Get",
                                                                   "LineIndex=Line Index", "LineSepType=Seperator Type",
                                                                   "CustomLineSepChar=Custom Seperator Char"};
}

QStringList TOxTextGetLineAction::GetPropertyHelp() const {
    return TCustomTextListAction::GetPropertyHelp() +
           QStringList{"ExpandVars=Expand the variables in the text, also in a file's, before it is split.",
                       "LineToGet=Whether to take the first item, the last, or the one at the index.",
                       "LineIndex=The number of the item, counted from 0.",
                       "LineSepType=What separates the items. Lines that end in a line feed alone need tlsLF.",
                       "CustomLineSepChar=The character that separates the items, for tlsCustom."};
}

bool TOxTextGetLineAction::ProcessList() {
    // Fetched first, so that a bad custom separator ends the step before a file is read.
    const QString separator = Separator();
    // Expansion comes before the split, so a variable whose value contains separators yields
    // several items.
    const QString text = ExpandSource(LoadText());
    // The views point into text, which must outlive items and stay unchanged while they are in
    // use.
    QList<QStringView> items = QStringView(text).split(separator);
    // A closing separator ends the last item and does not begin another. With CRLF, "a\r\nb\r\n"
    // splits into "a", "b" and "", and dropping the last makes tlLast give "b". Just one is
    // dropped, so a blank line before the end still counts as an item.
    if (text.endsWith(separator))
        items.removeLast();

    const qsizetype index = LineToGet == tlFirst ? 0 : LineToGet == tlIndex ? LineIndex : items.size() - 1;
    // An index below 0 or past the end gives an empty string here instead of failing, and the next
    // check catches it.
    const QString item = items.value(index).toString();
    // An item that exists but is empty is treated like one that does not exist.
    if (item.isEmpty())
        return FailWith(QString("Not text was found at index [%1]").arg(index));
    SetOutput(item);
    SendMessage("Text at [" + PositionWord() + "] position is [" + item + ']', stSuccess);
    return true;
}

QString TOxTextGetLineAction::PositionWord() const {
    return LineToGet == tlFirst ? "First" : LineToGet == tlLast ? "Last" : "Index " + QString::number(LineIndex);
}

QString TOxTextGetLineAction::Separator() const {
    if (LineSepType == TOxLineSep::tlsCustom && CustomLineSepChar.size() != 1)
        throw EFailAction("The custom separator must be one character, not \"" + CustomLineSepChar + '"');
    // The list follows the order of TOxLineSep, whose value is the index: tlsTab is 3 and picks
    // "\t".
    return QStringList{CRLF, "\r", "\n", "\t", CustomLineSepChar}[int(LineSepType)];
}

QString TOxTextGetLineAction::LoadText() const {
    if (!UseFile) {
        SendMessage("Loaded text.");
        return SourceText;
    }
    const QString path = ExpandRequired("FileName", FileName);
    // Only an operating system error is reworded with the path; other exceptions pass through as
    // they are.
    try {
        const QString text = TTextFile::Load(path).Text;
        SendMessage("Loaded text from [" + path + "].");
        return text;
    } catch (const EOSError& error) {
        throw EFailAction("Unable to load [" + path + "]. Error that occurred [" + error.SystemMessage() + ']');
    }
}

} // namespace Ox

#include "moc_OxTextGetLineAction.cpp"
