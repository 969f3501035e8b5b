/*
 * Builds an image from the selected files and burns it to the disc in the recorder as a new
 * session. DoAction gathers the settings, checks the medium, places the image at the start of the
 * next session and passes it to Burn. It needs the recorder that Execute of the base class has set
 * up.
 */
#include "OxCDBurnerAction.h"

#include "Platform/Discs/DiscErrors.h"
#include "Platform/Discs/VolumeHead.h"

namespace Ox {

QString TOxCDBurnCDAction::GetFormattedDescription() const {
    const QString fileSet = UseFileSet ? " - ( FileSet : " + FileSetName + " )" : QString();
    return Describe(CDBurner + fileSet);
}

QStringList TOxCDBurnCDAction::GetPropertyAlias() const {
    return {"[Burn CD/DVD]",
            "VolumeLabel=Volume Label",
            "JolietFS=Joliet Filesystem",
            "CloseDisc=Close Disc",
            "TestWrite=Test Write",
            "EjectAfter=Eject After Burn",
            "CDBurner=CD/DVD Burner Alias",
            "ImportSession=Import Session",
            "FailIfFilesMissing=Fail if files missing",
            "ReportFilesAdded=Report Files Added",
            "FailIfBigImage=Fail if Image too Large",
            "MaxImageSize=Max Image Size"};
}

QStringList TOxCDBurnCDAction::GetPropertyHelp() const {
    return TOxCDImageAction::GetPropertyHelp() + BurnHelp() +
           QStringList{"ImportSession=Keep the files of the disc's last session visible beside the new ones.",
                       "UDFFS=Add a UDF file system. It needs a blank disc."};
}

bool TOxCDBurnCDAction::FirstSessionHasUdf(const TMedium& medium) const {
    // When the next session starts at or before the anchor block, the first one cannot reach that
    // block, so nothing is read.
    if (medium.NextSessionStart <= VolumeHead::UdfAnchorBlock)
        return false;
    try {
        return VolumeHead::IsUdfAnchor(Recorder().ReadBlocks(VolumeHead::UdfAnchorBlock, 1));
    } catch (const EDiscError&) {
        return false; // A session too short for the anchor, before the gap that ends it.
    }
}

bool TOxCDBurnCDAction::DoAction() {
    SendProgress({}, 0);
    // ISO 9660 is always included, and Joliet and UDF are added to it as flags.
    TCreateFileSystemParams params = GatherParams(fsISO9660 | (JolietFS ? fsJoliet : 0u) | (UDFFS ? fsUDF : 0u));
    const TMedium medium = RequireMedium(&TMedium::IsSupported);
    // A reader that looks for UDF first goes on finding the first session's at its anchor, and no later session.
    if (FirstSessionHasUdf(medium))
        throw EFailAction("The disc's first session has UDF, which hides every later session from the readers that "
                          "look for UDF first. Erase the disc, or use a blank one.");
    params.Image.StartBlock = medium.NextSessionStart;
    // A disc that is not appendable has no session to continue, so ImportSession is then passed
    // over without an error. The recorder itself serves as the reader of the old session.
    if (ImportSession && medium.State == TMedium::TState::Appendable) {
        params.ImportFrom = &Recorder();
        params.ImportStart = medium.LastSessionStart;
    }
    // The image has to exist until Burn returns, which holds because the temporary lives to the
    // end of this statement.
    return Burn(*CreateImage(params));
}

} // namespace Ox

#include "moc_OxCDBurnerAction.cpp"
