#pragma once

#include "Host/Ui/Form.h"

namespace Ox {

/// A list of files, one on each line, with a field that adds to it.
class TFileListEditor : public TDialogForm {
public:
    /// The action, which may be null, expands the hints.
    explicit TFileListEditor(const TOxAction* expander = nullptr);

    QString Title() const { return windowTitle(); }
    void SetTitle(const QString& title) { setWindowTitle(title); }
    QStringList Files() const { return txtFiles->Lines(); }
    void SetFiles(const QStringList& files) { txtFiles->SetLines(files); }

private:
    void BrowseForFiles();
    void AddFiles();

    QLineEdit* txtAddFiles = Edit("txtAddFiles");
    TMemo* txtFiles = Memo("txtFiles");
};

} // namespace Ox
