#pragma once

#include "globalinclude/developertrace.h"

#include <string>
#include <string_view>
#include <vector>

namespace vxtest {

// Installs itself as the developer-trace sink for its lifetime and keeps every
// piece it receives.
class TraceCapture : public TraceSink {
public:
    TraceCapture() : previous_(DeveloperTrace::Instance().Sink()) { DeveloperTrace::Instance().SetSink(this); }
    ~TraceCapture() override { DeveloperTrace::Instance().SetSink(previous_); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    void Write(std::wstring_view text) override { pieces.emplace_back(text); }

    std::wstring Text() const
    {
        std::wstring all;
        for (const std::wstring& piece : pieces) all += piece;
        return all;
    }

    std::vector<std::wstring> pieces;

private:
    TraceSink* previous_;
};

} // namespace vxtest
