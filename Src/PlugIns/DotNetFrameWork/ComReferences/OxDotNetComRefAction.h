#pragma once

#include "Host/Action.h"

namespace Ox {

class TXmlEditor;

/// Points a project's COM reference at the newest registered version of its type library.
class TOxDotNetComReferenceFixAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.comreference.fix")
    Q_PROPERTY(QString ProgID MEMBER ProgID)
    Q_PROPERTY(QString ReferenceName MEMBER ReferenceName)
    Q_PROPERTY(QString ProjectFile MEMBER ProjectFile)

public:
    /// Any class of the library, such as "Word.Document".
    QString ProgID;
    QString ReferenceName;
    QString ProjectFile;

    QString GetActionName() const override { return "Fix TlbImp Project Reference"; }
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override { return Describe(ProjectFile); }
    int GetHelpTopicID() const override { return 4220; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ComRefAction.html"; }
    bool Execute() override;

private:
    /// Major and minor.
    using TVersion = std::pair<uint, uint>;

    struct TTypeLibrary {
        QString Guid;
        TVersion Version;
    };

    QString FindLibraryGuid(const QString& progID) const;
    /// Nothing, after logging why, when no version is registered.
    std::optional<TVersion> FindNewestVersion(const QString& guid) const;
    void UpdateReference(TXmlEditor& project, const char* language, const QString& name,
                         const TTypeLibrary& library) const;
};

} // namespace Ox
