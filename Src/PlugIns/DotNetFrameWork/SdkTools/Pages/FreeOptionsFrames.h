#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

/// The page of a TFreeOptionsToolAction.
class TFreeOptionsFrame : public TDotNetToolBaseFrame {
protected:
    TFreeOptionsFrame(const QString& pageName, const QString& toolName) : TDotNetToolBaseFrame(pageName) {
        Group(toolName + " command line options", {Memo("Memo1", "Options")});
        Group("Working folder", {FolderEdit("txtStartDir", "StartDir", "Select the working folder")});
    }
};

class TALGenericFrame : public TFreeOptionsFrame {
public:
    TALGenericFrame() : TFreeOptionsFrame("Run AL.EXE", "AL.EXE") {}
};

class TSNGenericFrame : public TFreeOptionsFrame {
public:
    TSNGenericFrame() : TFreeOptionsFrame("Run SN.EXE", "SN.EXE") {}
};

class TASPdotNetIISInstallFrame : public TFreeOptionsFrame {
public:
    TASPdotNetIISInstallFrame() : TFreeOptionsFrame("ASP .Net IIS Install", "ASPNET_REGIISS.EXE") {}
};

} // namespace Ox
