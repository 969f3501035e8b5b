#pragma once

#include "Platform/System/Errors.h"

namespace Ox {

/// Those of the IMAPI result codes that the recorders report.
enum class TDiscErrorCode : quint32 {
    Cancelled = 0xC0AA0002,
    VerificationFailed = 0xC0AA0007,
    NoMedia = 0xC0AA0202,
    RecorderUnavailable = 0xC0AA0210,
    UnexpectedResponse = 0xC0AA0301,
    MediaClosed = 0xC0AA0402,
    BadImageSize = 0xC0AA0403,
    ImageTooLarge = 0xC0AA0404,
    MediaNotBlank = 0xC0AA0405,
    MediaNotSupported = 0xC0AA0406,
    MediaNotErasable = 0x80AA0904,
    EraseFailed = 0x80AA0905,
};

/// What an IMAPI result code means.
QString DiscErrorText(quint32 code);

/// A recorder has refused or failed. Its message is the code's text, followed by the details if there are any.
class EDiscError : public EOxError {
public:
    explicit EDiscError(TDiscErrorCode code, const QString& details = {})
        : EOxError(DiscErrorText(quint32(code)) + (details.isEmpty() ? QString() : " (" + details + ')')), FCode(code) {
    }

    TDiscErrorCode Code() const { return FCode; }

private:
    TDiscErrorCode FCode;
};

} // namespace Ox
