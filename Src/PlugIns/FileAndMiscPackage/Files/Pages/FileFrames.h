#pragma once

#include "Host/Ui/PropertyEditors.h"
#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// The base of pages whose edit takes a file or a folder.
class TFileOrFolderPage : public TPropertyPage {
protected:
    using TPropertyPage::TPropertyPage;

    enum class TFolderStyle { AsChosen, WithDelimiter };

    /// An edit with the buttons "<name>Browse" and "<name>BrowseFolder".
    QLineEdit* FileOrFolderEdit(const QString& name, const QString& property, TFolderStyle style);
};

/// The base of pages that take their files from a specification or from a file set.
class TFileSourcePage : public TPropertyPage {
protected:
    TFileSourcePage(const QString& groupTitle, const QString& editName);

    QRadioButton* rbFileSpec = Radio("rbFileSpec", R"(File spec (eg C:\MyDir\*.exe))", "UseFileSet", false);
    QCheckBox* chkRecurse = Check("chkRecurse", "Recurse directories", "Recurse");
};

class TCheckFileFrame : public TFileOrFolderPage {
public:
    TCheckFileFrame();
};

class TDeleteFilesFrame : public TPropertyPage {
public:
    TDeleteFilesFrame();
};

class TFileAttributeFrame : public TFileSourcePage {
public:
    TFileAttributeFrame();

private:
    TRow AttributeRow(const QString& label, const QString& property);
};

class TFileAttributeEditor : public TPropertyEditor {
public:
    QStringList GetValues(const TOxAction&) const override { return {"Don't Touch", "Set", "Clear"}; }
};

class TTouchFrame : public TFileSourcePage {
public:
    TTouchFrame();

private:
    void AddDateTimeGroup();
};

class TConcatFilesFrame : public TPropertyPage {
public:
    TConcatFilesFrame();
};

class TFileSetCopyMoveFrame : public TPropertyPage {
public:
    TFileSetCopyMoveFrame();

private:
    void AddExistingFilesGroup();
};

} // namespace Ox
