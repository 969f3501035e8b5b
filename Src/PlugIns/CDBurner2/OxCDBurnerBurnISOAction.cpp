/*
 * Burns an existing image file to the disc as it is, without building a file system. DoAction
 * opens the file before it looks at the medium, so a bad path fails first, and then leaves the
 * writing to Burn of the base class.
 */
#include "OxCDBurnerBurnISOAction.h"

#include "Platform/System/Strings.h"

namespace Ox {

QString TOxCDBurnISOAction::GetFormattedDescription() const {
    return Describe(CDBurner + " - " + ISOFile);
}

QStringList TOxCDBurnISOAction::GetPropertyAlias() const {
    return {"[Burn ISO]",
            "CloseDisc=Close Disc",
            "TestWrite=Test Write",
            "EjectAfter=Eject After Burn",
            "CDBurner=CD/DVD Burner Alias",
            "ISOFile=ISO Filename"};
}

QStringList TOxCDBurnISOAction::GetPropertyHelp() const {
    return BurnHelp() << "ISOFile=The image file to burn. The disc has to be blank.";
}

void TOxCDBurnISOAction::Validate(IOxActionValidationError& errors) const {
    TOxCDBurnerBaseAction::Validate(errors);
    errors.Require(ISOFile, "ISO File", "A ISO file has not been selected");
}

bool TOxCDBurnISOAction::DoAction() {
    SendProgress({}, 0);
    const QString path = Expand("ISOFile", ISOFile);
    if (!FileExists(path))
        return FailWith("ISO file not found: " + path);
    // The optional lets the file be opened inside the try and still be there for Burn after it.
    std::optional<TImageFileStream> image;
    try {
        image.emplace(path);
    } catch (const EOSError& error) {
        return FailWith("Unable to open iso file : " + path + CRLF + error.SystemMessage());
    }
    // Called for its check and its log line; an unsuitable medium throws EFailAction before
    // anything is written.
    RequireMedium(&TMedium::IsSupported);
    return Burn(*image);
}

} // namespace Ox

#include "moc_OxCDBurnerBurnISOAction.cpp"
