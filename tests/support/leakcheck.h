#pragma once

#include "platform/addresssanitizer.h"

#include <cstdlib>
#include <string>
#include <thread>

#if VX_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace vxtest {

// The sanitizer options of the running test with leak detection on, for the
// child of a death test to inherit whatever the run asked for.
inline std::string SanitizerOptionsDetectingLeaks()
{
    const char* options = std::getenv("ASAN_OPTIONS");
    return (options != nullptr ? std::string(options) + ":" : std::string()) + "detect_leaks=1";
}

// For the statement of EXPECT_EXIT: runs leak on a thread of its own, so that no
// stack or register of a live thread still points to what it left behind, then
// has the leak checker report and ends the process, with code 1 when it found
// a leak. Without the sanitizer there is no checker, and the code is 0.
template <class Leak>
[[noreturn]] void ExitAfterLeakCheck(Leak leak)
{
    std::thread(leak).join();
#if VX_ADDRESS_SANITIZER
    std::_Exit(__lsan_do_recoverable_leak_check() != 0 ? 1 : 0);
#else
    std::_Exit(0);
#endif
}

}  // namespace vxtest
