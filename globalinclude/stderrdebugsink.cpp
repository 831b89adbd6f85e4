/*
 * Writes debug text to a stream and decides from the environment whether debug output is on.
 */
#include "globalinclude/stderrdebugsink.h"

#include "globalinclude/utf8output.h"

#include <cstdlib>
#include <cstring>

void StderrDebugSink::Write(std::wstring_view text)
{
    vx::WriteUtf8(stream_, text);
}

IDebugSink* StderrDebugSink::FromEnvironment()
{
    // Static, so the returned pointer outlives the call; callers must not delete it.
    static StderrDebugSink onStderr;
    const char* value = std::getenv("VXBXR_DEBUG");
    return value != nullptr && std::strcmp(value, "1") == 0 ? &onStderr : nullptr;
}
