#pragma once

#include <optional>
#include <string>

namespace common {

// The reason for a failed system call, in Russian on every machine: the C
// library's own Russian wording where the system has it; else, for the
// errors a save or a write meets, the program's own, worded as the C
// library's Russian words them; else the C library's words as they are.
std::string systemReason(int errorNumber);

// The same choice with the C library's Russian given, nullopt where the
// system has none.
std::string russianReason(int errorNumber, const std::optional<std::string>& cLibraryRussian);

// The C library's wording in the Russian locale, ru_RU.UTF-8: nullopt where
// the system has no such locale, no Russian messages for the C library, or
// LANGUAGE puts another language first.
std::optional<std::string> cLibraryRussian(int errorNumber);

} // namespace common
