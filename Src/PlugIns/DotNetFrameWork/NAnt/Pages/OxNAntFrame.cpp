#include "OxNAntFrame.h"

namespace Ox {

TNAntFrame::TNAntFrame() : TPropertyPage("NAnt") {
    const QString filter =
        "Build Files (*.build)|*.build|XML Files (*.xml)|*.xml|Text Files (*.txt)|*.txt|All files|*.*";
    auto* cbIndent = Choice("cbIndent", "IndentLevel", {"<default>", "0", "1", "2", "3", "4", "5", "6"});
    auto* cbLogLevel = Choice("cbLogLevel", "LogLevel", {"Quiet", "Normal", "Verbose", "Debug"});

    Group("NAnt options",
          {{"Build file:", FileEdit("txtBuildFile", "BuildFile", "Select File", filter)},
           {"Target framework:", Edit("txtFramework", "Framework")},
           {"Indentation level:", {cbIndent, Check("chkNoLogo", "Suppress display of logo banner", "NoLogo")}}});
    Group("Properties", {NameValueGrid("veProps", "Properties", "Property", "Value")});
    Group("Targets", {Line({Edit("txtTargets", "Targets"), Label("separate multiple targets with spaces")})});
    Group("Log options", {{"Logging level:", {cbLogLevel, Check("chkLogFile", "Output to log file", "OutputToLog")}},
                          {"Log file:", SaveFileEdit("txtLogFile", "LogFile")}});
}

TNAntOptionsFrame::TNAntOptionsFrame() : TToolOptionsPage("NAnt") {
    Group("NAnt location", {LocationEdit("txtLocation", "NAntLocation", "NAnt (nant.exe)|nant.exe")});
}

} // namespace Ox
