#pragma once

#include "globalinclude/errordisplay.h"

#include <cstdio>

// The error display of unattended runs (batch compile, automation): it writes
// the error to stderr and returns at once, where a message box would wait for
// a user who is not there. The first line is the newest description; an error
// chain follows, one element per line, indented.
class StderrErrorDisplay final : public IErrorDisplay {
public:
    explicit StderrErrorDisplay(std::FILE* stream = stderr) : stream_(stream) {}

    void Show(std::wstring_view description, WindowHandle owner) override;

private:
    std::FILE* stream_;
};
