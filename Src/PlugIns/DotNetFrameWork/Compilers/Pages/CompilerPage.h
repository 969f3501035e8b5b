#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"
#include "Forms/OxPathEditor.h"

// What the pages of the compilers have in common.

namespace Ox {

inline const QString Win32ResourceFilter = "Resource Files (*.res)|*.res|All Files (*.*)|*.*";

/// How the path-list editor is opened for a field.
struct TPathList {
    QString Caption;
    QString Title;
    QString FileSpec = "*.*";
    QChar Separator = ',';
    TOxPathEditOptions Options = poSelectDir;
    bool HideBrowse = false;
};

/// Gives the edit the button "<name>Browse", which opens the path-list editor. `action` is read when that happens.
QLineEdit* WithPathList(QLineEdit* edit, TOxAction* const& action, const TPathList& list);

/// The first page of a compiler: its sources and its output.
class TCompilerMainFrame : public TDotNetToolBaseFrame {
protected:
    TCompilerMainFrame() : TDotNetToolBaseFrame("Files && Directories") {}

    void AddSources(TOxPathEditOptions options, const QString& folderHint, const QString& maskHint);
    void AddOutput(const QString& fileFilter, const TRows& more = {});
};

/// Any other page. It offers the rows that several languages have.
class TCompilerPage : public TPropertyPage {
protected:
    using TPropertyPage::TPropertyPage;

    QLineEdit* PathListEdit(const QString& name, const QString& property, const TPathList& list);

    TRow DebugRow();
    TRow WarningLevelRow();
    TRow WarnAsErrorRow();
    TRow SupressWarningsRow();

    TRow ModulesRow();
    TRow AssemblyLocationsRow();
    TRow ReferencesRow();

    QCheckBox* OptimizeCheck();
    QCheckBox* NoLogoCheck();
    QCheckBox* Utf8Check();
    TRow DefinesRow(TOxPathEditOptions options);
    TRow BaseAddressRow();
    TRow CodePageRow();
    TRow MainClassRow(const QString& entryPoint);

    void AddManagedResources(const QString& linkCaption);

private:
    QLineEdit* ResourceListEdit(const QString& name, const QString& property);
};

} // namespace Ox
