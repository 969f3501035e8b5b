#include "OxDotfuscatorFrames.h"

namespace Ox {

TDotfuscatorFrame::TDotfuscatorFrame() : TPropertyPage("Settings") {
    Group("Configuration file", {FileEdit("edConfigFile", "ConfigurationFile", "Select File",
                                          "Configuration files (*.xml)|*.xml|All files (*.*)|*.*")});
    Group("Options", {{"Verbosity:", Choice("cbVerbosity", "Verbosity", {"Quiet", "Normal", "Verbose"})},
                      {"Properties:", NameValueGrid("vleProperties", "Properties", "Name", "Value")},
                      Check("chkInvestigateOnly", "Investigate only", "InvestigateOnly"),
                      Check("chkShowWindow", "Show window (for community edition as it pops up a dialog)",
                            "ShowDotfuscatorWindow")});
}

TDotfuscatorOptionsFrame::TDotfuscatorOptionsFrame() : TToolOptionsPage("Dotfuscator") {
    Group("Dotfuscator location", {LocationEdit("txtLocation", "DotfuscatorExe", "Dotfuscator.Exe|Dotfuscator.Exe")});
}

} // namespace Ox
