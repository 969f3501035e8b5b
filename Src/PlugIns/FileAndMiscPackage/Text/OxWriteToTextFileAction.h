/*
 * Declares the settings for writing to a text file and the two methods that add to an existing
 * one. Encoding and WriteToPosition decide together what happens, and Unicode is a second way to
 * set Encoding.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

/// Adds text at the start or the end of a file, in the file's own encoding, or overwrites it.
class TOxWriteToTextFileAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.textfile.write")
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(QString NewContent MEMBER NewContent)
    Q_PROPERTY(bool CreateIfNotExists MEMBER CreateIfNotExists)
    Q_PROPERTY(TOxWriteToPos WriteToPosition MEMBER WriteToPosition)
    Q_PROPERTY(bool Unicode MEMBER Unicode WRITE SetUnicode STORED false)
    Q_PROPERTY(bool IgnoreNoContent MEMBER IgnoreNoContent)
    Q_PROPERTY(bool ExpandVariables MEMBER ExpandVariables)
    Q_PROPERTY(TEncodingType Encoding MEMBER Encoding)
    Q_PROPERTY(bool WriteBOM MEMBER WriteBOM)

public:
    enum class TOxWriteToPos { toStart, toEnd, toOverwrite };
    Q_ENUM(TOxWriteToPos)

    QString FileName;
    QString NewContent;
    bool CreateIfNotExists = false;
    // Ignored when the file does not exist yet, since there is nothing to add to.
    TOxWriteToPos WriteToPosition = TOxWriteToPos::toEnd;
    /// How older projects ask for UTF-16.
    bool Unicode = false;
    // Decides both the kind of message and the result when the expanded text is empty.
    bool IgnoreNoContent = true;
    bool ExpandVariables = true;
    // Used for new, overwritten and empty files. An existing file with contents keeps its own
    // encoding, so this setting has no effect on text added there.
    TEncodingType Encoding = TEncodingType::Ansi;
    bool WriteBOM = true;

    // The property system sets Unicode through this method, because a plain write to the field
    // would not reach Encoding.
    void SetUnicode(bool value);

    QString GetActionName() const override { return "Write to Text File"; }
    QString GetFormattedDescription() const override { return GetActionName() + " [" + FileName + ']'; }
    QString GetActionKeywords() const override { return "append"; }
    int GetHelpTopicID() const override { return 3230; }
    QString GetQuickHelpFilename() const override { return "Plugins\\WriteToTextFile.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    // Hidden here and not stored by its property, so Encoding alone carries the choice onward.
    QStringList GetHiddenProperties() const override { return {"Unicode"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    void Append(const QString& path, const QString& text) const;
    void Prepend(const QString& path, const QString& text) const;
};

} // namespace Ox
