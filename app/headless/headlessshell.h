#pragma once

#include "app/headless/stderrlogpanesink.h"
#include "globalinclude/headlessuserprompt.h"
#include "globalinclude/stderrerrordisplay.h"

#include <cstdio>

class IErrorDisplay;
class ILogPaneSink;
class IUserPrompt;

// The shell of a run without a display: errors, notices and red log lines go
// to the stream, and every question takes its default answer, so nothing ever
// waits for a user. Installed for its lifetime; what it replaced comes back
// when it goes.
class CHeadlessShell {
public:
    explicit CHeadlessShell(std::FILE* stream = stderr);
    ~CHeadlessShell();
    CHeadlessShell(const CHeadlessShell&) = delete;
    CHeadlessShell& operator=(const CHeadlessShell&) = delete;

private:
    StderrErrorDisplay errorDisplay_;
    HeadlessUserPrompt userPrompt_;
    CStderrLogPaneSink logPane_;
    IErrorDisplay* previousDisplay_;
    IUserPrompt* previousPrompt_;
    ILogPaneSink* previousLogPane_;
};
