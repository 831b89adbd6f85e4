#pragma once

#include <cstdint>
#include <string_view>

// Where developer-trace lines go. Each piece of a line arrives in its own call.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Write(std::wstring_view text) = 0;
};

// The fine-grained channel for developers: method entry and leave lines, error
// texts and information. It writes only to an installed sink; the program
// installs none, so the calls cost little and print nothing.
class DeveloperTrace {
public:
    static DeveloperTrace& Instance();

    // One line headed by the tag and shaped by the marker, when level is above
    // the threshold and a sink is installed.
    void Write(std::int32_t level, wchar_t marker, std::wstring_view text);
    // "path(line) : text" with no threshold and no tag; nothing for a null path.
    void WriteAt(const char* file, std::int32_t line, const wchar_t* text);

    // The sink is not owned; pass null to remove it.
    void SetSink(TraceSink* sink) { sink_ = sink; }
    TraceSink* Sink() const { return sink_; }
    std::int32_t Threshold() const { return threshold_; }

    DeveloperTrace(const DeveloperTrace&) = delete;
    DeveloperTrace& operator=(const DeveloperTrace&) = delete;

private:
    DeveloperTrace() = default;

    void WriteMarked(wchar_t marker, std::wstring_view text);

    std::int32_t threshold_ = 1;
    std::wstring_view tag_ = L"&VXKD&";
    TraceSink* sink_ = nullptr;
};
