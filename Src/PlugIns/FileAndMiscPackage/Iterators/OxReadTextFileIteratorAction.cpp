#include "OxReadTextFileIteratorAction.h"

#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

#include <algorithm>

namespace Ox {
namespace {

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

/// Where each line starts, with the breaks that SplitLines knows: "\r\n", "\n" and "\r".
std::vector<qsizetype> LineStarts(QByteArrayView text) {
    std::vector<qsizetype> starts;
    for (auto start = text.begin(); start != text.end();) {
        starts.push_back(start - text.begin());
        const auto end = std::find_if(start, text.end(), IsLineBreak);
        if (end == text.end())
            break;
        start = end + (QByteArrayView(end, text.end()).startsWith("\r\n") ? 2 : 1);
    }
    return starts;
}

QByteArray ReadWhole(TUtf8Text& text) {
    QByteArray whole;
    whole.reserve(text.Size());
    for (QByteArrayView piece = text.Next(); !piece.isEmpty(); piece = text.Next())
        whole.append(piece);
    return whole;
}

} // namespace

QStringList TReadTextFileIterator::GetPropertyHelp() const {
    return TOxBaseIterator::GetPropertyHelp() +
           QStringList{"TextFileName=The text file whose lines are iterated, one line each time.",
                       "VariableName=What older projects call OxVariable, the variable that receives each line.",
                       "LineCount=How many lines the file has, for scripts.",
                       "LineIndex=The number of the current line, from 1, for scripts."};
}

void TReadTextFileIterator::Validate(IOxActionValidationError& errors) const {
    errors.Require(TextFileName, "Filename", "A filename has not been set");
}

bool TReadTextFileIterator::BeforeFirstIteration() {
    SendMessage("Reading file...");
    const QString path = ExpandRequired("Filename", TextFileName);
    if (!FileExists(path))
        return FailWith("File doesn't exist");
    try {
        TUtf8Text text = TUtf8Text::FromFile(path);
        FText = ReadWhole(text);
    } catch (const EOxError& error) {
        throw EIteratorException("Error while reading file : " + MessageOf(error));
    }
    FLineStarts = LineStarts(FText);
    SendMessage(QString("File contains %1 lines").arg(FLineStarts.size()));
    SetIterationCount(FLineStarts.size());
    return true;
}

QString TReadTextFileIterator::LineAt(qsizetype index) const {
    const qsizetype start = FLineStarts[index];
    qsizetype end = index + 1 < qsizetype(FLineStarts.size()) ? FLineStarts[index + 1] : FText.size();
    if (end > start && FText[end - 1] == '\n')
        --end;
    if (end > start && FText[end - 1] == '\r')
        --end;
    return FromUtf8(QByteArrayView(FText).sliced(start, end - start));
}

} // namespace Ox

#include "moc_OxReadTextFileIteratorAction.cpp"
