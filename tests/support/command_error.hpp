#pragma once

#include "common/errors.hpp"

#include <functional>
#include <string>

namespace testsupport {

// The message the error report would show for what the action throws, or ""
// when it throws nothing.
inline std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const common::CommandError& error) {
        return error.what();
    }
    return "";
}

} // namespace testsupport
