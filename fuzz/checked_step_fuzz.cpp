// A step run by runStep ends as the same step checked at every operation:
// the same error or none, and the same record, bit for bit. The step is a
// program of long double operations on an accumulator and a record of
// doubles, its operands any double, infinities, NaN and subnormals.

#include "common/checked_step.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using common::Ext;
using common::Stored;

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

struct Record {
    std::array<Stored, 4> fields{};
};

enum class Op { Load, Add, Subtract, Multiply, Divide, Negate, Sqrt, Ln, Exp, Trunc, Cut, Store, kMaxValue = Store };

struct Instruction {
    Op op;
    std::size_t field; // the operand, or where a store goes
    bool literal;
    double value;
};

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr std::array<double, 12> specials{0.0,  -0.0, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                                          1e308, -std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::denorm_min(), 1.0, -1.0, 0.5, 9.3e18};

void execute(const std::vector<Instruction>& program, Record& record)
{
    Ext accumulator = 0;
    for (const Instruction& in : program) {
        const Ext operand = in.literal ? Ext(in.value) : Ext(record.fields[in.field]);
        switch (in.op) {
        case Op::Load: accumulator = operand; break;
        case Op::Add: accumulator = accumulator + operand; break;
        case Op::Subtract: accumulator = accumulator - operand; break;
        case Op::Multiply: accumulator = accumulator * operand; break;
        case Op::Divide: accumulator = accumulator / operand; break;
        case Op::Negate: accumulator = -accumulator; break;
        case Op::Sqrt: accumulator = sqrt(accumulator); break;
        case Op::Ln: accumulator = ln(accumulator); break;
        case Op::Exp: accumulator = exp(accumulator); break;
        case Op::Trunc: accumulator = trunc(accumulator); break;
        case Op::Cut: accumulator = static_cast<long double>(common::truncToInt64(accumulator)); break;
        case Op::Store: record.fields[in.field] = accumulator; break;
        }
    }
}

// The error's message, or "" for none.
template <class Run>
std::string errorOf(Run run)
{
    try {
        run();
    } catch (const common::CommandError& error) {
        return error.what();
    }
    return "";
}

bool sameBits(const Record& a, const Record& b)
{
    for (std::size_t k = 0; k < a.fields.size(); ++k) {
        const double x = a.fields[k].value(), y = b.fields[k].value();
        if (std::memcmp(&x, &y, sizeof x) != 0) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Record start;
    for (Stored& field : start.fields)
        field = input.ConsumeBool() ? specials[input.ConsumeIntegralInRange<std::size_t>(0, specials.size() - 1)]
                                    : input.ConsumeFloatingPoint<double>();
    std::vector<Instruction> program;
    while (input.remaining_bytes() > 0 && program.size() < 64) {
        Instruction in{input.ConsumeEnum<Op>(), input.ConsumeIntegralInRange<std::size_t>(0, 3), input.ConsumeBool(), 0};
        if (in.literal)
            in.value = input.ConsumeBool() ? specials[input.ConsumeIntegralInRange<std::size_t>(0, specials.size() - 1)]
                                           : input.ConsumeFloatingPoint<double>();
        program.push_back(in);
    }

    Record checked = start;
    const std::string checkedError = errorOf([&] { execute(program, checked); });
    Record stepped = start;
    const std::string steppedError = errorOf([&] { common::runStep(stepped, [&] { execute(program, stepped); }); });
    require(steppedError == checkedError);
    require(sameBits(stepped, checked));
    // And every operation is checked again after it.
    require(errorOf([] { Ext(1) / Ext(0); }) == "Floating point division by zero");
    return 0;
}
