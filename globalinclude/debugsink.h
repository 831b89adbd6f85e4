#pragma once

#include <string_view>

// Where every log line goes besides the output pane: the developer's view of
// the program. Never stdout, which carries the automation protocol.
class IDebugSink {
public:
    virtual void Write(std::wstring_view text) = 0;

protected:
    ~IDebugSink() = default;
};
