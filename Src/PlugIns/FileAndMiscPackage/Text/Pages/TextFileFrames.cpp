/*
 * Builds the property pages for creating, reading and writing text files. Each constructor
 * arranges controls in groups and names the action property that a control edits. These names are
 * plain strings, so the compiler does not notice when a property is renamed and its control is
 * left behind.
 */
#include "TextFileFrames.h"

#include "Platform/System/Strings.h"
#include "Text/OxWriteToTextFileAction.h"
#include "TextFileFilters.h"

namespace Ox {
namespace {

// Shared by the two pages that write files, so that both offer the same choices in the same order.
const QStringList Encodings = {"Ansi", "UTF8", "UTF16", "UTF16 Big Endian"};

} // namespace

TCreateFileFrame::TCreateFileFrame() : TPropertyPage("Create Text File") {
    Group("New file location", {SaveFileEdit("edtNewFile", "NewFileName", "Select File", TextFilesToWrite, "*.txt"),
                                Check("chkOverwrite", "Overwrite existing file", "OverwriteExisting"),
                                Check("chkCreateDirectory", "Create directory if required", "CreateDirectory"),
                                Check("chkWriteBOM", "Write byte order mark", "WriteBOM"),
                                {"Encoding :", Choice("cbEncoding", "Encoding", Encodings)}});
    Group("File contents", {Memo("memFileContents", "FileContents")});
}

TReadFileFrame::TReadFileFrame() : TPropertyPage("Read File") {
    Group("Filename",
          {FileEdit("edtFile", "FileName", "Select File", TextFilesToRead),
           Check("chkAllowSharedReading", "Allow reading of files in use by other processes.", "AllowSharedReading")});
    Group("Variable", {Check("chkPutInVariable", "Put file contents into Variable", "PutContentsInVar"),
                       Indented(VariableCombo("cbVariable", "OxVariable")),
                       Indented(Check("chkEscapeVariables", "Escape any variables", "EscapeVariables"))});
}

TWriteToTextFileFrame::TWriteToTextFileFrame() : TPropertyPage("Details") {
    using enum TOxWriteToTextFileAction::TOxWriteToPos;
    // Created ahead of its group and without a property name, because it is bound by hand at the
    // end.
    auto* memContent = Memo("memContent");
    Group("File location", {FileEdit("edtNewFile", "FileName", "Select File", TextFilesToWrite)});
    // The three radio buttons edit one property, each standing for one value of WriteToPosition.
    Group("Options", {Columns({Radio("rbInsert", "Insert at start of file", "WriteToPosition", toStart),
                               Radio("rbAppend", "Append to end of file", "WriteToPosition", toEnd),
                               Radio("rbOverwrite", "Overwrite File", "WriteToPosition", toOverwrite),
                               Check("chkCreateIfMissing", "Create file if missing", "CreateIfNotExists"),
                               Check("chkExpandVariables", "Expand variables in content", "ExpandVariables"),
                               Check("chkWriteBOM", "Write byte order mark", "WriteBOM")}),
                      {"Encoding :", Choice("cbEncoding", "Encoding", Encodings)}});
    Group("New content", {memContent});

    // The memo works with a list of lines and the property with one text, so each direction needs
    // a conversion. The pointer is captured by copy, since the local variable is gone once the
    // constructor returns.
    const auto show = [=](const QVariant& text) { memContent->SetLines(SplitLines(text.toString())); };
    Bind(memContent, "NewContent", show, [=] { return JoinLines(memContent->Lines()); });
}

} // namespace Ox
