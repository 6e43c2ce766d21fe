#pragma once

#include <string>
#include <string_view>

namespace waveguide_sweep {

// Replaces the file whole or not at all: the text goes into a new file in the
// same folder, which takes the name only once every byte is on the disk; a
// file there before keeps its permissions. Throws common::CommandError with
// the system's reason, and leaves no new file behind.
void writeWholeFile(const std::string& path, std::string_view text);

// Throws common::CommandError with the system's reason when the text cannot
// all be written.
void writeStandardOutput(std::string_view text);

} // namespace waveguide_sweep
