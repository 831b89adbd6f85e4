#pragma once

#include "globalinclude/debugsink.h"

#include <cstdio>

// The debug output of a running program: UTF-8 on stderr (or on the stream given).
class StderrDebugSink final : public IDebugSink {
public:
    explicit StderrDebugSink(std::FILE* stream = stderr) : stream_(stream) {}

    void Write(std::wstring_view text) override;

    // The sink the program starts with: this one on stderr when the environment
    // has VXBXR_DEBUG=1, else none.
    static IDebugSink* FromEnvironment();

private:
    std::FILE* stream_;
};
