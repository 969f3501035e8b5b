#pragma once

#include "DiscRecorder.h"

namespace Ox {

/// A recorder whose disc is a file, which any reader of images opens at its last session. The disc is blank while
/// the file is missing or empty. "<file>.state" keeps whether the tray is open and the disc takes more sessions.
class TFileRecorder final : public TDiscRecorder {
public:
    /// Without a media type the drive is empty.
    TFileRecorder(QChar letter, const QString& productId, const QString& image, std::optional<TMediaType> media)
        : TDiscRecorder(letter, productId), FImage(image), FStateFile(image + ".state"), FMedia(media) {}

    TMedium CurrentMedium() override;
    QByteArray ReadBlocks(qint64 first, qint64 count) override;
    void EjectMedia() override;
    void CloseTray() override;

protected:
    void WriteSession(IImageStream& image, const TBurnOptions& options) override;
    void Erase(bool full, const TEraseProgress& onProgress) override;

private:
    qint64 CarryOverSessions(TOutputFile& disc, IImageStream& image, const TBurnOptions& options);
    bool GetState(const QString& name) const;
    void SetState(const QString& name, bool value) const;

    QString FImage;
    QString FStateFile;
    std::optional<TMediaType> FMedia;
};

} // namespace Ox
