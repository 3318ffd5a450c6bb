// The run-time error that a failed host file operation stands for.
#pragma once

namespace vpc {

// Throws the machine's message for an errno value ("Disk full", "Permission denied", ...).
[[noreturn]] void fail_from_errno(int error_number);

}  // namespace vpc
