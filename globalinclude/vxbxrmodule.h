#pragma once

#include "globalinclude/debugsink.h"
#include "globalinclude/logpanesink.h"
#include "globalinclude/logseverity.h"
#include "globalinclude/modulelock.h"
#include "platform/format.h"

#include <cstdint>
#include <string_view>

// The module object: one per process. It keeps the log threshold, passes log
// lines to the debug output and the output pane, and holds the application lock.
class CVXBXRModule {
public:
    static CVXBXRModule& Instance();

    CVXBXRModule(const CVXBXRModule&) = delete;
    CVXBXRModule& operator=(const CVXBXRModule&) = delete;

    // A log line reaches the output pane only when its severity is greater than
    // this; Detail at start. Preferences set it, and import, merge and delete
    // raise it for their duration (see CLogThresholdGuard).
    LogSeverity GetLogThreshold() const { return logThreshold_; }
    void SetLogThreshold(LogSeverity threshold) { logThreshold_ = threshold; }

    // Trace and Detail show grey, Progress black, Warning red with the log tab
    // brought forward; any other value black. Callers end their lines with "\n"
    // themselves; nothing is cut, however long.
    template <class... Args>
    void LogMessage(LogSeverity severity, std::wstring_view format, const Args&... args)
    {
        // A compile logs a line for every item; most go nowhere and need no text.
        if (Reaches(severity)) LogText(severity, vx::Format(format, args...));
    }
    // Whether a line of the severity would reach a sink, for a caller whose
    // arguments cost more to build than the line.
    bool IsLogged(LogSeverity severity) const { return Reaches(severity); }
    // As LogMessage for a text that is already formatted.
    void LogText(LogSeverity severity, std::wstring_view text);

    // Writes the text to the debug output alone, never to the output pane;
    // nothing happens while no debug sink is installed.
    void WriteDebugOutput(std::wstring_view text);

    // Appends to the output pane's log; nothing happens without an installed pane.
    void OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour);

    // The sinks are not owned and stay installed until replaced; each returns the
    // one it replaces. The debug sink starts as StderrDebugSink::FromEnvironment().
    ILogPaneSink* SetLogPaneSink(ILogPaneSink* sink);
    IDebugSink* SetDebugSink(IDebugSink* sink);

    // The application lock; both return the new count.
    std::int32_t Lock() { return lock_.Lock(); }
    std::int32_t Unlock() { return lock_.Unlock(); }
    std::int32_t GetLockCount() const { return lock_.GetCount(); }

private:
    CVXBXRModule();

    // Whether a line of the severity would reach a sink.
    bool Reaches(LogSeverity severity) const
    {
        return debugSink_ != nullptr || (paneSink_ != nullptr && severity > logThreshold_);
    }

    LogSeverity logThreshold_ = LogSeverity::Detail;
    ILogPaneSink* paneSink_ = nullptr;
    IDebugSink* debugSink_ = nullptr;
    ModuleLock lock_;
};
