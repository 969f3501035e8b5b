#include "OxListIteratorActoin.h"

#include "Host/PatternText.h"
#include "Host/RegularExpression.h"
#include "Host/ScriptEngine.h"
#include "Platform/System/Strings.h"

#include <QMetaEnum>

namespace Ox {
namespace {

/// A CRLF stays inside its item. A CR or LF alone, as a variable may bring in, ends an item like the separator.
QStringList SplitItems(const QString& text, const QString& separator) {
    QStringList items;
    qsizetype start = 0;
    TRegularExpression(EscapePattern(separator) + R"(|\r(?!\n)|(?<!\r)\n)")
        .ForEachMatch(text, [&](const QRegularExpressionMatch& match) {
            items << text.sliced(start, match.capturedStart() - start);
            start = match.capturedEnd();
            return true;
        });
    if (start < text.size())
        items << text.sliced(start);
    return items;
}

} // namespace

void TOxListIterator::RegisterConstants() {
    const QMetaEnum separators = QMetaEnum::fromType<TOxListSeparator>();
    for (int i = 0; i < separators.keyCount(); ++i)
        CoreScriptingService().RegisterConstant(separators.key(i), separators.value(i));
}

QString TOxListIterator::GetFormattedDescription() const {
    return GetActionName() + " [Iterator variable: " + OxVariable + ']';
}

QStringList TOxListIterator::GetPropertyAlias() const {
    return TOxBaseIterator::GetPropertyAlias() + QStringList{"ListOfItems=Item List", "SkipBlankLines=Skip blank lines",
                                                             "ListSeparator=Separator",
                                                             "SeparatorChar=Custom separator"};
}

QStringList TOxListIterator::GetPropertyHelp() const {
    return TOxBaseIterator::GetPropertyHelp() +
           QStringList{"ListOfItems=The list. Its variables are expanded before it is split.",
                       "SkipBlankLines=Leave out the empty items.",
                       "ListSeparator=What separates the items: a line break, a tab or the custom separator.",
                       "SeparatorChar=The text between two items, for lsCharacter. It may be several characters.",
                       "ItemCount=How many items there are, for scripts.",
                       "ItemIndex=The number of the current item, from 1, for scripts."};
}

bool TOxListIterator::BeforeFirstIteration() {
    SendMessage("Setting items...");
    try {
        FItems = ExpandItemList();
    } catch (const EOxError& error) {
        SendMessage(MessageOf(error), stError);
        throw EIteratorException("Error while searching for items : Failed to expand list of items.");
    }
    if (SkipBlankLines)
        FItems.removeAll(QString());
    SendMessage(QString("Found %1 Items").arg(FItems.size()));
    SetIterationCount(FItems.size());
    return true;
}

QStringList TOxListIterator::ExpandItemList() const {
    const QString text = Expand("Item List", ListOfItems.join(CRLF));
    if (ListSeparator == TOxListSeparator::lsCRLF)
        return SplitLines(text);
    return SplitItems(text, ListSeparator == TOxListSeparator::lsTab ? "\t" : ExpandSeparator());
}

QString TOxListIterator::ExpandSeparator() const {
    // Not `ExpandRequired`: a blank is a good separator.
    const QString separator = Expand("Custom Separator", SeparatorChar);
    if (separator.isEmpty())
        throw EFailAction("Custom Separator is empty");
    return separator;
}

} // namespace Ox

#include "moc_OxListIteratorActoin.cpp"
