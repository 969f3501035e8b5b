#include "OxReadTextFileIteratorAction.h"

#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"

namespace Ox {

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
        FLines = SplitLines(TTextFile::Load(path).Text);
    } catch (const EOxError& error) {
        throw EIteratorException("Error while reading file : " + MessageOf(error));
    }
    SendMessage(QString("File contains %1 lines").arg(FLines.size()));
    SetIterationCount(FLines.size());
    return true;
}

} // namespace Ox

#include "moc_OxReadTextFileIteratorAction.cpp"
