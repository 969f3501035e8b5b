/*
 * Compares two files by date, size or MD5 digest and turns the finding into the result of the
 * step. Execute expands the names, checks that the files exist, runs the chosen comparisons, which
 * log their own findings, and stores the answer in FOutcome after Inverted has had its say. Fail
 * then decides whether a false outcome fails the step. GetNextActionSource reads the same field to
 * run or skip the children, so it depends on Execute having run first.
 */
#include "OxFileCompare.h"

#include "HashAlgMD5.h"
#include "HashFile.h"
#include "Platform/System/DateFormat.h"

namespace Ox {

QString TOxFileCompareAction::GetFormattedDescription() const {
    return ShortenDescription(GetActionName() + " [" + FileA + " and " + FileB + ']', {FileA, FileB});
}

QStringList TOxFileCompareAction::GetPropertyAlias() const {
    // The names left of the equals signs are those of the Q_PROPERTY lines in the header, so a
    // renamed property has to be renamed here and in GetPropertyHelp too.
    return {"[File Compare]",
            "FileA=File A",
            "FileB=File B",
            "CompareDate=Compare File Dates",
            "CompareSize=Compare File Sizes",
            "CompareMD5=Compare MD5 Hashes",
            "Fail=Fail Action",
            "Inverted=Inverted Behaviour"};
}

QStringList TOxFileCompareAction::GetPropertyHelp() const {
    return {"FileA=The first file.",
            "FileB=The second file.",
            "CompareDate=Compare the last-write times.",
            "CompareSize=Compare the sizes.",
            "CompareMD5=Compare the contents, by their MD5 digests.",
            "Fail=Fail when the files are the same, instead of only skipping the child actions.",
            "Inverted=Fail, or skip the child actions, when the files are different instead."};
}

void TOxFileCompareAction::Validate(IOxActionValidationError& errors) const {
    // One error covers both names. Only the unexpanded text is tested here; whether the files
    // exist is not known until Execute has expanded it.
    if (FileA.isEmpty() || FileB.isEmpty())
        errors.AddError("File Name", "Missing file name.");
}

bool TOxFileCompareAction::Execute() {
    const QString first = ExpandRequired("First File", FileA), second = ExpandRequired("Second File", FileB);
    // Stops at the first missing file, so when both are missing only the first is reported.
    for (const QString& file : {first, second})
        if (!FileExists(file))
            return FailWith("File doesn't Exist : " + file);
    SendMessage("Comparing file " + first);
    SendMessage("with file " + second);
    if (!CompareDate && !CompareSize && !CompareMD5)
        return FailWith("Nothing to compare files by! Choose one or more of date, size or checksum.");

    // Date and size are each worked out before the || below, so both get logged even when the
    // dates already differ. The digests come last and are skipped once a difference is known,
    // which saves reading both files in full.
    const bool datesDiffer = CompareDate && DatesDiffer(first, second);
    const bool sizesDiffer = CompareSize && SizesDiffer(first, second);
    const bool different = datesDiffer || sizesDiffer || (CompareMD5 && DigestsDiffer(first, second));

    // True means the condition for going on is met. Identical files give false, or true with
    // Inverted; different files give true, or false with Inverted. With Fail and Inverted both
    // set, different files make this false and the step fails.
    FOutcome = different != Inverted;
    const bool succeeded = FOutcome || !Fail;
    // OutcomeText reads FOutcome, so this call has to stay below the assignment.
    SendMessage(OutcomeText(different), succeeded ? stSuccess : stError);
    return succeeded;
}

TOxNextAction TOxFileCompareAction::GetNextActionSource(TActionState state) {
    return FOutcome ? TOxAction::GetNextActionSource(state) : TOxNextAction::SkipChildren;
}

bool TOxFileCompareAction::DatesDiffer(const QString& first, const QString& second) const {
    const QDateTime a = ToDateTime(GetFileInfo(first).LastWriteTime), b = ToDateTime(GetFileInfo(second).LastWriteTime);
    const auto text = [](const QDateTime& time) { return FormatDateTime(u"ddddd", time); };
    // The comparison takes in the time of day, not only the calendar date.
    if (a == b)
        SendMessage("Files have the same date (" + text(a) + ')');
    else
        SendMessage("Files have different dates (" + text(a) + " vs " + text(b) + ')', stError);
    return a != b;
}

bool TOxFileCompareAction::SizesDiffer(const QString& first, const QString& second) const {
    // Opening them refuses what has no size, such as a pipe or a dangling link.
    const qint64 a = TInputFile(first).Size(), b = TInputFile(second).Size();
    if (a == b)
        SendMessage(QString("Files are of identical size (%1 bytes)").arg(a));
    else
        SendMessage(QString("Files are different sizes (%1 vs %2)").arg(a).arg(b), stError);
    return a != b;
}

bool TOxFileCompareAction::DigestsDiffer(const QString& first, const QString& second) const {
    // Both digests are computed before anything is logged about them, so a failed hash leaves by
    // exception with no verdict on the contents.
    const QString a = DigestOf(first), b = DigestOf(second);
    if (a == b) {
        SendMessage("Files have identical MD5 checksums (MD5: " + a + ')');
        return false;
    }
    SendMessage("Files have different MD5 checksums.", stError);
    SendMessage("File 1 MD5: " + a, stError);
    SendMessage("File 2 MD5: " + b, stError);
    return true;
}

QString TOxFileCompareAction::DigestOf(const QString& file) const {
    // The exception is logged here and passed on, because no digest text could stand for a failed
    // read: two failures would compare as equal. Exceptions of other types pass through without
    // these messages.
    try {
        return HashFile<THashAlgMD5>(*this, file).Text();
    } catch (const EOSError&) {
        SendMessage("Could not compute MD5 for " + file + ':', stError);
        SendMessage("Hash of file " + file + " failed", stError);
        throw;
    }
}

QString TOxFileCompareAction::OutcomeText(bool different) const {
    const QString finding = different ? "Files are different" : "No differences found";
    // With Fail set the outcome shows in the message's status, so the text leaves the children
    // out.
    if (Fail)
        return finding + '.';
    if (FOutcome)
        return finding + " - running child actions";
    return finding + (different ? " - not running child action" : " - not running child actions");
}

} // namespace Ox

#include "moc_OxFileCompare.cpp"
