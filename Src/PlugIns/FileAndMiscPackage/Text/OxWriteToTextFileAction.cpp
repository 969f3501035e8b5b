/*
 * Writes a text to a file as its new contents, or adds it before or after what is there. Execute
 * expands the path and the text, deals with empty text and a missing file, and then chooses
 * between a new file, Append and Prepend. Append adds bytes to the end without loading the file,
 * while Prepend has to load and save all of it.
 */
#include "OxWriteToTextFileAction.h"

#include "NewTextFile.h"
#include "Platform/System/FileAppend.h"
#include "Platform/System/Strings.h"

namespace Ox {

// True overrides Encoding, but false leaves it alone, so an action set to UTF8 stays that way.
// When both properties are set, the order therefore matters.
void TOxWriteToTextFileAction::SetUnicode(bool value) {
    Unicode = value;
    if (value)
        Encoding = TEncodingType::UTF16;
}

QStringList TOxWriteToTextFileAction::GetPropertyAlias() const {
    return {"[Write to Text File]", "NewContent=New content", "CreateIfNotExists=Create file missing",
            "FileName=Filename", "WriteToPosition=Write Position"};
}

QStringList TOxWriteToTextFileAction::GetPropertyHelp() const {
    return {"NewContent=The text to write. A CRLF separates it from what the file holds.",
            "CreateIfNotExists=Create the file when it is missing, instead of failing.",
            "FileName=The file to write to.",
            "WriteToPosition=Whether the text goes before the file's contents, after them, or in their place.",
            "Unicode=True sets Encoding to UTF16. Kept for older projects.",
            "IgnoreNoContent=When the text to write is empty, warn and succeed instead of failing.",
            "ExpandVariables=Expand the variables in NewContent before it is written.",
            "Encoding=The encoding of a new file. Text added to a file takes the encoding of its byte-order mark, or "
            "Ansi without one.",
            "WriteBOM=Begin a new file with a byte-order mark, unless the encoding is Ansi."};
}

void TOxWriteToTextFileAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileName, "File Name", "New filename has not been set");
}

bool TOxWriteToTextFileAction::Execute() {
    const QString path = ExpandRequired("File location", FileName);
    const QString text = ExpandVariables ? Expand("Content", NewContent) : NewContent;
    // Comes before the file is looked at, so empty text neither creates a missing file nor clears
    // one with toOverwrite.
    if (text.isEmpty()) {
        SendMessage("Nothing to write", IgnoreNoContent ? stWarning : stError);
        return IgnoreNoContent;
    }
    const bool exists = FileExists(path);
    if (!exists) {
        if (!CreateIfNotExists)
            return FailWith("ERROR - File doesn't exist: " + path);
        SendMessage("New file will be created because it currently does not exist");
    }

    try {
        // A missing file is created in the same way for every WriteToPosition, so Append and
        // Prepend can expect one that was there a moment ago.
        if (!exists || WriteToPosition == TOxWriteToPos::toOverwrite)
            NewTextFile(text, Encoding, WriteBOM).Save(path);
        else if (WriteToPosition == TOxWriteToPos::toEnd)
            Append(path, text);
        else
            Prepend(path, text);
    } catch (const EOxError& error) {
        SendMessage("Error writing to text file:", stError);
        return FailWith(MessageOf(error));
    }
    const QString position = !exists ? "" : WriteToPosition == TOxWriteToPos::toEnd ? "end" : "beginning";
    SendMessage("Written new content to " + position + " of text file " + path, stSuccess);
    return true;
}

void TOxWriteToTextFileAction::Append(const QString& path, const QString& text) const {
    char buffer[4];
    // Only the first bytes are needed to recognise a mark. The temporary TInputFile is destroyed
    // at the end of this statement, before the same path is appended to.
    const QByteArrayView start(buffer, TInputFile(path).Read(buffer));
    // An empty file has no encoding to follow and no line to end, so it gets the text alone, in
    // the chosen Encoding. Otherwise the break and the text are encoded together: after a UTF-16
    // mark the CRLF must take four bytes, not two.
    if (start.isEmpty())
        AppendFileBytes(path, EncodingOf(Encoding).Encode(text));
    else
        AppendFileBytes(path, TEncoding::FromByteOrderMark(start).value_or(TEncoding::Ansi()).Encode(CRLF + text));
}

void TOxWriteToTextFileAction::Prepend(const QString& path, const QString& text) const {
    try {
        TTextFile file = TTextFile::Load(path);
        // A file with neither text nor mark shows no encoding of its own, so it is built like a
        // new one. One that holds only a mark keeps its encoding and gets the text without a
        // break; "b" with "a" put before it becomes "a\r\nb".
        if (file.Text.isEmpty() && !file.HasBOM)
            file = NewTextFile(text, Encoding, true);
        else
            file.Text.prepend(file.Text.isEmpty() ? text : text + CRLF);
        file.Save(path);
    } catch (const EOSError& error) {
        // Only a denied access gets the clearer message; the bare throw passes other errors on
        // unchanged.
        if (error.Code() == TErrorCode::AccessDenied)
            throw EOxError("Could not open target file for writing : " + MessageOf(error));
        throw;
    }
}

} // namespace Ox

#include "moc_OxWriteToTextFileAction.cpp"
