#pragma once

#include <string>
#include <vector>

namespace waveguide_sweep {

// Where the text goes, piece by piece. Each throws common::CommandError with
// the system's reason when it cannot write.
class TextSink {
public:
    virtual ~TextSink() = default;
    // Takes what the piece holds and leaves it empty.
    virtual void take(std::string& piece) = 0;
    // All the text is there.
    virtual void finish() = 0;
};

// A file replaced whole or not at all: the pieces go into a new file in the
// same folder as they come, which takes the name only once all of them are
// on the disk; a file there before keeps its permissions. Unfinished, the new
// file is removed and the old one left as it was.
class WholeFile : public TextSink {
public:
    explicit WholeFile(const std::string& path);
    ~WholeFile() override;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    void take(std::string& piece) override;
    void finish() override;

private:
    [[noreturn]] void fail(int error) const;

    std::string path_;
    std::string temporary_;
    int descriptor_ = -1;
    bool named_ = false;
};

// Standard output, written only when all the text is there: after an error
// on the way nothing is on it.
class StandardOutput : public TextSink {
public:
    void take(std::string& piece) override;
    void finish() override;

private:
    std::vector<std::string> pieces_;
};

} // namespace waveguide_sweep
