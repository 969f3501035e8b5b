#pragma once

#include <QString>

#include <stdexcept>

namespace Ox {

/// The base of every exception that Corbello throws. Its message is written for the user.
class EOxError : public std::runtime_error {
public:
    explicit EOxError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The message of any exception.
inline QString MessageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

/// The Windows error numbers that the system's errors are reported as.
enum class TErrorCode {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    OutOfMemory = 8,
    NotSameDevice = 17,
    WriteProtected = 19,
    GeneralFailure = 31,
    SharingViolation = 32,
    NotSupported = 50,
    BadNetPath = 53,
    FileExists = 80,
    InvalidParameter = 87,
    DiskFull = 112,
    InvalidName = 123,
    DirectoryNotEmpty = 145,
    BadExeFormat = 193,
    NameTooLong = 206,
    RequestAborted = 1235,
    CannotResolveName = 1921,
};

/// A failed operation on a file or a process. Its message is "<path>: <system message>".
class EOSError : public EOxError {
public:
    EOSError(TErrorCode code, const QString& path, const QString& systemMessage);
    /// From an errno value.
    EOSError(int errorNumber, const QString& path);

    TErrorCode Code() const { return FCode; }
    bool IsNotFound() const { return FCode == TErrorCode::FileNotFound || FCode == TErrorCode::PathNotFound; }
    /// The system's own words, without the path.
    const QString& SystemMessage() const { return FSystemMessage; }

private:
    TErrorCode FCode;
    QString FSystemMessage;
};

} // namespace Ox
