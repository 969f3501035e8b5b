/*
 * Converts between a list and its comma text. The Take functions and SkipBlanks consume the front
 * of a shared view, so SplitCommaText advances by calling them in turn.
 */
#include "CommaText.h"

namespace Ox {
namespace {

bool IsBlank(QChar c) {
    return c <= u' ';
}

bool IsSeparator(QChar c) {
    return IsBlank(c) || c == ',';
}

void SkipBlanks(QStringView& text) {
    text = QStringView(std::ranges::find_if_not(text, IsBlank), text.end());
}

QString TakePlainItem(QStringView& text) {
    const QStringView item(text.begin(), std::ranges::find_if(text, IsSeparator));
    text = text.sliced(item.size());
    return item.toString();
}

QString TakeQuotedItem(QStringView& text) {
    QStringList pieces;
    while (text.startsWith('"')) {
        // A doubled quote ends one piece and starts the next: "a""b" in the text yields a and b,
        // joined as a"b. Without a closing quote the piece runs to the end, where mid, unlike
        // sliced, accepts a position past it.
        const QStringView piece(text.begin() + 1, std::find(text.begin() + 1, text.end(), u'"'));
        pieces << piece.toString();
        text = text.mid(piece.size() + 2);
    }
    return pieces.join('"');
}

} // namespace

QStringList SplitCommaText(QStringView text) {
    QStringList items;
    for (SkipBlanks(text); !text.isEmpty(); SkipBlanks(text)) {
        items << (text.startsWith('"') ? TakeQuotedItem(text) : TakePlainItem(text));
        SkipBlanks(text);
        // Checked before the comma is removed, as the loop would then end without the last empty
        // item: "a," gives "a" and "".
        if (text == u",")
            items << QString();
        if (text.startsWith(','))
            text = text.sliced(1);
    }
    return items;
}

QString JoinCommaText(const QStringList& items) {
    QStringList quoted = items;
    for (QString& item : quoted)
        if (item.contains('"') || std::ranges::any_of(item, IsSeparator))
            item = '"' + item.replace("\"", "\"\"") + '"';
    return quoted.join(',');
}

} // namespace Ox
