/*
 * Calculates a file's checksum, stores it in a variable and compares it on request. The base class
 * runs the whole step and leaves to its subclasses only Calculate, which feeds the file through
 * HashFile. Names and messages are built from the algorithm's description, so CRC32 and MD5 share
 * the same code. A mismatch or a missing file ends the step with an exception.
 */
#include "OxChecksumActions.h"

#include "HashAlgMD5.h"
#include "HashFile.h"
#include "Platform/Checksums/Crc32.h"
#include "Platform/System/Paths.h"

namespace Ox {

// Shows the full path when it stands alone and bare file names in a comparison, as in "Calculate
// File MD5 [a.zip and compare to file: b.zip]".
QString TFileChecksumAction::GetFormattedDescription() const {
    QString extras;
    if (FailIfDiffToFile)
        extras += " and compare to file: " + ExtractFileName(CompareToFile);
    if (FailIfDiffToValue)
        extras += " and compare to " + FAlgorithm.Name + ": " + CompareToValue;
    return GetActionName() + " [" + (extras.isEmpty() ? FileName : ExtractFileName(FileName)) + extras + ']';
}

// ShortName must match the property names that the subclass publishes: "CRC" gives
// FailIfDiffToCRC, which stands for the shared field FailIfDiffToValue.
QStringList TFileChecksumAction::GetPropertyAlias() const {
    return {"[File " + FAlgorithm.Name + ']',
            "FileName=Filename",
            "OxVariable=Variable",
            "FailIfDiffToFile=Fail if Different to File",
            "CompareToFile=Comparison filename",
            QString("FailIfDiffTo%1=Fail if Different to %1").arg(FAlgorithm.ShortName),
            QString("CompareTo%1=Comparison %1").arg(FAlgorithm.ShortName)};
}

QStringList TFileChecksumAction::GetPropertyHelp() const {
    const QString letterCase = FAlgorithm.Comparison == Qt::CaseSensitive ? "counts" : "does not count";
    return {"FileName=The file whose checksum is calculated.",
            "OxVariable=A variable that receives the checksum.",
            "FailIfDiffToFile=Fail when the comparison file has another checksum.",
            "CompareToFile=The file to compare with.",
            "FailIfDiffTo" + FAlgorithm.ShortName + "=Fail when the checksum is not the expected one.",
            "CompareTo" + FAlgorithm.ShortName + "=The expected checksum. Letter case " + letterCase + '.'};
}

// Only the file name is checked here; the comparison settings are first looked at when the step
// runs.
void TFileChecksumAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileName, "File Name", "Filename has not been set");
}

bool TFileChecksumAction::Execute() {
    const QString file = ExistingFile("FileName", FileName);
    const QString checksum = Calculate(file, TWhichFile::Main);
    SendMessage(FAlgorithm.Name + " for " + file + " is " + checksum);
    // Set before the comparisons, so the variable holds the checksum even when one of them fails
    // the step.
    if (!OxVariable.isEmpty())
        SetVariable(OxVariable, checksum);

    // Both comparisons may be switched on. The file comes first, and a mismatch there throws
    // before the value is looked at.
    if (FailIfDiffToFile) {
        const QString second = ExistingFile("Compare to File", CompareToFile);
        RequireMatch(checksum, Calculate(second, TWhichFile::Second), "File 2 " + FAlgorithm.ShortName);
        SendMessage(FAlgorithm.ShortName + " matches file: " + second, stSuccess);
    }
    if (FailIfDiffToValue) {
        const QString caption = "Compare to " + FAlgorithm.ShortName;
        RequireMatch(checksum, ExpandRequired(caption, CompareToValue), caption);
        SendMessage(FAlgorithm.MatchText + CompareToValue, stSuccess);
    }
    SendMessage("Success", stSuccess);
    return true;
}

QString TFileChecksumAction::ExistingFile(const QString& caption, const QString& expression) const {
    const QString file = ExpandRequired(caption, expression);
    if (!FileExists(file))
        throw EFailAction("File not found: " + file);
    return file;
}

void TFileChecksumAction::RequireMatch(const QString& checksum, const QString& other,
                                       const QString& otherCaption) const {
    // Compares texts, not numbers. MD5 ignores case, so a digest given in lower case matches; for
    // CRC, "0xcbf43926" differs from "0xCBF43926".
    if (checksum.compare(other, FAlgorithm.Comparison) == 0)
        return;
    SendMessage(FAlgorithm.ShortName + " don't match", stError);
    throw EFailAction(otherCaption + ": " + other);
}

QStringList TOxFileCRCAction::GetPropertyAlias() const {
    return TFileChecksumAction::GetPropertyAlias() << "UseDecimal=Use Decimal";
}

QStringList TOxFileCRCAction::GetPropertyHelp() const {
    return TFileChecksumAction::GetPropertyHelp()
           << "UseDecimal=The checksum is a decimal number instead of a text such as 0xCBF43926.";
}

QString TOxFileCRCAction::Calculate(const QString& file, TWhichFile which) const {
    try {
        const auto crc = HashFile<TCrc32>(*this, file);
        // Turns 0xCBF43926 into 3421780262. The setting applies to both files of a comparison, so
        // their texts stay comparable, but a given value must be written in the same form.
        return UseDecimal ? QString::number(crc.Value()) : crc.Text();
    } catch (const EOSError& error) {
        // `which` only selects the message, so the log tells which of the two files could not be
        // read.
        throw EFailAction((which == TWhichFile::Main ? "Error getting crc32 : " : "Error getting crc32 for file 2 : ") +
                          MessageOf(error));
    }
}

QString TOxFileMD5Action::Calculate(const QString& file, TWhichFile) const {
    try {
        return HashFile<THashAlgMD5>(*this, file).Text();
    } catch (const EOSError&) {
        SendMessage("Hash of file " + file + " failed", stError);
        // Passes on the same EOSError after naming the file, whereas the CRC step replaces it with
        // an EFailAction.
        throw;
    }
}

} // namespace Ox

#include "moc_OxChecksumActions.cpp"
