#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vxtest {

// Sets one environment variable for the life of the object, then puts back the
// value it had (or removes it). Used with setlocale(LC_ALL, "") to take a locale
// from the environment as the user interface toolkit does at start-up.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) previous_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (previous_) {
            ::setenv(name_.c_str(), previous_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

} // namespace vxtest
