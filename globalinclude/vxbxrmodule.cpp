/*
 * Routes log lines to two optional sinks, the debug output and the output pane, and picks how a
 * line looks in the pane. LogText offers a line to the debug sink whatever its severity, but to
 * the pane only above the threshold. Both sinks are borrowed pointers kept in the single module
 * object.
 */
#include "globalinclude/vxbxrmodule.h"

#include "globalinclude/stderrdebugsink.h"

#include <utility>

namespace {

struct LogStyle {
    Rgb colour;
    bool bringToFront;
};

LogStyle StyleForSeverity(LogSeverity severity)
{
    switch (severity) {
    case LogSeverity::Trace:
    case LogSeverity::Detail:
        return {kRgbGrey, false};
    case LogSeverity::Warning:
        return {kRgbRed, true};
    default:
        return {kRgbBlack, false};
    }
}

} // namespace

CVXBXRModule& CVXBXRModule::Instance()
{
    static CVXBXRModule module;
    return module;
}

CVXBXRModule::CVXBXRModule() : debugSink_(StderrDebugSink::FromEnvironment()) {}

void CVXBXRModule::LogText(LogSeverity severity, std::wstring_view text)
{
    WriteDebugOutput(text);
    // Strictly greater: with the threshold at Detail, a Detail line stays out of the pane and
    // Progress appears.
    if (severity > logThreshold_) {
        const LogStyle style = StyleForSeverity(severity);
        OutputColoredText(text, style.bringToFront, style.colour);
    }
}

void CVXBXRModule::WriteDebugOutput(std::wstring_view text)
{
    if (debugSink_ != nullptr) debugSink_->Write(text);
}

void CVXBXRModule::OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour)
{
    if (paneSink_ != nullptr) paneSink_->OutputColoredText(text, bringToFront, colour);
}

ILogPaneSink* CVXBXRModule::SetLogPaneSink(ILogPaneSink* sink)
{
    return std::exchange(paneSink_, sink);
}

IDebugSink* CVXBXRModule::SetDebugSink(IDebugSink* sink)
{
    return std::exchange(debugSink_, sink);
}
