/*
 * Holds the fuzz targets and the table that finds them by name. A target gives raw bytes to a
 * parser and then checks properties that must hold for whatever was accepted, mostly that written
 * output reads back the same. The outcome travels as an exception: EOxError means the input was
 * refused and is swallowed by RunFuzzTarget, while std::logic_error means a broken promise and
 * reaches the caller. Targets write files under fixed names in the current folder, so two runs
 * must not use one folder at the same time.
 */
#include "Targets.h"

#include "AssemblyInfo/Tolvik.AssemblyInfo.h"
#include "Compilers/Projects/ProjectDocument.h"
#include "Host/CommaText.h"
#include "Host/CommandLineBuilder.h"
#include "Host/FileSelections.h"
#include "Host/ProjectFile.h"
#include "MSBuild/OxMSBuildProjectInfo.h"
#include "NUnit/OxNUnitUtils.h"
#include "Platform/Images/Exif.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/IniFile.h"
#include "Platform/System/VersionInfo.h"
#include "Platform/Xml/XmlEditor.h"

namespace Ox {
namespace {

// Throws std::logic_error because RunFuzzTarget swallows EOxError, which would hide the failure.
void Check(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(std::string("Broken promise: ") + promise);
}

/// For reading back our own output, where a refusal is a fault.
auto WithoutRefusal(const auto& read) {
    // Turns a refusal into a broken promise. Left as an EOxError it would count as an ordinary
    // rejection of the input.
    try {
        return read();
    } catch (const EOxError& error) {
        throw std::logic_error(std::string("Refused its own output: ") + error.what());
    }
}

// Overwrites the file of that name, so a second call with the same name replaces what the first
// one wrote.
QString AsFile(const QByteArray& input, const QString& name = "input") {
    WriteFileBytes(name, input);
    return name;
}

void FuzzProjectFile(const QByteArray& input) {
    const auto project = ParseProject(input, {});
    const QByteArray saved = FormatProject(*project);
    // Compares two saved forms rather than the saved form with the input, whose layout may differ
    // from what FormatProject writes.
    Check(WithoutRefusal([&] { return FormatProject(*ParseProject(saved, {})); }) == saved,
          "a saved project loads as it was");
    // Comes last because it may refuse the project, which would end the run before the check
    // above.
    ValidateProject(*project);
}

/// The first line is the text, and those after it are the values of A, B, C and so on.
void FuzzExpansion(const QByteArray& input) {
    // Splitting gives at least one string even for empty input, so takeFirst has something to
    // take. For example, "%A%", "1" and "2" on three lines give the text %A% with A=1 and B=2.
    // Lines after the one for Z are ignored.
    QStringList values = FromBytes(input).split('\n');
    const QString text = values.takeFirst();
    TVariables variables;
    for (char name = 'A'; name <= 'Z' && !values.isEmpty(); ++name)
        variables.Define(QChar(name), TVariableType::String, values.takeFirst());

    // Doubles what would start an expansion: "50% $(A)" becomes "50%% $$(A)", which must expand to
    // the original text. The copy keeps text itself unchanged for the comparison.
    const QString escaped = QString(text).replace("%", "%%").replace("$(", "$$(");
    Check(WithoutRefusal([&] { return variables.Expand(escaped); }) == text, "an escaped text expands to itself");
    // The name is longer than one letter, so it cannot replace a variable defined from the input.
    variables.Define("Literal", TVariableType::String, QString());
    variables.Set("Literal", text, true);
    Check(WithoutRefusal([&] { return variables.Expand("%Literal%"); }) == text, "a literal value is not expanded");
    // These results are not compared; the calls only have to end normally or with an EOxError. The
    // lenient one goes first because the strict one may refuse an unknown name and end the run.
    variables.Expand(text, TUnknownNames::Keep);
    variables.Expand(text);
}

/// The input is a command line, and also arguments with a NUL between them.
void FuzzCommandLine(const QByteArray& input) {
    const QString text = FromBytes(input);
    for (const QStringList& arguments : {SplitCommandLine(text), text.split(QChar::Null)}) {
        for (const TQuoteMode mode : {TQuoteMode::Always, TQuoteMode::IfNeeded, TQuoteMode::KeepQuotes}) {
            TCommandLineBuilder builder;
            QStringList expected;
            // An empty argument adds nothing to the command line, so it is left out of the
            // expected list too: "a b", "" and "c" must come back as two arguments.
            for (const QString& argument : arguments) {
                builder.AddValue(argument, mode);
                if (!argument.isEmpty())
                    expected << argument;
            }
            const QStringList split = SplitCommandLine(builder.UnmaskedText());
            Check(!EndsInsideQuotes(builder.UnmaskedText()), "every quote is closed");
            Check(split.size() == expected.size(), "a value is one argument");
            // With KeepQuotes the quotes in a value keep their meaning and vanish when the line is
            // split, so only the number of arguments is compared.
            Check(mode == TQuoteMode::KeepQuotes || split == expected, "a value arrives as it was");
        }
    }
}

void FuzzSelections(const QByteArray& input) {
    const QStringList fields = SplitCommaText(FromBytes(input));
    // Done before the file is loaded, since the loader may refuse the input and end the run. A
    // list of one empty field is exempt from the promise.
    Check(fields == QStringList("") || SplitCommaText(JoinCommaText(fields)) == fields, "joined fields split again");

    const TFileSelectionList list = TFileSelectionList::LoadFromFile(AsFile(input));
    list.SaveSelectionsToFile("saved");
    // Both sides are compared as SaveSelections gives them, because the input may be written more
    // loosely than the saved form.
    Check(WithoutRefusal([] { return TFileSelectionList::LoadFromFile("saved"); }).SaveSelections() ==
              list.SaveSelections(),
          "saved selections load as they were");
}

QStringList EntriesOf(const TTolvikIniFile& ini) {
    QStringList entries;
    for (const QString& section : ini.ReadSections())
        for (const auto& [name, value] : ini.ReadSectionValues(section))
            entries << section + '\n' + name + '\n' + value;
    return entries;
}

void FuzzIni(const QByteArray& input) {
    const QString path = AsFile(input);
    TTolvikIniFile ini(path);
    ini.UpdateFile();
    Check(ReadFileBytes(path) == input, "saving without a change keeps every byte");

    // The key is removed first, so that others holds the remaining entries whether or not the
    // input had this key.
    ini.DeleteKey("Main", "Key");
    const QStringList others = EntriesOf(ini);
    ini.WriteString("Main", "Key", "1");
    ini.UpdateFile();
    // Opens the file again, so that the checks see what reached the disk and not what ini holds in
    // memory. The default of false makes a lost value fail the check.
    TTolvikIniFile saved(path);
    Check(saved.ReadBool("Main", "Key", false), "a written value reads back");
    saved.DeleteKey("Main", "Key");
    Check(EntriesOf(saved) == others, "writing a value leaves the others");
}

void FuzzVersionResource(const QByteArray& input) {
    // A file from which no version information can be read passes without a check.
    if (const auto info = TVersionInfo::Read(AsFile(input)); info && !info->FixedFileVersion().isEmpty())
        Check(!info->Value("FileVersion").isEmpty(), "the binary version stands in for a missing string");
}

void FuzzExif(const QByteArray& input) {
    const int orientation = ReadExifOrientation(input);
    QByteArray patched = input;
    ResetExifOrientation(patched);
    // Must come before the byte comparison below, which walks patched for the length of input.
    Check(patched.size() == input.size(), "the patch keeps the size");
    // Zero stands for a picture without a readable orientation, where there is nothing to patch.
    Check(orientation == 0 || ReadExifOrientation(patched) == 1, "a patched picture is upright");
    // Counts the positions at which the two differ. The orientation is a 16-bit value, so at most
    // two bytes may change.
    Check(std::inner_product(input.begin(), input.end(), patched.cbegin(), 0, std::plus(), std::not_equal_to()) <= 2,
          "the patch changes only the orientation");

    const QList<QByteArray> blocks = ReadTiffExif(input, 4);
    // The first rewrite may change the blocks, so only their number is compared. From then on the
    // content has to stay the same, so the second rewrite is compared in full.
    const QList<QByteArray> written = ReadTiffExif(WriteTiffExif(input, blocks), 4);
    Check(written.size() == blocks.size(), "writing EXIF data into a TIFF file keeps its pages");
    Check(ReadTiffExif(WriteTiffExif(input, written), 4) == written, "EXIF data written into a TIFF file reads back");
    // The length is given because the literal contains NUL bytes, at which it would otherwise end.
    const QByteArray start("Exif\0\0", 6), block = start + QByteArray::fromHex("4d4d002a000000080000");
    // If the picture comes back unchanged, nothing was written and there is nothing to read back.
    if (const QByteArray jp2 = WriteJp2Exif(input, block); jp2 != input)
        Check(ReadJp2Exif(jp2) == block, "EXIF data written into a JP2 file reads back");
    for (const QByteArray& found : {ReadPngExif(input), ReadJp2Exif(input)})
        Check(found.isEmpty() || found.startsWith(start), "a block that a file holds is given with its start");
}

// Ignores the messages and leaves the entry values, which it gets by reference, as they are.
class TSilentCallBack final : public ITolvikAssemblyInfoCallBack {
    void AssemblyInfoProcessMessage(const QString&) override {}
    void AssemblyInfoProcessEntry(const QString&, const QString&, QString&) override {}
};

void FuzzAssemblyInfo(const QByteArray& input) {
    // The same bytes are tried under each extension. A refusal under one name ends the run, so the
    // names after it are not reached.
    for (const QString name : {"a.cs", "a.vb", "a.cpp", "a.jsl", "a.fs", "a.pas", "a.dpk"}) {
        TSilentCallBack callBack;
        TTolvikAssemblyInfo info(callBack);
        // Adds the entry again on each call, so the second run also shows that a repeated entry
        // does not pile up.
        const auto stamp = [&] {
            info.AddEntry("AssemblyVersion", "1.2.3.4", true);
            info.ProcessFile(name, {});
            return ReadFileBytes(name);
        };
        // Runs before the first AddEntry, so info has nothing to set and the file must stay the
        // same to the byte.
        info.ProcessFile(AsFile(input, name), {});
        Check(ReadFileBytes(name) == input, "a file with nothing to set stays as it is");
        const QByteArray stamped = stamp();
        Check(stamp() == stamped, "setting a value again changes nothing");
    }
}

// Returns the elements that have no child elements, including the root if it has none. The nodes
// are handles into their document, which must outlive them.
std::vector<TXmlNode> LeavesOf(TXmlNode root) {
    std::vector<TXmlNode> leaves;
    for (const pugi::xpath_node& leaf : root.select_nodes("descendant-or-self::*[not(*)]"))
        leaves.push_back(leaf.node());
    return leaves;
}

void FuzzProjectXml(const QByteArray& input) {
    LoadConfigListFromProject(AsFile(input, "a.bdsproj"), {});
    const QString path = AsFile(input, "a.csproj");
    LoadConfigListFromProject(path, "CSHARP");
    const TMSBuildProjectInfo targetsAndProperties("v4.0", path);

    // Has the characters that XML needs escaped in text or attributes, so a lost escape shows up
    // when the file is read again.
    const QString value = "<'&\">";
    TXmlEditor editor(path);
    const auto leaves = LeavesOf(editor.Root());
    // Only leaves are given text, so no child element is disturbed and the saved tree has the same
    // leaves in the same order.
    for (const TXmlNode leaf : leaves) {
        editor.SetAttribute(leaf, "Name", value);
        editor.SetText(leaf, value);
    }
    editor.Save();
    const TXmlDocument saved = WithoutRefusal([&] { return TXmlDocument::FromFile(path); });
    const auto isAsSet = [&](TXmlNode before, TXmlNode after) {
        return NameOf(after) == NameOf(before) && AttributeOf(after, "Name") == value && TextOf(after) == value;
    };
    // Also fails if the number of leaves differs, not just when a pair does not match.
    Check(std::ranges::equal(leaves, LeavesOf(saved.Root()), isAsSet), "edited values read back");
}

void FuzzNUnitResults(const QByteArray& input) {
    // The times of a test that was not executed are not checked.
    for (const TOxUnitTestResult& test : TNUnitUtils::LoadNUnitResultsFile(AsFile(input)))
        Check(!test.TestExecuted || test.StartTime.msecsTo(test.EndTime) == test.DurationMs,
              "a test's times agree with its duration");
}

using TTargets = QMap<QString, void (*)(const QByteArray&)>;

// Built on first use, so it is ready even for a caller that runs during static initialisation. The
// map keeps its keys sorted, which gives FuzzTargetNames a stable order.
const TTargets& Targets() {
    static const TTargets targets = {
        {"AssemblyInfo", FuzzAssemblyInfo},
        {"CommandLine", FuzzCommandLine},
        {"Exif", FuzzExif},
        {"Expansion", FuzzExpansion},
        {"Ini", FuzzIni},
        {"NUnitResults", FuzzNUnitResults},
        {"ProjectFile", FuzzProjectFile},
        {"ProjectXml", FuzzProjectXml},
        {"Selections", FuzzSelections},
        {"VersionResource", FuzzVersionResource},
    };
    return targets;
}

} // namespace

QStringList FuzzTargetNames() {
    return Targets().keys();
}

void RunFuzzTarget(const QString& name, const QByteArray& input) {
    try {
        // The name has to be one from FuzzTargetNames, as the constant map gives a null function
        // for others. Only EOxError is caught; everything else is for the caller to report.
        Targets()[name](input);
    } catch (const EOxError&) {
        // Refusing is what a parser should do with most inputs.
    }
}

} // namespace Ox
