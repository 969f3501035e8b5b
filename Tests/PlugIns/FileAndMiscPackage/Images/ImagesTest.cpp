/*
 * Runs two image actions on real files: one that decodes, changes and saves pictures in many
 * formats, and one that transforms JPEG files without loss. The test picture is six coloured
 * squares, and Layout turns a result into a short text, so a wrong turn or mirroring shows up even
 * after lossy compression. Convert runs either action from one file to another, and Manipulated
 * reads the result back as a QImage. Command line tools such as djpeg, exiftool and jpegtran make
 * inputs and check outputs, so the actions are not judged by their own reading.
 */
#include "Platform/Images/Exif.h"
#include "Support/PageTest.h"

#include <QImage>
#include <QMenu>
#include <QRandomGenerator>

namespace Ox {
namespace {

const QString Manipulate = "action.image.manipulate";
const QString Lossless = "action.jpeg.lossless.tranform";

/// Six coloured squares, without any symmetry.
QImage Tiles() {
    // The first QImage merely wraps this local array; scaled makes the copy that can be returned.
    // 3 by 2 pixels become 48 by 32, so a square is 16 pixels wide.
    const QRgb colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF000000, 0xFFFFFFFF};
    return QImage(reinterpret_cast<const uchar*>(colours), 3, 2, QImage::Format_RGB32).scaled(48, 32);
}

// Positive degrees turn clockwise, as y grows downwards in an image.
QImage Turned(const QImage& image, int degrees) {
    return image.transformed(QTransform().rotate(degrees));
}

/// The centres of the squares, row by row, rounded to pure colours.
QString Layout(const QImage& image) {
    // A channel counts as 1 from 128 up, and red, green and blue weigh 4, 2 and 1. Tiles gives
    // "421/607/", and the same picture turned clockwise by 90 degrees gives "64/02/71/".
    QString layout;
    for (int y = 8; y < image.height(); y += 16, layout += '/')
        for (int x = 8; x < image.width(); x += 16) {
            const QRgb pixel = image.pixel(x, y);
            layout += QString::number(qRed(pixel) / 128 * 4 + qGreen(pixel) / 128 * 2 + qBlue(pixel) / 128);
        }
    return layout;
}

// Gives the same block in either byte order. The orientation fills a single hex digit, so it must
// stay below 10. The space after %1 matters: arg would read a digit there as part of the marker's
// number, while fromHex skips it.
QByteArray ExifBlock(int orientation, bool bigEndian = true) {
    const QString hex = bigEndian ? "4d4d002a 00000008 0001 0112 0003 00000001 000%1 0000 00000000"
                                  : "49492a00 08000000 0100 1201 0300 01000000 0%1 000000 00000000";
    return QByteArray::fromHex(hex.arg(orientation).toLatin1()) + "Camera";
}

// A JPEG segment's length counts its own two bytes. The upper one is fixed at zero here, so the
// content may have at most 253 bytes.
QByteArray Segment(char marker, const QByteArray& content) {
    return QByteArray("\xFF") + marker + '\0' + char(content.size() + 2) + content;
}

QByteArray ExifSegment(const QByteArray& block) {
    // The size 6 is needed because the text would otherwise end at its first zero byte.
    return Segment('\xE1', QByteArray("Exif\0\0", 6) + block);
}

class Images : public TPageTest {
protected:
    Images() { Tiles().save("tiles.png"); }

    // The segments go in at offset 2, right behind the start marker of the JPEG file. plain.jpg
    // stays in the folder, and the EXIF test uses it as a thumbnail.
    static void WriteJpeg(const QString& path, const QImage& image, const QByteArray& segments = {}) {
        image.save("plain.ppm");
        RunProgram("cjpeg", {"-outfile", "plain.jpg", "plain.ppm"});
        Write(path, Read("plain.jpg").insert(2, segments));
    }
    // djpeg does not apply the EXIF orientation, so the pixels come back as they are stored.
    static QImage ReadJpeg(const QString& path) {
        EXPECT_EQ(RunProgram("djpeg", {"-outfile", "decoded.ppm", path}).ExitCode, 0);
        return QImage("decoded.ppm");
    }

    TRun Convert(const QString& type, const QString& from, const QString& to, const QString& properties = {}) {
        // The names are quoted because some of them contain characters that mean something in
        // YAML.
        return RunStep(type, "InputFilename: '" + from + "', OutputLocation: ToNewFilename, OutputFilename: '" + to +
                                 "', " + properties);
    }
    QImage Manipulated(const QString& properties, const QString& file = "tiles.png") {
        EXPECT_THAT(Convert(Manipulate, file, "result.png", properties), Succeeds());
        return QImage("result.png");
    }
};

TEST_F(Images, MirrorsAndFlipsBeforeItRotates) {
    // The order shows in the result: mirroring and then turning by 90 gives "71/02/64/", while
    // turning first would give "46/20/17/".
    const std::pair<QString, QImage> cases[] = {
        {"MirrorImage: true, RotateImage: Rotate90", Turned(Tiles().mirrored(true, false), 90)},
        {"FlipImage: true, RotateImage: Rotate270", Turned(Tiles().mirrored(false, true), 270)},
        {"RotateImage: Rotate180", Turned(Tiles(), 180)},
        {"RotateImage: FreeRotate, CustomRotate: 90", Turned(Tiles(), 90)},
        {"RotateImage: FreeRotate, CustomRotate: -90", Turned(Tiles(), 270)}};
    for (const auto& [properties, expected] : cases)
        EXPECT_EQ(Layout(Manipulated(properties)), Layout(expected)) << qPrintable(properties);

    const QImage tilted = Manipulated("RotateImage: FreeRotate, CustomRotate: 30");
    // The tilted picture needs 48 * sin 30 + 32 * cos 30 = 24 + 27.7, about 52 pixels of height.
    // The corners it does not cover are white.
    EXPECT_NEAR(tilted.height(), 52, 3);
    EXPECT_EQ(tilted.pixel(0, 0), 0xFFFFFFFF);
}

TEST_F(Images, BothActionsTurnEveryExifOrientationUpright) {
    const QImage upright = Tiles(), mirrored = upright.mirrored(true, false);
    // Entry n - 1 is the upright picture as a file with orientation n stores it. Orientation 6
    // asks for 90 degrees clockwise, so its entry is turned by 270, and both together make a full
    // circle.
    const QImage stored[] = {upright,
                             mirrored,
                             Turned(upright, 180),
                             Turned(mirrored, 180),
                             Turned(mirrored, 270),
                             Turned(upright, 270),
                             Turned(mirrored, 90),
                             Turned(upright, 90)};
    for (int orientation = 1; orientation <= 8; ++orientation)
        for (const QString& type : {Manipulate, Lossless}) {
            SCOPED_TRACE(type.toStdString() + ' ' + std::to_string(orientation));
            // Odd orientations are written big-endian and even ones little-endian, so both byte
            // orders are covered.
            const bool bigEndian = orientation % 2;
            WriteJpeg("a.jpg", stored[orientation - 1], ExifSegment(ExifBlock(orientation, bigEndian)));
            // Input and output are the same file. The lossless action turns by the orientation
            // without being asked, the other one needs AutoRotate.
            ASSERT_THAT(Convert(type, "a.jpg", "a.jpg", type == Lossless ? "" : "RotateImage: AutoRotate"), Succeeds());
            EXPECT_EQ(Layout(ReadJpeg("a.jpg")), Layout(upright));
            // The orientation has to become 1 along with the turn, or a viewer would turn the
            // upright picture once more. The rest of the block keeps its bytes.
            EXPECT_TRUE(Read("a.jpg").contains(ExifBlock(1, bigEndian)));
        }
}

TEST_F(Images, ExifSurvivesEveryFormatThatHoldsItAndBrokenExifIsLeftAlone) {
    WriteJpeg("a.jpg", Turned(Tiles(), 270), ExifSegment(ExifBlock(6)));
    // These fields are kept in different parts of the EXIF data, so copying just the main part
    // would lose some of them.
    RunProgram("exiftool", {"-q", "-overwrite_original", "-Make=Acme", "-ExposureTime=1/4", "-GPSLatitude=51.5",
                            "-InteropIndex=R98", "-ThumbnailImage<=plain.jpg", "a.jpg"});
    const auto exif = [](const QString& file) {
        return RunProgram("exiftool", {"-s3", "-n", "-Make", "-ExposureTime", "-GPSLatitude", "-InteropIndex",
                                       "-Orientation", file})
            .Output.split('\n', Qt::SkipEmptyParts);
    };
    const QStringList upright = {"Acme", "0.25", "51.5", "R98", "1"};
    ASSERT_THAT(exif("a.jpg"), ElementsAre("Acme", "0.25", "51.5", "R98", "6"));

    for (const QString name : {"b.tif", "b.png", "b.jp2"}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_THAT(Convert(Manipulate, "a.jpg", name), Succeeds());
        // Without AutoRotate the pixels stay as they are, so the orientation has to stay 6. The
        // later conversions turn the picture and set it to 1.
        EXPECT_EQ(exif(name), exif("a.jpg"));
        ASSERT_THAT(Convert(Manipulate, name, "c.jpg", "RotateImage: AutoRotate"), Succeeds());
        EXPECT_EQ(Layout(ReadJpeg("c.jpg")), Layout(Tiles()));
        EXPECT_EQ(exif("c.jpg"), upright);
        ASSERT_THAT(Convert(Manipulate, name, "c.tif", "RotateImage: AutoRotate"), Succeeds());
        EXPECT_EQ(exif("c.tif"), upright);
    }
    EXPECT_THAT(RunProgram("tiffdump", {"b.tif"}).Output, AllOf(HasText("34665"), HasText("34853")));
    EXPECT_EQ(RunProgram("opj_dump", {"-i", "b.jp2"}).ExitCode, 0);

    // The first block is cut to 19 of the 26 bytes before "Camera", the second has four bytes
    // overwritten, and the third is a segment without its last byte. Reading gives 0, which is no
    // valid orientation, and a reset must not change a byte.
    for (const QByteArray& broken : {ExifBlock(6).left(19), ExifBlock(6).replace(4, 4, "\xFF\xFF\xFF\xFF"),
                                     "\xFF\xD8" + ExifSegment(ExifBlock(6)).chopped(1)}) {
        QByteArray patched = broken;
        ResetExifOrientation(patched);
        EXPECT_EQ(patched, broken);
        EXPECT_EQ(ReadExifOrientation(broken), 0);
    }
}

TEST_F(Images, KeepsEveryPictureOfAnAnimationOrOfSeveralPages) {
    Tiles().mirrored(true, false).save("mirrored.png");
    for (const QString name : {"tiles", "mirrored"})
        for (const QString extension : {".gif", ".tif"})
            ASSERT_THAT(Convert(Manipulate, name + ".png", name + extension), Succeeds());
    RunProgram("gifsicle", {"-l", "-d", "50", "tiles.gif", "mirrored.gif", "-o", "anim.gif"});
    RunProgram("tiffcp", {"tiles.tif", "mirrored.tif", "pages.tif"});

    for (const QString name : {"anim.gif", "pages.tif"})
        EXPECT_THAT(RunStep(Manipulate, "InputFilename: " + name +
                                            ", OutputLocation: EditInputImages, RotateImage: Rotate90, ResizeImage: "
                                            "PercentageResize, ResizePercent: 50"),
                    Succeeds());
    // gifsicle takes the delay in hundredths of a second, so the 50 from above shows as 0.50s.
    // Editing has to keep the delay and the loop.
    EXPECT_THAT(RunProgram("gifsicle", {"--info", "anim.gif"}).Output,
                AllOf(HasText("2 images"), HasText("loop forever"), HasText("delay 0.50s")));
    RunProgram("gifsicle", {"--explode", "anim.gif"});
    // Turned and halved, the pictures are 16 by 24. They are scaled back because Layout expects
    // squares of 16 pixels.
    EXPECT_EQ(Layout(QImage("anim.gif.000").scaled(32, 48)), Layout(Turned(Tiles(), 90)));
    EXPECT_EQ(Layout(QImage("anim.gif.001").scaled(32, 48)), Layout(Turned(Tiles().mirrored(true, false), 90)));
    EXPECT_EQ(RunProgram("tiffinfo", {"pages.tif"}).Output.count("Image Width: 16 Image Length: 24"), 2);

    ASSERT_THAT(Convert(Manipulate, "pages.tif", "pages.pdf"), Succeeds());
    EXPECT_THAT(RunProgram("pdfinfo", {"pages.pdf"}).Output, HasText("Pages:           2"));
    EXPECT_THAT(Convert(Manipulate, "anim.gif", "first.png").Log,
                Contains("warning: Only the first of 2 pictures is kept: the format holds one"));
}

TEST_F(Images, ResizesByItsRules) {
    // Sizes are cut to whole pixels: 30 percent of 48 by 32 is 14.4 by 9.6, so 14 by 9. With the
    // ratio kept, the width sets the scale if both sides are given, and -1 leaves it to the
    // height. For ResizeWhenTooSmall one short side is enough: a height of 32 is below 33 and the
    // picture becomes 24 by 16, but it is not below 32.
    const std::pair<QString, QSize> cases[] = {
        {"PercentageResize, ResizePercent: 30, MaintainAspectRatio: false", {14, 9}},
        {"PixelResize, ResizePixelWidth: 24", {24, 16}},
        {"PixelResize, ResizePixelWidth: -1, ResizePixelHeight: 64", {96, 64}},
        {"PixelResize, ResizePixelWidth: 5, ResizePixelHeight: 70, MaintainAspectRatio: false", {5, 70}},
        {"PixelResize, ResizeWhen: ResizeWhenTooBig, ResizePixelWidth: 24", {24, 16}},
        {"PixelResize, ResizeWhen: ResizeWhenTooBig", {48, 32}},
        {"PixelResize, ResizeWhen: ResizeWhenTooSmall, ResizePixelWidth: 24, ResizePixelHeight: 33", {24, 16}},
        {"PixelResize, ResizeWhen: ResizeWhenTooSmall, ResizePixelWidth: 24, ResizePixelHeight: 32", {48, 32}}};
    for (const auto& [properties, size] : cases)
        EXPECT_EQ(Manipulated("ResizeImage: " + properties).size(), size) << qPrintable(properties);

    Tiles().scaled(96, 64).save("large.png");
    for (const QString& filter : QString("None Triangle Hermite Bell BSpline Lanczos3 Mitchell Nearest Linear "
                                         "FastLinear Bilinear Bicubic ProjectBW ProjectWB")
                                     .split(' ')) {
        const QString half = "ResizeImage: PercentageResize, ResizePercent: 50, ResizeAlgorithm: rf" + filter;
        // Layout samples the middle of the squares, so colours that a filter mixes along their
        // edges do not matter.
        EXPECT_EQ(Layout(Manipulated(half, "large.png")), Layout(Tiles())) << qPrintable(filter);
    }
}

TEST_F(Images, ProjectFiltersKeepThinLines) {
    QImage drawing(40, 40, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    for (int y = 0; y < 40; ++y)
        drawing.setPixel(13, y, 0xFF000000);
    for (const QString filter : {"rfProjectBW", "rfProjectWB"}) {
        drawing.save("line.png");
        const QImage small =
            Manipulated("ResizeImage: PixelResize, ResizePixelWidth: 4, ResizeAlgorithm: " + filter, "line.png");
        EXPECT_EQ(small.pixel(1, 2), drawing.pixel(13, 0));
        EXPECT_EQ(small.pixel(2, 2), drawing.pixel(0, 0));
        // The second filter gets the opposite picture, a white line on black, so the order of the
        // two names matters.
        drawing.invertPixels();
    }
}

TEST_F(Images, EditsTheInputItselfWhenTheNewExtensionDiffersOnlyInCase) {
    const std::pair<QString, QStringList> cases[] = {
        {"B.PNG", {"B.PNG"}}, {"C.Png", {"C.Png"}}, {"d.bmp", {"d.bmp", "d.png"}}};
    for (const auto& [input, files] : cases) {
        const QString folder = input.first(1) + "/";
        // The empty file is there to create the folder, which QImage::save does not do.
        Write(folder + input, {});
        Tiles().save(folder + input, input.endsWith("bmp") ? "BMP" : "PNG");
        const QByteArray before = Read(folder + input);
        EXPECT_THAT(
            RunStep(Manipulate, "InputFilename: " + folder + input +
                                    ", OutputLocation: EditInputImages, OutputFormat: ofPNG, RotateImage: Rotate180"),
            Succeeds());
        EXPECT_EQ(Tree(folder), files);
        EXPECT_EQ(Layout(QImage(folder + files.back(), "PNG")), Layout(Turned(Tiles(), 180))) << qPrintable(input);
        // A single name in the folder means that the input itself was edited, so its bytes must
        // differ. The bitmap gets a new file beside it and keeps its own bytes.
        EXPECT_EQ(files.size() == 1, Read(folder + input) != before) << qPrintable(input);
    }
}

TEST_F(Images, WritesEveryFormatAndReadsItByContent) {
    QImage holed = Tiles().convertToFormat(QImage::Format_ARGB32);
    // One transparent pixel in the corner, away from the points that Layout samples, shows whether
    // a format keeps transparency. JPEG cannot, so there it has to come back opaque.
    holed.setPixel(0, 0, 0);
    holed.save("holed.png");
    for (const QString extension : {"png", "gif", "bmp", "tif", "jp2", "j2k", "JPG"}) {
        SCOPED_TRACE(extension.toStdString());
        ASSERT_THAT(Convert(Manipulate, "holed.png", "a." + extension), Succeeds());
        // The name has a prefix, an at sign, a wrong extension and an index. It has to be taken as
        // a plain file name, with the content deciding the format.
        Write("msl:@misnamed.svg[1]", Read("a." + extension));
        const QImage image = Manipulated("", "msl:@misnamed.svg[1]");
        EXPECT_EQ(Layout(image), Layout(Tiles()));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), extension == "JPG" ? 255 : 0);
    }
    EXPECT_EQ(RunProgram("pngcheck", {"a.png"}).ExitCode, 0);
    RunProgram("opj_decompress", {"-i", "a.jp2", "-o", "jp2.png"});
    EXPECT_EQ(QImage("jp2.png"), holed);

    // The chosen format wins over the extension in the name, so the result is a.pdf and not a.png.
    ASSERT_THAT(Convert(Manipulate, "holed.png", "a.png", "OutputFormat: ofPDF"), Succeeds());
    EXPECT_THAT(RunProgram("pdfinfo", {"a.pdf"}).Output, HasText("48 x 32"));
    RunProgram("pdfimages", {"-png", "a.pdf", "page"});
    EXPECT_EQ(Layout(QImage("page-000.png")), Layout(Tiles()));
    // The transparent corner is white in the PDF.
    EXPECT_EQ(QImage("page-000.png").pixel(0, 0), 0xFFFFFFFF);
}

TEST_F(Images, LosslessTransformsMatchJpegtranAndKeepMarkersAndEdges) {
    const QByteArray segments = ExifSegment(ExifBlock(6)) + Segment('\xFE', "comment") + Segment('\xED', "private");
    // Neither 53 nor 37 is a multiple of the 8 pixels of a JPEG block, so blocks at the right and
    // bottom edges are partly filled, which is where a transform is hardest to get right.
    WriteJpeg("a.jpg", Tiles().scaled(53, 37), segments);
    const std::pair<QString, QString> cases[] = {{"HorizFlip", "-flip horizontal"}, {"VertFlip", "-flip vertical"},
                                                 {"Transpose", "-transpose"},       {"Transverse", "-transverse"},
                                                 {"Rotate90", "-rotate 90"},        {"Rotate180", "-rotate 180"},
                                                 {"Rotate270", "-rotate 270"}};
    for (const auto& [transform, switches] : cases) {
        ASSERT_THAT(Convert(Lossless, "a.jpg", "b.jpg", "Transform: jpt" + transform), Succeeds());
        RunProgram("jpegtran", (switches + " -copy all -outfile peer.jpg a.jpg").split(' '));
        EXPECT_EQ(ReadJpeg("b.jpg"), ReadJpeg("peer.jpg")) << qPrintable(transform);
        // The segments must come through byte for byte. With a transform named in the step, the
        // orientation therefore stays 6.
        EXPECT_TRUE(Read("b.jpg").contains(segments));
    }
}

TEST_F(Images, BadInputFailsTheStepAndLeavesTheTarget) {
    QImage noise(64, 64, QImage::Format_RGB32);
    // Noise hardly compresses, so a file cut to two thirds really lacks picture data. The fixed
    // seed gives the same noise on each run.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), 64 * 64);
    noise.save("noise.bmp");
    QStringList bad = {"text.jpg", "empty.jpg", "huge.jpg"};
    for (const QString extension : {"jpg", "png", "gif", "bmp", "tif", "jp2"}) {
        ASSERT_THAT(Convert(Manipulate, "noise.bmp", "whole." + extension), Succeeds());
        const QByteArray whole = Read("whole." + extension);
        bad << "cut." + extension;
        Write(bad.back(), whole.left(whole.size() * 2 / 3));
    }
    Make({"text.jpg", "b.jpg"});
    Write("empty.jpg", "");
    QByteArray huge = Read("whole.jpg");
    // Overwrites height and width in the frame header with 0xF0F0, which is 61680, so a small file
    // claims about 3.8 billion pixels.
    Write("huge.jpg", huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0"));

    for (const QString& type : {Manipulate, Lossless}) {
        for (const QString& file : bad)
            EXPECT_THAT(Convert(type, file, "b.jpg"), FailsWith(file));
        EXPECT_THAT(Convert(type, "none.jpg", "b.jpg"), FailsWith("File missing: none.jpg"));
        // Declared after the checks above, so the limit of 500 bytes holds for the next line alone
        // and ends with this pass of the loop.
        const TFullDisk fullDisk(500);
        EXPECT_THAT(Convert(type, "whole.jpg", "b.jpg"), FailsWith("b.jpg"));
    }
    // Zero percent leaves no pixels, and 2000000000 percent would make a width of 48 into 960
    // million.
    const QString scale = "ResizeImage: PercentageResize, ResizePercent: ";
    EXPECT_THAT(Convert(Manipulate, "tiles.png", "b.jpg", scale + "0"), FailsWith("is empty"));
    EXPECT_THAT(Convert(Manipulate, "tiles.png", "b.jpg", scale + "2000000000"), FailsWith("too large"));
    EXPECT_THAT(Convert(Manipulate, "tiles.png", "b.xyz"), FailsWith("Error saving image file: tiles.png"));
    EXPECT_THAT(Convert(Lossless, "whole.jpg", "b.jpg", "FailIfFileExistsInDir: true"),
                FailsWith("Error copying file"));
    // The target still has the text from Make, so none of the failed steps above has replaced or
    // emptied it.
    EXPECT_EQ(Read("b.jpg"), "b.jpg");
}

TEST_F(Images, FileSetsKeepTheirFoldersBelowTheOutputFolder) {
    WriteJpeg("in/a.jpg", Tiles());
    // The second "in" must survive in the output path: just the leading base folder is taken off.
    WriteJpeg("in/x/in/b.jpg", Tiles());
    Preamble = "fileSets: {Photos: {base: in}, Nothing: {include: [none]}}";
    const QString photos = "InputImage: UseFileSet, InputFileset: Photos, OutputDir: out, OutputFormat: ofTIF";

    // Progress goes by images here, so the first of two gives 50.
    EXPECT_THAT(RunStep(Manipulate, photos).Percentages, ElementsAre(50, 100));
    EXPECT_THAT(Tree("out"), ElementsAre("a.tiff", "x/in/b.tiff"));
    EXPECT_THAT(RunStep(Manipulate, photos), FailsWith("File already exists: out/a.tiff"));
    EXPECT_THAT(Convert(Manipulate, "", "b.jpg", "InputImage: UseFileSet"), FailsWith("Cannot output multiple"));
    EXPECT_THAT(RunStep(Lossless, "InputImage: UseFileSet, InputFileset: X"), FailsWith("File set \"X\" not found."));
    EXPECT_THAT(RunStep(Lossless, "InputImage: UseFileSet, InputFileset: Nothing"), Not(Succeeds()));

    // The two actions place this file differently, so "one" ends up with both a.jpg and
    // in/in/a.jpg. The drive and the dots are dropped from the path, and neither result leaves the
    // output folder.
    const QString single = R"(InputFilename: C:\in\..\in\a.jpg, OutputLocation: ToNewDir, OutputPreserveDirs: true, )";
    EXPECT_THAT(RunStep(Manipulate, single + "OutputDir: one"), Succeeds());
    EXPECT_THAT(RunStep(Lossless, single + "OutputDir: one"), Succeeds());
    EXPECT_THAT(Tree("one"), ElementsAre("a.jpg", "in/in/a.jpg"));
    EXPECT_THAT(RunStep(Lossless, single + "OutputDir: tiles.png"), FailsWith("Unable to create output directory"));
}

TEST_F(Images, AStopEndsAFileSetAtTheNextImage) {
    WriteJpeg("in/a.jpg", Tiles());
    WriteJpeg("in/x/b.jpg", Tiles());
    Preamble = "fileSets: {Photos: {base: in}}";
    // With two images, 50 is reported after the first, and the stop has to be noticed before the
    // second is handled.
    StopAt = "progress: 50";
    EXPECT_THAT(RunStep(Lossless, "InputImage: UseFileSet, InputFileset: Photos").Log,
                Contains("error: Stop signalled... aborting"));
}

TEST_F(Images, APresetChoosesThePixelSize) {
    const TOpenPages pages = OpenPages(Manipulate);
    EXPECT_FALSE(pages.IsEnabled("spiWidth") || pages.IsEnabled("cbFileset") || pages.IsEnabled("txtNewFilename"));
    // Choosing a preset has to switch the kind of resizing as well as fill in 100 by 75, which
    // also enables the width field.
    pages.Find<QPushButton>("btnPreset").menu()->actions().front()->trigger();
    EXPECT_TRUE(pages.IsEnabled("spiWidth"));
    EXPECT_THAT(pages.Saved(),
                ElementsAre("ResizeImage: PixelResize", "ResizePixelWidth: 100", "ResizePixelHeight: 75"));
}

} // namespace
} // namespace Ox
