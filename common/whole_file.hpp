#pragma once

#include "common/errors.hpp"
#include "common/removed_on_interrupt.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Every byte, however many writes it takes; false with errno set when one fails.
bool writeAll(int descriptor, std::string_view bytes);

// "Не удалось записать WHAT: REASON", the reason as systemReason words it.
CommandError writeFailure(std::string_view what, int errorNumber);

// A file written whole or not at all: nothing reaches the name before
// finish(), and a file unfinished leaves no trace.
//
// A name that is a symbolic link (or a chain of them) writes the file the
// link points to, which is made if it is missing; the link stays. A regular
// file, or none, is replaced: the bytes go into a new file with a short
// hidden name in the same folder (so that any name the folder allows fits
// beside it), which takes the target's permissions if there is one, is
// flushed to the disk and then renamed over it; an interrupt on the way
// removes it. Anything else (a device, a named pipe) is opened as a shell's
// redirection opens it, at once, and written directly, but only at finish()
// (or, for a caller sure of its bytes, from writeThrough() on).
// A named pipe that nobody reads waits for its reader, as a shell does, or
// is refused at once (ENXIO) where a wait would freeze a window.
//
// Each throws the writeFailure of "файл «NAME»" when the system refuses.
enum class PipeWithoutReader { waitForIt, refuse };

class WholeFile {
public:
    explicit WholeFile(const std::string& name, PipeWithoutReader pipe = PipeWithoutReader::waitForIt);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    void write(std::string_view bytes);
    // For a caller whose bytes can no longer fail but in the writing: what
    // follows goes at once to a target written directly instead of waiting
    // for finish(), so that none of it is held. A new file is unchanged.
    void writeThrough();
    void finish();

private:
    [[noreturn]] void fail(int errorNumber) const;
    // Closes the file, and removes the new one unless it has taken the name.
    void discard();
    void replaceTarget();
    void writeTarget();

    std::string name_;
    std::string target_;
    std::string temporary_; // empty when the target is written directly
    std::optional<RemovedOnInterrupt> removal_;
    std::string held_; // what waits for finish() when the target is written directly
    bool writesThrough_ = false;
    int descriptor_ = -1;
    bool done_ = false;
};

// The bytes as they are, into the file named, through a WholeFile.
void writeWholeFile(const std::string& name, std::string_view bytes,
                    PipeWithoutReader pipe = PipeWithoutReader::waitForIt);

} // namespace common
