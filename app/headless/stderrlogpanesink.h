#pragma once

#include "globalinclude/logpanesink.h"

#include <cstdio>

// The log tab of a run without a window: the lines the pane would show in red
// (warnings and errors) go to stderr, progress and detail lines are dropped so
// that a script sees only what went wrong.
class CStderrLogPaneSink final : public ILogPaneSink {
public:
    explicit CStderrLogPaneSink(std::FILE* stream = stderr) : stream_(stream) {}

    void OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour) override;

private:
    std::FILE* stream_;
};
