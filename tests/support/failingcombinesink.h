#pragma once

#include "globalinclude/debugsink.h"
#include "globalinclude/vxbxrmodule.h"

#include <stdexcept>
#include <string_view>

namespace vxtest {

// Fails the next combine where it begins, while it lives: the debug output is
// the one place every log line passes, also under the raised threshold of a
// delete.
class FailingCombineSink final : public IDebugSink {
public:
    FailingCombineSink() : previous_(CVXBXRModule::Instance().SetDebugSink(this)) {}
    ~FailingCombineSink() { CVXBXRModule::Instance().SetDebugSink(previous_); }
    FailingCombineSink(const FailingCombineSink&) = delete;
    FailingCombineSink& operator=(const FailingCombineSink&) = delete;

    void Write(std::wstring_view text) override
    {
        if (text.starts_with(L"Combining Class Libraries...\n")) throw std::runtime_error("combine failed");
    }

private:
    IDebugSink* previous_;
};

} // namespace vxtest
