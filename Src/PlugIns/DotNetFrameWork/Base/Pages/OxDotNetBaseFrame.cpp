/*
 * Shows the .NET version settings of a tool action and writes them back. Reading sets the radio
 * buttons and the architecture from the action, then describes the default version, then fills the
 * list with the versions the action accepts. Writing stores the choice before the base page writes
 * the rest. For a tool of type AsGiven the group is hidden and these settings are left alone.
 */
#include "OxDotNetBaseFrame.h"

#include "Base/OxDotNetAction.h"

namespace Ox {

using enum TOxDotNetToolType;

TDotNetToolBaseFrame::TDotNetToolBaseFrame(const QString& pageName) : TPropertyPage(pageName) {
    constexpr int versionCharacters = 12;
    pnlSDKVersion->setObjectName("pnlSDKVersion");
    cbSDKs->setMinimumContentsLength(versionCharacters);
    // Picking a version also selects "Use", since the pick has no effect while the default is
    // chosen.
    OnChange(cbSDKs, [this] { rbUseSDK->setChecked(true); });
}

void TDotNetToolBaseFrame::ReadActionData(TOxAction& action) {
    const auto& tool = static_cast<TOxDotNetAction&>(action);
    TPropertyPage::ReadActionData(action);
    // The group is made by a member initializer, before a subclass constructor adds its own, so it
    // has to be moved below them.
    MoveToEnd(pnlSDKVersion);
    if (tool.GetDotNetToolType() == AsGiven)
        return pnlSDKVersion->hide();
    Load([&] {
        (tool.OverrideSDKDefault ? rbUseSDK : rbUseDefaultSDK)->setChecked(true);
        chkUse64BitTools->setChecked(tool.Architecture == DotNet::x64);
        // Comes after the radio buttons are set, because it may overrule them when the default
        // version is too old.
        ShowDefaultVersion(tool);
        ListVersions(tool);
    });
}

void TDotNetToolBaseFrame::ShowDefaultVersion(const TOxDotNetAction& action) {
    const bool isFrameworkTool = action.GetDotNetToolType() == Framework;
    const QString version = isFrameworkTool ? GetDefaultFrameworkVersion() : GetDefaultSDKVersion();
    // Having no version at all is not a refusal: the default stays selectable and reads "No SDKs
    // were found". With a minimum of v2.0 and a default of v1.1, the option is disabled and "Use"
    // is selected instead.
    const bool isRefused = version != NoDotNetVersion && !action.IsValidSDKVersion(version);

    pnlSDKVersion->setTitle(isFrameworkTool ? "Framework Version" : "SDK version");
    rbUseDefaultSDK->setText(QString("Use default %1 version (%2)%3")
                                 .arg(isFrameworkTool ? "Framework" : "SDK",
                                      version == NoDotNetVersion ? "No SDKs were found" : version,
                                      isRefused ? " (Not a supported version for this action)" : ""));
    rbUseDefaultSDK->setEnabled(!isRefused);
    if (isRefused)
        rbUseSDK->setChecked(true);
}

void TDotNetToolBaseFrame::ListVersions(const TOxDotNetAction& action) {
    QStringList names;
    for (const TDotNetVersionInfo& version : DotNetFrameWorkInfoService().Versions) {
        // Applies the same 32-bit folder test as GetDefaultSDKVersion, so the list and the default
        // agree on what has an SDK.
        const bool lacksSDK = action.GetDotNetToolType() == SDK && version.SDKFolder32.isEmpty();
        if (!lacksSDK && action.IsValidSDKVersion(version.VersionName))
            names << version.VersionName;
    }
    names.removeDuplicates();
    cbSDKs->clear();
    cbSDKs->addItems(names);
    // findText ignores case here and returns -1 for a version that is not listed; max turns that
    // into the first item.
    cbSDKs->setCurrentIndex(std::max(0, cbSDKs->findText(action.GetSDKVersion(), Qt::MatchFixedString)));
}

void TDotNetToolBaseFrame::WriteActionData(TOxAction& action) {
    if (auto& tool = static_cast<TOxDotNetAction&>(action); tool.GetDotNetToolType() != AsGiven) {
        // Must precede SetSDKVersion, which ignores the version while the override is off.
        tool.OverrideSDKDefault = rbUseSDK->isChecked();
        tool.SetSDKVersion(cbSDKs->currentText());
        tool.Architecture = chkUse64BitTools->isChecked() ? DotNet::x64 : DotNet::x86;
    }
    TPropertyPage::WriteActionData(action);
}

void TDotNetToolGenericVersionFrame::ReadActionData(TOxAction& action) {
    TDotNetToolBaseFrame::ReadActionData(action);
    const bool isFrameworkTool = static_cast<TOxDotNetAction&>(action).GetDotNetToolType() == Framework;
    // The constructor names the page before the tool type is known, so the title is set again
    // here.
    setWindowTitle(isFrameworkTool ? "Framework Version" : "SDK Version");
}

} // namespace Ox
