/*
 * Captures what the module logs so that a test can compare it afterwards. A scoped object swaps
 * two recording sinks and a threshold into the single module instance; each write then appends to
 * a vector, in order of arrival, until the scope ends.
 */
#pragma once

#include "globalinclude/debugsink.h"
#include "globalinclude/logpanesink.h"
#include "globalinclude/vxbxrmodule.h"

#include <string>
#include <vector>

namespace vxtest {

struct PaneLine {
    std::wstring text;
    bool bringToFront;
    Rgb colour;
};

class CapturingPaneSink final : public ILogPaneSink {
public:
    void OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour) override
    {
        // A view owns no characters, so the text is copied to outlast the call.
        lines.push_back({std::wstring(text), bringToFront, colour});
    }
    // The texts as written, one per write.
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const PaneLine& line : lines) texts.push_back(line.text);
        return texts;
    }
    std::vector<PaneLine> lines;
};

class CapturingDebugSink final : public IDebugSink {
public:
    void Write(std::wstring_view text) override { lines.emplace_back(text); }
    std::vector<std::wstring> lines;
};

// Installs both capturing sinks on the module and a threshold for one test, and
// puts the module back as it was afterwards.
class ScopedModuleCapture {
public:
    // Each sink setter returns the sink it replaces, so installing and saving are one step.
    explicit ScopedModuleCapture(LogSeverity threshold)
        : module_(CVXBXRModule::Instance()),
          savedThreshold_(module_.GetLogThreshold()),
          savedPane_(module_.SetLogPaneSink(&pane)),
          savedDebug_(module_.SetDebugSink(&debug))
    {
        module_.SetLogThreshold(threshold);
    }
    ~ScopedModuleCapture()
    {
        module_.SetLogThreshold(savedThreshold_);
        module_.SetLogPaneSink(savedPane_);
        module_.SetDebugSink(savedDebug_);
    }
    ScopedModuleCapture(const ScopedModuleCapture&) = delete;
    ScopedModuleCapture& operator=(const ScopedModuleCapture&) = delete;

    // Declared ahead of the saved pointers, so both sinks are constructed before the module
    // receives their addresses.
    CapturingPaneSink pane;
    CapturingDebugSink debug;

private:
    CVXBXRModule& module_;
    LogSeverity savedThreshold_;
    ILogPaneSink* savedPane_;
    IDebugSink* savedDebug_;
};

} // namespace vxtest
