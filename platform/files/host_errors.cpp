/*
 * Turns an errno value into one of the machine's messages and throws it; an errno without its own
 * case becomes kDeviceIOError, so control never comes back.
 */
#include "platform/files/host_errors.h"

#include <cerrno>

#include "platform/machine/error.h"

namespace vpc {

void fail_from_errno(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: fail(msg::kDiskFull);
    case EACCES:
    case EPERM:
    case EROFS: fail(msg::kPermissionDenied);
    case ENOENT: fail(msg::kFileNotFound);
    case ENAMETOOLONG:
    case EILSEQ: fail(msg::kBadFileName);
    default: fail(msg::kDeviceIOError);
  }
}

}  // namespace vpc
