/*
 * Declares the step's two pages. The project page finds the property page through their container
 * and hands it names by SetPropertyList, so the property page does not read the project itself.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TMSBuildProjectFrame : public TPropertyPage {
public:
    TMSBuildProjectFrame();

    void ReadActionData(TOxAction& action) override;

private:
    /// Offers the project's targets here, and its properties on the other page.
    void ReloadProject();

    QLineEdit* txtBuildFile;
    QComboBox* txtTargets;
    QCheckBox* chkAllTargets;
    QComboBox* cboMSBuildVersion;
};

class TMSBuildPropertyFrame : public TPropertyPage {
public:
    TMSBuildPropertyFrame();

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;
    bool Validate() override;

    void SetPropertyList(const QStringList& propsFromProject, const QStringList& allProperties);

private:
    QStringList NamesToSet() const;
    void RefreshList();
    void AddToGrid(const QString& name);

    TFixedValueListEditor* veProperties;
    QListWidget* lbProjectProperties;
    QCheckBox* chkShowImported;
    // Both lists are kept, so RefreshList can rebuild the view when the check box or the grid's
    // names have changed.
    QStringList FPropsFromProject;
    QStringList FAllProperties;
};

} // namespace Ox
