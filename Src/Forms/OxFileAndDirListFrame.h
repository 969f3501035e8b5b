#pragma once

#include "Host/Ui/PropertyPage.h"

class QAction;

namespace Ox {

/// The base of pages that edit an unordered list of files, folders and other file specifications.
class TFilesAndDirListFrame : public TPropertyPage {
public:
    /// The list is bound to the string list `property`, when one is given.
    explicit TFilesAndDirListFrame(const QString& pageName = "Unknown", const QString& property = {});

    void SetupDialog(const QString& heading, const QString& defaultOtherWildCard, const QString& defaultFolderWildCard);
    void SetHeading(const QString& text) { lblHeading->setTitle(text); }
    /// The filter of the file dialog.
    void SetFileSpec(const QString& filter) { FFileSpec = filter; }

    /// What "Other..." proposes.
    QString DefOtherWld = "*.*";
    /// What follows a chosen folder.
    QString DefFolderWld = "*.*";
    /// Which commands the Add button offers, read each time it opens its menu.
    bool AllowFiles = true;
    bool AllowFolders = true;
    bool AllowOther = true;

protected:
    /// Asked before a file or a typed text goes into the list. It may rewrite the entry; false rejects it.
    virtual bool CheckFileName(QString& /*name*/) { return true; }

    QListWidget* lbFiles = Adopt(new QListWidget, "lbFiles");

private:
    QPushButton* CreateAddButton();
    bool IsListed(const QString& entry) const;
    void AddChecked(QString entry);
    void AddFiles();
    void AddFolder();
    void AddOther();
    void EditEntry();

    QGroupBox* lblHeading = nullptr;
    QAction* menuFiles = nullptr;
    QString FFileSpec = "All files (*.*)|*.*";
};

} // namespace Ox
