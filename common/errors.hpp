#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

// Ends the running command; its message is what the error report shows.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An entry whose text is not a number.
class ConversionError : public CommandError {
public:
    explicit ConversionError(std::string_view text)
        : CommandError("'" + std::string(text) + "' is not a valid floating point value") {}
};

enum class FloatFault { invalidOperation, divisionByZero, overflow };

class FloatError : public CommandError {
public:
    explicit FloatError(FloatFault fault) : CommandError(message(fault)), fault_(fault) {}
    FloatFault fault() const { return fault_; }

private:
    static const char* message(FloatFault fault)
    {
        switch (fault) {
        case FloatFault::invalidOperation: return "Invalid floating point operation";
        case FloatFault::divisionByZero: return "Floating point division by zero";
        case FloatFault::overflow: return "Floating point overflow";
        }
        return "";
    }
    FloatFault fault_;
};

} // namespace common
