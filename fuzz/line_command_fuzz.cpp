// Any texts after "line rect", "line coax" or "line circ" (the first byte
// chooses), as a user may type them, split at NUL bytes:
// the command line is read or refused with CLI11's usage error, and the
// analysis writes its report in every format or refuses with
// common::CommandError; nothing else escapes, nothing hangs (libFuzzer's
// -timeout bounds each input).

#include "cli/line_command.hpp"
#include "common/errors.hpp"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class Discarded : public waveguide_sweep::TextSink {
public:
    void take(std::string& piece) override { piece.clear(); }
    void finish() override {}
};

std::vector<std::string> argumentsIn(const std::uint8_t* data, std::size_t size)
{
    static constexpr const char* lines[] = {"rect", "coax", "circ"};
    std::vector<std::string> arguments = {"waveguide-sweep", "line", lines[size == 0 ? 0 : data[0] % 3]};
    std::string piece;
    for (std::size_t k = size == 0 ? 0 : 1; k < size; ++k) {
        if (data[k] != 0) {
            piece += static_cast<char>(data[k]);
            continue;
        }
        arguments.push_back(piece);
        piece.clear();
    }
    arguments.push_back(piece);
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments = argumentsIn(data, size);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());

    CLI::App app("fuzzed", "waveguide-sweep");
    waveguide_sweep::LineAnalysis analysis;
    waveguide_sweep::addLineCommand(app, [](CLI::App&) {}, analysis);
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError&) {
        return 0;
    }
    if (!analysis) return 0;
    Discarded sink;
    try {
        analysis(sink);
    } catch (const common::CommandError&) {
    }
    return 0;
}
