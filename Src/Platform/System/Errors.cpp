/*
 * Builds the errors of failed system calls: an errno value is mapped to a Windows error number and
 * joined with the path and the system's text for it.
 */
#include "Errors.h"

#include <cerrno>
#include <system_error>

namespace Ox {
namespace {

TErrorCode CodeOf(int errorNumber) {
    using enum TErrorCode;
    // Linux gives EOPNOTSUPP the number of ENOTSUP, so that one row serves both.
    constexpr std::pair<int, TErrorCode> codes[] = {
        {ENOENT, FileNotFound},
        {ENOTDIR, PathNotFound},
        {EMFILE, TooManyOpenFiles},
        {ENFILE, TooManyOpenFiles},
        {EACCES, AccessDenied},
        {EPERM, AccessDenied},
        {EISDIR, AccessDenied},
        {ENOMEM, OutOfMemory},
        {EXDEV, NotSameDevice},
        {EROFS, WriteProtected},
        {EBUSY, SharingViolation},
        {ETXTBSY, SharingViolation},
        {ENOTSUP, NotSupported},
        {EEXIST, FileExists},
        {EINVAL, InvalidParameter},
        {ENOSPC, DiskFull},
        {EDQUOT, DiskFull},
        {EFBIG, DiskFull},
        {ENOTEMPTY, DirectoryNotEmpty},
        {ENOEXEC, BadExeFormat},
        {ENAMETOOLONG, NameTooLong},
        {ECANCELED, RequestAborted},
        {ELOOP, CannotResolveName},
    };
    const auto found = std::ranges::find(codes, errorNumber, &std::pair<int, TErrorCode>::first);
    // An errno value without a row, such as EIO, becomes GeneralFailure.
    return found == std::end(codes) ? GeneralFailure : found->second;
}

} // namespace

EOSError::EOSError(TErrorCode code, const QString& path, const QString& systemMessage)
    : EOxError(path.isEmpty() ? systemMessage : path + ": " + systemMessage), FCode(code),
      FSystemMessage(systemMessage) {}

// ENOENT for "a.txt" gives code 2 and "a.txt: No such file or directory"; with an empty path the
// system's text stands alone.
EOSError::EOSError(int errorNumber, const QString& path)
    : EOSError(CodeOf(errorNumber), path, QString::fromStdString(std::generic_category().message(errorNumber))) {}

} // namespace Ox
