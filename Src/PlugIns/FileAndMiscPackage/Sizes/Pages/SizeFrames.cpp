#include "SizeFrames.h"

namespace Ox {

TGetFileSizeFrame::TGetFileSizeFrame() : TFileOrFolderPage("Options") {
    auto* byFileSpec =
        Radio("RadioButtonFileSpec", "Single file or file spec, or directory with trailing \\", "UseFileSet", false);
    auto* edtFileOrDir = FileOrFolderEdit("edtFileOrDir", "FileName", TFolderStyle::WithDelimiter);
    auto* byFileSet = Radio("RadioButtonFileSet", "FileSet", "UseFileSet", true);
    auto* fileSets = FileSetCombo("RzComboBoxFileSets", "FileSetName");

    Group("Measure", {byFileSpec, Indented(edtFileOrDir), byFileSet, Indented(fileSets)});
    Group("Set variables", {Label("Formatted value (eg. 12.5 KB, 8.1 MB, 1.31 GB)"),
                            VariableCombo("cbFormattedVariable", "FormattedSizeVariable"), Label("Value in bytes"),
                            VariableCombo("cbValueVariable", "ValueInBytesVariable")});

    EnableWhen({edtFileOrDir}, byFileSpec);
    EnableWhen({fileSets}, byFileSet);
}

TDiskFreeSpaceFrame::TDiskFreeSpaceFrame() : TPropertyPage("Get Drive Free Space") {
    auto* rbDrive = Radio("rbDrive", "Drive letter:", "DriveFromVariable", false);
    auto* cbDrive = Choice("cbDrive", {}, QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ").split("", Qt::SkipEmptyParts));
    const auto show = [=](const QVariant& drive) {
        cbDrive->setCurrentIndex(cbDrive->findText(drive.toString(), Qt::MatchFixedString));
    };
    Bind(cbDrive, "Drive", show, [=] { return cbDrive->currentIndex() < 0 ? "C" : cbDrive->currentText(); });
    auto* rbDriveVariable = Radio("rbDriveVariable", "Drive letter from variable:", "DriveFromVariable", true);
    auto* cbDriveVariable = VariableCombo("cbDriveVariable", "DriveVariable");

    Group("Drive", {rbDrive, Indented(cbDrive), rbDriveVariable, Indented(cbDriveVariable)});
    Group("Free space in bytes", {{"Read into variable:", VariableCombo("cbVariables", "OxVariable")}});

    EnableWhen({cbDrive}, rbDrive);
    EnableWhen({cbDriveVariable}, rbDriveVariable);
}

} // namespace Ox
