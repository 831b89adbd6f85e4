#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace vxtest {

// Switches the whole C locale for the life of the object and restores it afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name)
        : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

// A locale test that cannot switch proves nothing: on CI it fails, elsewhere it skips.
#define VX_REQUIRE_LOCALE(scoped, name)                                                   \
    ::vxtest::ScopedLocale scoped(name);                                                  \
    if (!scoped.Active()) {                                                               \
        if (std::getenv("CI") != nullptr) {                                               \
            FAIL() << "locale " << name << " is not installed (the test script installs it)"; \
        }                                                                                 \
        GTEST_SKIP() << "locale " << name << " is not installed";                         \
    }

} // namespace vxtest
