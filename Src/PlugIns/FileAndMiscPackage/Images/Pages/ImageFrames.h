#pragma once

#include "Host/Ui/PropertyPage.h"

// The pages of Image Manipulation and JPEG Lossless Transform.

namespace Ox {

/// The groups that the pages of both actions are made of.
class TImagePage : public TPropertyPage {
protected:
    using TPropertyPage::TPropertyPage;

    /// The name and the caption of a radio button.
    using TOption = std::pair<QString, QString>;
    /// A radio button for each value of the property, in their order.
    QList<QRadioButton*> Radios(const QString& property, const QList<TOption>& options);
    void RadioGroup(const QString& title, const QString& property, const QList<TOption>& options);

    void SourceGroup(const QString& filter);
    /// The remarks follow the captions of the first and the last choice.
    void OutputGroup(const QString& editRemark, const QString& filenameRemark, const QString& filter);
};

class TImagesFilesFrame : public TImagePage {
public:
    TImagesFilesFrame();
};

class TImagesOutputFrame : public TImagePage {
public:
    TImagesOutputFrame();
};

class TImagesRotateFrame : public TImagePage {
public:
    TImagesRotateFrame();
};

class TImagesResizeFrame : public TImagePage {
public:
    TImagesResizeFrame();

private:
    QPushButton* PresetButton();

    QList<QRadioButton*> FKinds = Radios(
        "ResizeImage", {{"rbNoResize", "No resize"}, {"rbPixelSize", "Pixel size"}, {"rbPercentage", "Percentage"}});
    TSpinEdit* spiWidth = Spin("spiWidth", "ResizePixelWidth", -1, 100'000);
    TSpinEdit* spiHeight = Spin("spiHeight", "ResizePixelHeight", -1, 100'000);
};

class TJPEGLosslessTransformFilesFrame : public TImagePage {
public:
    TJPEGLosslessTransformFilesFrame();
};

class TJPEGLosslessTransformFrame : public TImagePage {
public:
    TJPEGLosslessTransformFrame();
};

} // namespace Ox
