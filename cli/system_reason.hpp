#pragma once

#include <string>

namespace waveguide_sweep {

// The C library's reason for a failed system call, worded in Russian as the
// windows word it: read in a Russian locale where the system has one and
// LANGUAGE names no other language first; otherwise as the C locale words it.
std::string systemReason(int errorNumber);

} // namespace waveguide_sweep
