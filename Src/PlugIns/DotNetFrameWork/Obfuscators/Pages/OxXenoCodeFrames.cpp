#include "OxXenoCodeFrames.h"

#include "Obfuscators/OxXenoCodeAction.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

using TBrowseKind = TBrowseRequest::TKind;

constexpr int MostWatermarks = 3;

struct TVersionTexts {
    QString Year;
    QString ConfigLabel;
    QString ConfigFilter;
    QString MapFilter;
    QString ProgramFilter;
};

const QString OrAllFiles = "|All files|*.*";
const QString PostbuildFiles = "XenoCode Project (*.postbuild)|*.postbuild";
const QString XcMapFiles = "XenoCode Map Files (*.xcmap)|*.xcmap";
const QString XBuildProgram = "XenoCode Command Line Exe(xbuild.exe)|xbuild.exe";

/// By TXenoCodeVersion.
const QList<TVersionTexts> Versions = {
    {"2004", "Configuration File:", "XenoCode Configurations (*.xcConfig)|*.xcConfig",
     "XenoCode Map Files (*.map)|*.map", "XenoCode Executable(xc.exe)|xc.exe"},
    {"2005", "Configuration File:", "XenoCode Configurations (*.xcproj)|*.xcproj", XcMapFiles,
     "XenoCode Command Line Exe(xcc.exe)|xcc.exe"},
    {"2006", "Project File:", PostbuildFiles, XcMapFiles, XBuildProgram},
    {"2007", "Project File:", PostbuildFiles, XcMapFiles, XBuildProgram},
    {"2008", "Configuration File:", PostbuildFiles, XcMapFiles, XBuildProgram},
};

QLabel* LabelOf(const QWidget& control) {
    const QList<QLabel*> labels = control.parentWidget()->findChildren<QLabel*>();
    return *std::ranges::find(labels, &control, &QLabel::buddy);
}

} // namespace

TXenoCodeFrame::TXenoCodeFrame() : TPropertyPage("Settings") {
    for (const TVersionTexts& version : Versions)
        FVersions << Radio("rbXenoCode" + version.Year, "XenoCode " + version.Year, "XenoCodeVersion",
                           FVersions.size());

    AddFilesGroup();
    Group("XenoCode version", {Columns({FVersions.begin(), FVersions.end()}, 3)});
    Group("Path map (XenoCode 2007+ only)",
          {{"Path prefix pattern", Edit("edtPathPrefix", "PathPrefix")},
           {"Path replacement pattern", Edit("edtPathReplacment", "PathReplacement")}});
}

int TXenoCodeFrame::ChosenVersion() const {
    // For a moment, between two choices, none is checked.
    const auto checked = std::ranges::find_if(FVersions, &QRadioButton::isChecked);
    return checked == FVersions.end() ? 0 : int(checked - FVersions.begin());
}

void TXenoCodeFrame::AddFilesGroup() {
    auto* edConfig = BrowseEdit("edConfig", "ConfigFile", [this](const QString& text) -> TBrowseRequest {
        return {TBrowseKind::OpenFile, "Select File", Versions[ChosenVersion()].ConfigFilter + OrAllFiles, text};
    });
    const auto folderRequest = [=](const QString& text) -> TBrowseRequest {
        const QString start = text.isEmpty() ? ExtractFilePath(edConfig->text()) : text;
        return {TBrowseKind::Folder, "Select Assembly Output Folder", {}, start};
    };
    const auto mapRequest = [=, this](const QString& text) -> TBrowseRequest {
        const QString start = text.isEmpty() ? ChangeFileExt(edConfig->text(), ".map") : text;
        return {TBrowseKind::OpenFile, "Select File", Versions[ChosenVersion()].MapFilter + OrAllFiles, start};
    };

    Group("Files & directories",
          {{"Configuration File:", edConfig},
           {"Output folder:", BrowseEdit("edOutFolder", "OutputFolder", folderRequest, TEditButtonIcon::Folder)},
           {"Map file:", BrowseEdit("edMapFile", "MapFile", mapRequest)},
           {"Path to source MSI package (XenoCode 2007 only):", FileEdit("edMSIPath", "MSIPath")}});

    QLabel* lblConfigFile = LabelOf(*edConfig);
    lblConfigFile->setObjectName("lblConfigFile");
    Rule([=, this] { lblConfigFile->setText(Versions[ChosenVersion()].ConfigLabel); });
}

TXenoCodeOptFrame::TXenoCodeOptFrame() : TToolPage("Options") {
    Group("Options", {{"Presets:", PresetChoice()},
                      {"Passphrase:", PasswordEdit("edPassPhrase", "PassPhrase")},
                      Check("chkEncrypt", "Encrypt all strings", "EncryptStrings"),
                      Check("chkSupressMarker", "Suppress marker (XenoCode 2007 only)", "SuppressMarker")});
    Group("Watermarks", {WatermarkList()});
}

QComboBox* TXenoCodeOptFrame::PresetChoice() {
    using enum TOxXenoCodeAction::TXenoCodePreset;
    const QList<int> presets = {xcpUseDefault, xcpAgressive, xcpConservative, xpcSize, xpcMeta, xcpNull};
    auto* cbPresets = Choice("cbPresets", {},
                             {"Default", "Aggressive", "Conservative", "Size (only for XenoCode 2005)",
                              "Metadata-only (only for XenoCode 2005)", "Null"});
    const auto show = [=](const QVariant& preset) { cbPresets->setCurrentIndex(int(presets.indexOf(preset.toInt()))); };
    Bind(cbPresets, "Preset", show, [=] { return presets[cbPresets->currentIndex()]; });
    return cbPresets;
}

QWidget* TXenoCodeOptFrame::WatermarkList() {
    auto* list = Adopt(new TItemList, "lbWatermarks");
    const auto show = [=](const QVariant& lines) { list->SetLines(lines.toStringList()); };
    Bind(list, "Watermarks", show, [=] { return ItemsOf(*list); });

    const auto askForNew = [=](const QString& proposal) {
        const auto answer = UserDialogs().InputQuery("Watermarks", "Name:", proposal);
        return answer && !answer->isEmpty() && !list->Has(*answer) ? answer : std::nullopt;
    };
    auto* add = Button("lbWatermarksAdd", "&Add...", [=] {
        if (const auto watermark = askForNew({}))
            list->AddAndSelect(*watermark);
    });
    EnableWhen({add}, [=] { return list->count() < MostWatermarks; });
    return ListWithButtons(list, add,
                           [=](QListWidgetItem& item) { item.setText(askForNew(item.text()).value_or(item.text())); });
}

TXenoCodeOptionsFrame::TXenoCodeOptionsFrame() : TOptionsPage("XenoCode") {
    QWidgetList radios;
    TRows locations;
    for (const TVersionTexts& version : Versions) {
        const QString editName = radios.isEmpty() ? "edXenoCode" : "edtXenoCode" + version.Year + "Location";
        radios << Radio("rbXenoCode" + version.Year, "XenoCode " + version.Year, "XenoCodeVersion", radios.size());
        locations.emplace_back("XenoCode " + version.Year + " location",
                               FileEdit(editName, "XenoCode" + version.Year + "Exe", "Select the XenoCode executable",
                                        version.ProgramFilter + OrAllFiles));
    }
    Group("Default XenoCode version", {Columns(radios, 3)});
    Group("XenoCode location", locations);
}

} // namespace Ox
