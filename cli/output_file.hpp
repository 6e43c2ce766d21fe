#pragma once

#include "common/whole_file.hpp"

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
    // Nothing but the writing can fail any more: a sink that holds the text
    // back for fear of an error on the way may show each piece as it takes it.
    virtual void settled() {}
    // All the text is there.
    virtual void finish() = 0;
};

// The file named by -o, written whole or not at all as common::WholeFile
// writes it: unfinished, nothing of the text is there.
class WholeFile : public TextSink {
public:
    explicit WholeFile(const std::string& path) : file_(path) {}

    void take(std::string& piece) override;
    void settled() override { file_.writeThrough(); }
    void finish() override { file_.finish(); }

private:
    common::WholeFile file_;
};

// Standard output, written only when all the text is there or settled():
// after an error on the way nothing is on it.
class StandardOutput : public TextSink {
public:
    void take(std::string& piece) override;
    void settled() override;
    void finish() override;

private:
    std::vector<std::string> pieces_;
    bool settled_ = false;
};

} // namespace waveguide_sweep
