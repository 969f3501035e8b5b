/*
 * Splits and joins lists whose fields are parted by commas or blanks and may stand in double
 * quotes. The splitting helpers take what they recognise from the front of a shared view, so the
 * text is read once from left to right.
 */
#include "CommaText.h"

namespace Ox {
namespace {

bool EndsPlainField(QChar c) {
    return c <= u' ' || c == ',';
}

void SkipBlanks(QStringView& rest) {
    while (!rest.isEmpty() && rest.front() <= u' ')
        rest = rest.sliced(1);
}

bool Skip(QStringView& rest, QChar expected) {
    const bool isThere = rest.startsWith(expected);
    // The truth value serves as the count, 1 or 0, of characters to pass.
    rest = rest.sliced(isThere);
    return isThere;
}

QStringView TakeUntil(QStringView& rest, auto isEnd) {
    const QStringView taken(rest.begin(), std::find_if(rest.begin(), rest.end(), isEnd));
    rest = rest.sliced(taken.size());
    return taken;
}

QString TakeField(QStringView& rest) {
    if (!Skip(rest, '"'))
        return TakeUntil(rest, EndsPlainField).toString();
    QString field;
    // A second quote right after a closing one stands for a quote in the field: "a""b" gives a"b.
    // A field left open ends with the text.
    for (;;) {
        field += TakeUntil(rest, [](QChar c) { return c == '"'; });
        Skip(rest, '"');
        if (!Skip(rest, '"'))
            return field;
        field += '"';
    }
}

} // namespace

QStringList SplitCommaText(QStringView text) {
    QStringList fields;
    for (SkipBlanks(text); !text.isEmpty(); SkipBlanks(text)) {
        fields << TakeField(text);
        SkipBlanks(text);
        // A comma at the very end announces one more, empty field: "a," gives two.
        if (Skip(text, ',') && text.isEmpty())
            fields << QString();
    }
    return fields;
}

QString JoinCommaText(const QStringList& fields) {
    QStringList written;
    for (const QString& field : fields)
        written << (field.contains('"') || std::ranges::any_of(field, EndsPlainField) ? QuotedField(field) : field);
    return written.join(',');
}

QString QuotedField(QString text) {
    return '"' + text.replace('"', "\"\"") + '"';
}

} // namespace Ox
