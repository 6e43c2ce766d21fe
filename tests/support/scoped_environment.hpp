#pragma once

// Sets or unsets an environment variable for as long as it lives, and puts
// back what was there, whatever becomes of the test.

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace testsupport {

class ScopedEnvironment {
public:
    // No value: the variable is unset.
    ScopedEnvironment(const char* name, std::optional<QByteArray> value) : name_(name), before_(read(name))
    {
        write(value);
    }
    ~ScopedEnvironment() { write(before_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static std::optional<QByteArray> read(const char* name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    void write(const std::optional<QByteArray>& value) const
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }

    const char* name_;
    const std::optional<QByteArray> before_;
};

} // namespace testsupport
