#pragma once

#include "Host/Action.h"
#include "Platform/System/FileIO.h"
#include "Platform/System/Listing.h"

namespace Ox {

/// A file that a step copies or moves.
struct TTransferFile {
    QString Source;
    QString Dest;
    /// The copies of its folder, which are written ahead, and its own among them.
    TCopyBatch* Batch = nullptr;
    TCopyTicket Ticket;
};

/// Walks a file specification and copies or moves each match, applying the overwrite rules.
class TCustomCopyFilesAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(QString FileSpec MEMBER FileSpec WRITE SetFileSpec)
    Q_PROPERTY(QString Target MEMBER Target)
    Q_PROPERTY(bool Force MEMBER Force)
    Q_PROPERTY(bool TargetIsDir MEMBER TargetIsDir WRITE SetTargetIsDir)
    Q_PROPERTY(bool FailIfExists MEMBER FailIfExists)
    Q_PROPERTY(bool Overwrite MEMBER Overwrite)
    Q_PROPERTY(bool OverwriteReadOnly MEMBER OverwriteReadOnly)
    Q_PROPERTY(bool ClearAttributes MEMBER ClearAttributes)
    Q_PROPERTY(bool FailIfZeroFiles MEMBER FailIfZeroFiles)
    Q_PROPERTY(int FilesAffected READ GetFilesAffected)
    Q_PROPERTY(bool LogFilesAffected MEMBER LogFilesAffected)

public:
    QString FileSpec;
    QString Target;
    bool Force = false;
    bool TargetIsDir = false;
    bool FailIfExists = false;
    bool Overwrite = true;
    bool OverwriteReadOnly = false;
    bool Recurse = false;
    bool ClearAttributes = false;
    bool FailIfZeroFiles = true;
    bool LogFilesAffected = true;

    TCustomCopyFilesAction() { SetCanTerminate(true); }

    void SetFileSpec(const QString& value);
    void SetTargetIsDir(bool value);
    void SetRecurse(bool value);
    int GetFilesAffected() const { return FFilesAffected; }

    virtual QString Verb() const = 0;
    virtual QString VerbTrans() const = 0;
    virtual QString VerbPast() const = 0;

    QString GetFormattedDescription() const override;
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"ErrorCount", "FilesAffected"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

protected:
    /// Does one file, or throws EOSError.
    virtual void DoCopyMove(const TTransferFile& file, const TCopyOptions& options) = 0;
    /// What becomes of a link at the destination.
    virtual TLinkRule LinkRule() const = 0;
    /// What is at the file's destination now, which the overwrite rules look at.
    virtual std::optional<TFileInfo> Existing(const TTransferFile& file) const = 0;
    TCopyOptions TransferOptions() const;

private:
    bool ProcessSpec(const QString& spec, const QString& target);
    bool ProcessTree(const QString& spec, const QString& target);
    bool ProcessFolder(const TFolder& folder, const TFileEntries& matches, const QString& target);
    bool ProcessFiles(const TFileEntries& entries, const QString& target);
    bool CreateDestinationFolder(const QString& folder);
    bool FailCreatingFolder(const QString& folder, const EOSError& error);
    bool ProcessFile(const TTransferFile& file);
    /// The overwrite rules for what is at the file's destination: nothing when the file may go there, or else whether
    /// the step goes on.
    std::optional<bool> MeetExisting(const TTransferFile& file, const std::optional<TFileInfo>& existing);
    void Transfer(const TTransferFile& file);
    bool FailFile(const QString& source, const QString& dest, const QString& reason);

    int FFilesAffected = 0;
    /// Writes the next files of a folder ahead while a copy is running.
    std::optional<TCopyQueue> FCopies;
};

class TCopyFilesAction : public TCustomCopyFilesAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.files.copy")
    Q_PROPERTY(bool Recurse MEMBER Recurse WRITE SetRecurse)

public:
    QString GetActionName() const override { return "Copy File(s)"; }
    int GetHelpTopicID() const override { return 554; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CopyFiles.html"; }
    QString Verb() const override { return "Copy"; }
    QString VerbTrans() const override { return "Copying"; }
    QString VerbPast() const override { return "Copied"; }

protected:
    void DoCopyMove(const TTransferFile& file, const TCopyOptions& options) override;
    TLinkRule LinkRule() const override;
    std::optional<TFileInfo> Existing(const TTransferFile& file) const override;
};

class TMoveFilesAction : public TCustomCopyFilesAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.files.move")

public:
    QString GetActionName() const override { return "Move File(s)"; }
    int GetHelpTopicID() const override { return 555; }
    QString GetQuickHelpFilename() const override { return "Plugins\\MoveFiles.html"; }
    QString Verb() const override { return "Move"; }
    QString VerbTrans() const override { return "Moving"; }
    QString VerbPast() const override { return "Moved"; }

protected:
    void DoCopyMove(const TTransferFile& file, const TCopyOptions& options) override;
    TLinkRule LinkRule() const override;
    std::optional<TFileInfo> Existing(const TTransferFile& file) const override;
};

} // namespace Ox
