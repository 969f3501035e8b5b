#pragma once

#include "Languages.h"
#include "Platform/System/TextFile.h"

#include <QObject>

namespace Ox {

class TTolvikAssemblyInfo;

class ITolvikAssemblyInfoCallBack {
public:
    /// Before the file's attributes are gone through; entries may still be added and removed.
    virtual void OnProcessFile(const QString& /*fileName*/, TTolvikAssemblyInfo&) {}
    virtual void AssemblyInfoProcessMessage(const QString& text) = 0;
    /// For every attribute in the file. The value is the one to be set, or else the one there, with its quotes.
    virtual void AssemblyInfoProcessEntry(const QString& fileName, const QString& entryName, QString& entryValue) = 0;

protected:
    ~ITolvikAssemblyInfoCallBack() = default;
};

/// Reads and sets the assembly attributes of source files. Scripts can call `AddEntry` and `RemoveEntry`.
class TTolvikAssemblyInfo : public QObject {
    Q_OBJECT

public:
    struct TOptions {
        /// First copy the file to "<file>.bak".
        bool BackupFile = false;
        /// Only report the attributes.
        bool ReadOnly = false;
        /// Add no attribute.
        bool UpdateOnly = false;
    };

    explicit TTolvikAssemblyInfo(ITolvikAssemblyInfoCallBack& callBack) : FCallBack(callBack) {}

    /// An attribute to set in the next file. Its value is also quoted when the file has it in quotes.
    Q_INVOKABLE void AddEntry(const QString& name, const QString& value, bool isQuoted);
    Q_INVOKABLE void RemoveEntry(const QString& name);

    /// Uses up the entries that it sets. False, after a message, for a file that is missing or read-only.
    /// Throws EOxError for one that cannot be read or written, or is not text.
    bool ProcessFile(const QString& fileName, const TOptions& options);

private:
    struct TEntry {
        QString Name;
        QString Value;
        bool IsQuoted;
    };

    std::vector<TEntry>::iterator FindEntry(const QString& name);
    void BackUp();
    bool ProcessLine(QString& line, TCommentState& comment);
    /// The new `Name(Value)`; nothing when the value stays.
    std::optional<QString> ProcessEntry(const TAttributeUse& attribute);
    void AddNewEntries(TTextLines& lines, const QString& lineBreak);
    size_t InsertLine(const TTextLines& lines) const;

    ITolvikAssemblyInfoCallBack& FCallBack;
    std::vector<TEntry> FNewEntries;
    QString FFileName;
    TAttributeSyntax FSyntax;
};

} // namespace Ox
