#pragma once

#include "app/headless/stderrlogpanesink.h"
#include "globalinclude/logpanesink.h"

#include <cstdio>

// The log of an automation server. The window's Output pane takes every line,
// shown or not, so that a client that makes the window visible later finds
// the log of what it did there; the lines that went wrong also go to the
// stream, where whoever runs the server reads them.
class CServerLogPane final : public ILogPaneSink {
public:
    // The window's pane is not owned and outlives this.
    explicit CServerLogPane(ILogPaneSink& window, std::FILE* stream = stderr) : window_(window), stream_(stream) {}

    void OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour) override;

private:
    ILogPaneSink& window_;
    CStderrLogPaneSink stream_;
};
