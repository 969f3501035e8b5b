/*
 * Declares the pages of the XCopy dialog, each a property page whose constructor lays out its
 * controls; two of them also override a base class hook to enforce a rule of their own.
 */
#pragma once

#include "Forms/OxFileAndDirListFrame.h"

namespace Ox {

class TXCopyMainFrame : public TPropertyPage {
public:
    TXCopyMainFrame();

private:
    /// Its choices go into the source, wherever the focus is.
    void AddSourceMenu();
    void ChooseFile();
    void ChooseFolder(QLineEdit& edit);

    QLineEdit* txtFileOrDir = Edit("txtFileOrDir", "Source");
    QLineEdit* txtDest = Edit("txtDest", "Destination");
};

class TXCopyOptionsFrame : public TPropertyPage {
public:
    TXCopyOptionsFrame();
};

class TXCopyAttribFrame : public TPropertyPage {
public:
    TXCopyAttribFrame();

    void ReadActionData(TOxAction& action) override;

private:
    void ApplyAuditRule();

    // These two are members, unlike the page's other check boxes, because ApplyAuditRule needs
    // them after construction.
    QCheckBox* chkOwnership = Check("chkOwnership", "Copy file ownership and ACL information", "CopyOwnershipAndACL");
    QCheckBox* chkAudit = Check("chkAudit", "Copy file audit settings", "CopyFileAuditSettings");
};

class TOxXcopyExcludeFilesFrame : public TFilesAndDirListFrame {
public:
    TOxXcopyExcludeFilesFrame();

protected:
    bool CheckFileName(QString& name) override;
};

} // namespace Ox
