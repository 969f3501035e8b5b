#include "OxCDBurnerCreateISOAction.h"

namespace Ox {

QStringList TOxCDCreateISOAction::GetPropertyAlias() const {
    return {"[Create ISO]",
            "ISOFile=ISO Filename",
            "VolumeLabel=Volume Label",
            "JolietFS=Joliet Filesystem",
            "FailIfFilesMissing=Fail if files missing",
            "ReportFilesAdded=Report Files Added",
            "FailIfBigImage=Fail if Image too Large",
            "MaxImageSize=Max Image Size"};
}

QStringList TOxCDCreateISOAction::GetPropertyHelp() const {
    return TOxCDImageAction::GetPropertyHelp() +
           QStringList{"ISOFile=The image file to create or replace. Its folder has to exist.",
                       "UDFFS=Write a UDF file system; without Joliet it is the only one."};
}

void TOxCDCreateISOAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(ISOFile, "ISO File", "A ISO file has not been selected");
    TOxCDImageAction::Validate(errors);
}

bool TOxCDCreateISOAction::DoAction() {
    const QString path = Expand("ISOFile", ISOFile);
    const TCreateFileSystemParams params = GatherParams((JolietFS ? fsJoliet : 0u) | (UDFFS ? fsUDF : fsISO9660));
    SendMessage("Creating ISO File System");
    const std::unique_ptr<IImageStream> image = CreateImage(params);
    SendMessage("ISO File System OK.");
    return !Aborting() && SaveImage(*image, path);
}

bool TOxCDCreateISOAction::SaveImage(IImageStream& image, const QString& path) {
    std::optional<TOutputFile> file;
    try {
        file.emplace(path);
    } catch (const EOSError& error) {
        return FailWith("Unabled to create output ISO file : " + error.SystemMessage());
    }
    SendMessage("Writing to file...");
    try {
        const bool finished = CopyImage(image, *file);
        // What was written until a stop stays, but never at the cost of an earlier image.
        if (finished || !FileExists(path))
            file->Commit();
        if (!finished)
            return FailWith("Aborted");
    } catch (const EOxError& error) {
        return FailWith("Error writing ISO file : " + MessageOf(error));
    }
    SendMessage("ISO file writtten.", stSuccess);
    return true;
}

/// Says whether it got to the end without a stop.
bool TOxCDCreateISOAction::CopyImage(IImageStream& image, TOutputFile& file) {
    int lastPercent = 0;
    return image.ForEachChunk([&](QByteArrayView chunk, qint64 done) {
        file.Write(chunk);
        const int percent = PercentOf(done, image.TotalBlocks());
        if (std::exchange(lastPercent, percent) != percent)
            SendProgress("Writing...", percent);
        return !Aborting();
    });
}

} // namespace Ox

#include "moc_OxCDBurnerCreateISOAction.cpp"
