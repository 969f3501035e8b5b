/*
 * Builds the settings pages of the two image actions by binding controls to action properties by
 * name. Radio buttons get their position as value, so lists of options have to stand in the order
 * of the enum behind the property. SourceGroup and OutputGroup are shared by both actions, which
 * works because the enums they use come from the common base class. EnableWhen ties edits to the
 * radio button that gives them a meaning.
 */
#include "ImageFrames.h"

#include "Images/OxImageAction.h"

#include <QMenu>

namespace Ox {

using TAction = TOxImagesAction;

// The value of a button is the number of buttons before it: the third option for OutputFormat gets
// 2, which is ofJPG. Inserting or moving an option therefore changes what the later ones store.
QList<QRadioButton*> TImagePage::Radios(const QString& property, const QList<TOption>& options) {
    QList<QRadioButton*> radios;
    for (const auto& [name, caption] : options)
        radios << Radio(name, caption, property, radios.size());
    return radios;
}

// Puts one button on each row. Where other controls belong between or beside the buttons, callers
// use Radios and lay out the rows themselves.
void TImagePage::RadioGroup(const QString& title, const QString& property, const QList<TOption>& options) {
    const auto radios = Radios(property, options);
    Group(title, TRows(radios.begin(), radios.end()));
}

void TImagePage::SourceGroup(const QString& filter) {
    // The values are given by name here, so these two buttons do not depend on their order.
    auto* rbSingle = Radio("rbSingle", "Single image file", "InputImage", TAction::SingleImage);
    auto* rbFileset = Radio("rbFileset", "Use FileSet", "InputImage", TAction::UseFileSet);
    auto* txtImageFile = FileEdit("txtImageFile", "InputFilename", "Select File", filter);
    auto* cbFileset = FileSetCombo("cbFileset", "InputFileset");

    Group("Source", {rbSingle, Indented(txtImageFile), rbFileset, Indented(cbFileset)});
    EnableWhen({txtImageFile}, rbSingle);
    EnableWhen({cbFileset}, rbFileset);
}

// The remarks are appended to the captions as they are, so they bring their own leading space. An
// empty one leaves the caption plain.
void TImagePage::OutputGroup(const QString& editRemark, const QString& filenameRemark, const QString& filter) {
    const auto places = Radios("OutputLocation", {{"rbEditInput", "Edit input files" + editRemark},
                                                  {"rbNewDir", "Output to new directory"},
                                                  {"rbNewFilename", "Output to new filename" + filenameRemark}});
    auto* txtOtuptDir = FolderEdit("txtOtuptDir", "OutputDir");
    auto* chkPreserveDirs = Check("chkPreserveDirs", "Preserve directory structure", "OutputPreserveDirs");
    auto* chkFailIfExists = Check("chkFailIfExists", "Fail if file already exists", "FailIfFileExistsInDir");
    auto* txtNewFilename = SaveFileEdit("txtNewFilename", "OutputFilename", "Select File", filter);

    // The buttons are looked up by enum value, which holds only while the list above keeps the
    // order of TOutputLocation: places[1] is the button for ToNewDir.
    Group("Output location", {places[TAction::EditInputImages], places[TAction::ToNewDir], Indented(txtOtuptDir),
                              Indented(Line({chkPreserveDirs, chkFailIfExists})), places[TAction::ToNewFilename],
                              Indented(txtNewFilename)});
    // The folder and its two options matter only for ToNewDir, and the new filename only for
    // ToNewFilename.
    EnableWhen({txtOtuptDir, chkPreserveDirs, chkFailIfExists}, places[TAction::ToNewDir]);
    EnableWhen({txtNewFilename}, places[TAction::ToNewFilename]);
}

TImagesFilesFrame::TImagesFilesFrame() : TImagePage("Source Images") {
    SourceGroup("All Formats|*.gif;*.jpg;*.bmp;*.png|PNG Images (*.png)|*.png|Bitmap Images (*.bmp)|*.bmp|"
                "Jpeg Images (*.jpg)|*.jpg|GIF Images (*.gif)|*.gif|All Files (*.*)|*.*");
    Group("Logging", {Check("chkDetailedOutput", "Detailed log output", "DetailedOutput")});
}

TImagesOutputFrame::TImagesOutputFrame() : TImagePage("Output") {
    OutputGroup(" [extension may change if using a different output format]",
                " (only if single input file selected, extension may be changed\n"
                "automatically if using a different output format)",
                "All Files|*.*");
    // Seven options for the seven values of TOutputFormat, in the same order, from ofNoChange as 0
    // to ofTIF as 6.
    RadioGroup("Output format", "OutputFormat",
               {{"rbSameFormat", "Same as input image file"},
                {"rbGIF", "Graphics Interchange Format (GIF)"},
                {"rbJPG", "Jpeg (JPG)"},
                {"rbBMP", "Bitmap (BMP)"},
                {"rbPNG", "Portable Network Graphics (PNG)"},
                {"rbPDF", "Portable Document Format (PDF)"},
                {"rbTIF", "Tagged Image File Format (TIFF)"}});
}

TImagesRotateFrame::TImagesRotateFrame() : TImagePage("Rotate, Flip, Mirror") {
    // Follows TRotateType, where the custom rotation comes before the automatic one.
    const auto turns = Radios("RotateImage", {{"rbNoRotate", "No rotation"},
                                              {"rbRotate90", "Rotate 90 deg clockwise"},
                                              {"rbRotate180", "Rotate 180 deg clockwise"},
                                              {"rbRotate270", "Rotate 270 deg clockwise"},
                                              {"rbCustomRotate", "Custom rotation"},
                                              {"rbAutoRotate", "Auto rotate JPG based on EXIF orientation"}});
    TRows rows(turns.begin(), turns.end());
    // Row 4 is the one with the custom rotation button, so the angle appears beside it. This needs
    // one row per button, in enum order. Negative angles turn counter-clockwise.
    rows[TAction::FreeRotate].Controls << Spin("spiRotate", "CustomRotate", -360, 360) << Label("deg clockwise");
    Group("Rotate", rows);
    // The property is a bool, so the option for "no" must come first: position 0 is false and 1 is
    // true.
    RadioGroup("Mirror", "MirrorImage", {{"rbNoMirror", "No mirror"}, {"rbMirror", "Mirror image"}});
    RadioGroup("Flip", "FlipImage", {{"rbNoFlip", "No flip"}, {"rbFlip", "Flip image"}});
}

TImagesResizeFrame::TImagesResizeFrame() : TImagePage("Resize") {
    auto* spiPercent = Spin("spiPercent", "ResizePercent", 0, 10'000);
    // The kinds are placed singly, by their TImageResize value, to let the preset button and the
    // edits sit next to the kind they belong to.
    Group("Size", {FKinds[TAction::NoResize], Line({FKinds[TAction::PixelResize], PresetButton()}),
                   Indented({"Width", spiWidth}), Indented({"Height", spiHeight}), FKinds[TAction::PercentageResize],
                   Indented(Line({spiPercent, Label("%")}))});

    auto* cbAlgorithm =
        Choice("cbAlgorithm", "ResizeAlgorithm",
               {"None (fastest - poorest quality)", "Triangle", "Hermite", "Bell", "BSpline", "Lanczos3", "Mitchell",
                "Nearest", "Linear", "FastLinear (very fast)", "Bilinear (recommended - very good quality)",
                "Bicubic (recommended - very good quality)", "ProjectBW (for Black on White)",
                "ProjectWB (for White on Black)"});
    // The captions carry no values, so only their order links them to TResizeWhen: always, too
    // big, too small.
    auto* cbResizeWhen = Choice("cbResizeWhen", "ResizeWhen", {"always", "image is too big", "image is too small"});
    Group("Options", {Check("chkAspectRatio", "Maintain aspect ratio", "MaintainAspectRatio"),
                      {"Resize algorithm", cbAlgorithm},
                      {"Only resize when...", cbResizeWhen}});

    // A percentage and a pixel size exclude each other, so only the edits of the chosen kind can
    // be changed.
    EnableWhen({spiWidth, spiHeight}, FKinds[TAction::PixelResize]);
    EnableWhen({spiPercent}, FKinds[TAction::PercentageResize]);
}

QPushButton* TImagesResizeFrame::PresetButton() {
    const struct {
        QString Use;
        int Width;
        int Height;
    } presets[] = {{"Thumbnail", 100, 75},
                   {"For email or web", 640, 480},
                   {"For email or web", 800, 600},
                   {"Wallpaper", 1024, 768},
                   {"Wallpaper", 1280, 1024},
                   {"Widescreen Wallpaper", 1280, 800},
                   {"Widescreen Wallpaper", 1440, 900},
                   {"Widescreen Wallpaper", 1920, 1200}};

    // The button's own handler is empty because a click opens the menu, whose entries do the work.
    QPushButton* button = Button("btnPreset", "Use Preset", [] {});
    // The button is the menu's parent and deletes it along with itself.
    button->setMenu(new QMenu(button));
    for (const auto& preset : presets) {
        // The first entry reads "Thumbnail (100 x 75)". The size is part of the caption because
        // some uses occur more than once.
        const QString caption = QString("%1 (%2 x %3)").arg(preset.Use).arg(preset.Width).arg(preset.Height);
        // The preset is captured by value, as the table is a local that is gone by the time an
        // entry is chosen. Passing the page as context ends the connection when the page is
        // destroyed.
        button->menu()->addAction(caption, this, [this, preset] {
            spiWidth->SetValue(preset.Width);
            spiHeight->SetValue(preset.Height);
            // Selects the pixel size as well, since the two numbers have no effect under the other
            // kinds.
            FKinds[TAction::PixelResize]->setChecked(true);
        });
    }
    return button;
}

// Offers only JPEG files for input and output. The remark on editing in place stays empty, as this
// action does not change extensions.
TJPEGLosslessTransformFilesFrame::TJPEGLosslessTransformFilesFrame() : TImagePage("Files") {
    SourceGroup("Jpeg Images (*.jpg)|*.jpg");
    OutputGroup({}, " (only if single input file selected)", "JPEG Files|*.jpg");
}

// Follows TJpegTransform from jptExifAuto as 0 to jptRotate270 as 7. "Mirror image" is thus 1,
// jptHorizFlip, and "Flip image" is 2, jptVertFlip.
TJPEGLosslessTransformFrame::TJPEGLosslessTransformFrame() : TImagePage("Lossless Transform") {
    RadioGroup("Transform", "Transform",
               {{"rbExifAuto", "Auto rotation based on EXIF information"},
                {"rbMirror", "Mirror image"},
                {"rbFlip", "Flip image"},
                {"rbTranspose", "Transpose image (across UL-to-LR axis)"},
                {"rbTransverse", "Transverse transpose (across UR-to-LL axis)"},
                {"rbRotate90", "Rotate 90 deg clockwise"},
                {"rbRotate180", "Rotate 180 deg clockwise"},
                {"rbRotate270", "Rotate 270 deg clockwise"}});
}

} // namespace Ox
