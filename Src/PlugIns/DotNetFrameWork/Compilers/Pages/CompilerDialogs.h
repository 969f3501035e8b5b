#pragma once

#include "Host/Ui/Form.h"

namespace Ox {

class TCodePageForm : public TDialogForm {
public:
    TCodePageForm();

    /// 0 while none is selected.
    int GetCodePage() const;
    bool Validate() override;

private:
    QListWidget* ListBox1 = Adopt(new QListWidget, "ListBox1");
};

/// Edits a list of "file" and "file=identifier" items with commas between them.
class TDotNetResourceListEditForm : public TDialogForm {
public:
    TDotNetResourceListEditForm(const QString& caption, const QString& filter);

    QString GetList() const;
    void SetList(const QString& list);

private:
    void AddBrowseButton(int row);
    void Browse(int row);

    QString FFilter;
    TFixedValueListEditor* ResourceList = NameValueGrid("ResourceList", {}, "Resource File", "Identifier (optional)");
};

/// Says whether the user chose OK, and only then changes the list.
bool EditResourceList(const QString& caption, const QString& filter, QString& list);

} // namespace Ox
