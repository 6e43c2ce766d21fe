// Any texts after "line rect", "line coax" or "line circ" (the first byte
// chooses), as a user may type them, split at NUL bytes:
// the command line is read or refused with CLI11's usage error, and the
// analysis writes its report in every format or refuses with
// common::CommandError; nothing else escapes, nothing hangs (libFuzzer's
// -timeout bounds each input). A sweep over a band (--fmin, --fmax with
// --points or --step, --mode for a waveguide) is run up to fuzzedRowsAtMost
// rows.

#include "cli/line_command.hpp"
#include "common/errors.hpp"
#include "common/lines/quantity_entry.hpp"

#include <CLI/CLI.hpp>

#include <cmath>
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

// The command's own 100000 rows take some 3 s with the sanitizers, too near
// the -timeout; a thousand meet every kind of row.
constexpr double fuzzedRowsAtMost = 1000;

double given(const CLI::App& command, const std::string& name)
{
    const CLI::Option* option = command.get_option(name);
    if (option->count() == 0) return std::nan("");
    return common::lines::readQuantity(option->results().back(), common::lines::Quantity::frequency);
}

bool isLongSweep(const CLI::App& app)
{
    for (const CLI::App* command : app.get_subcommand("line")->get_subcommands()) {
        const CLI::Option* points = command->get_option("--points");
        if (points->count() > 0 && points->as<std::size_t>() > fuzzedRowsAtMost) return true;
        const double step = given(*command, "--step");
        if (!std::isnan(step) && !((given(*command, "--fmax") - given(*command, "--fmin")) / step <= fuzzedRowsAtMost))
            return true;
    }
    return false;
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
    if (!analysis || isLongSweep(app)) return 0;
    Discarded sink;
    try {
        analysis(sink);
    } catch (const common::CommandError&) {
    }
    return 0;
}
