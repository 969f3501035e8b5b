#pragma once

#include "Host/ExecuteAction.h"
#include "OxToolOptions.h"

namespace Ox {

/// Runs a program whose location is in a TToolOptions.
class TExternalToolAction : public TOxExecuteAbstractAction {
    Q_OBJECT

protected:
    /// Null when the host has none.
    virtual TToolOptions* ToolOptions() const = 0;
    /// Which of the options' locations is this step's.
    virtual int LocationIndex() const { return 0; }
    QString ToolLocation() const { return LocationOf(ToolOptions(), LocationIndex()); }
    /// Adds the error, leading to the options, when the location is empty.
    void RequireLocation(IOxActionValidationError& errors, const QString& caption, const QString& message) const;

    /// The folder of a file that a property names, to start in.
    QString FolderOf(const QString& expression) const;
    /// An expanded path as the program needs it in the folder where it starts.
    QString ToolPath(const QString& path) const;

    bool BeforeGetCommandLine() override;
    QString GetExecutable() override { return ToolLocation(); }
    void OnExeNotFound(const QString& executable) override;
    bool KeepsLiveOutput() const override { return false; }

private:
    QString FStartFolder;
};

/// A relative path starts at the project's folder, so a program that starts elsewhere is given it in full.
/// So is a name that would be taken for a switch. Enclosing quotes are removed.
QString PathForToolIn(const QString& startFolder, const QString& path);

} // namespace Ox
