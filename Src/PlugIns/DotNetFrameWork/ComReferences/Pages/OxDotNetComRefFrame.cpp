/*
 * Builds the options page of the COM reference action. The second argument of each edit names the
 * property it shows, and the action publishes ProjectFile, ReferenceName and ProgID under just
 * these names, so a rename has to be made in both places.
 */
#include "OxDotNetComRefFrame.h"

namespace Ox {

TDotNetComRefFrame::TDotNetComRefFrame() : TPropertyPage("Options") {
    const QString filter = "C# Project Files (*.csproj)|*.csproj|VB.NET Project Files (*.vbproj)|*.vbproj|"
                           "J# Project Files (*.vjsproj)|*.vjsproj";
    Group("Options", {{"Project file", FileEdit("txtProjectFile", "ProjectFile", "Select Project File", filter)},
                      {"Reference name", Edit("txtReferenceName", "ReferenceName")},
                      {" ", Note("should be as it appears in the references section in Visual Studio")},
                      {"ProgID", Edit("txtProgID", "ProgID")},
                      {" ", Note("should be in the format Typlib.ClassName - e.g. Word.Document")}});
}

} // namespace Ox
