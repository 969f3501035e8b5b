#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

/// What the pages for installing and uninstalling share.
class TGACAssemblyFrame : public TDotNetToolBaseFrame {
public:
    bool Validate() override;

protected:
    using TDotNetToolBaseFrame::TDotNetToolBaseFrame;

    /// One way to name the assemblies.
    struct TSource {
        QRadioButton* Choice;
        QLineEdit* Edit;
        /// What to say when it is chosen and left empty.
        QString Complaint;
    };

    TSource PathSource(const QString& caption, const QString& filter);
    TSource ListSource();
    void AddSources(const QList<TSource>& sources);
    void AddOptions(const QString& forceCaption, const QString& referenceCaption);

private:
    QString Complaint() const;

    QList<TSource> FSources;
    QCheckBox* chkRefCount = Check("chkRefCount", {}, "ReferenceCount");
    QLineEdit* txtScheme = Edit("txtScheme", "RefScheme");
    QLineEdit* txtID = Edit("txtID", "RefID");
    QLineEdit* txtDescription = Edit("txtDescription", "RefDescription");
};

class TGACInstallFrame : public TGACAssemblyFrame {
public:
    TGACInstallFrame();
};

class TGACUninstallFrame : public TGACAssemblyFrame {
public:
    TGACUninstallFrame();
};

class TGACListFrame : public TPropertyPage {
public:
    TGACListFrame();
};

} // namespace Ox
