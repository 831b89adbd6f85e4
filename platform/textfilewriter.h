#pragma once

#include "platform/hresult.h"
#include "platform/safefile.h"

#include <string>
#include <string_view>

// The text files of the system as its Windows peers write them: UTF-8 with a
// byte-order mark, every line feed stored as carriage return and line feed, and
// only what the caller writes (no line break is added at the end). The file is
// replaced safely (SafeFileWriter): nothing changes on disk before Commit.
namespace vx {

class TextFileWriter {
public:
    // Starts the file and writes the byte-order mark.
    [[nodiscard]] HRESULT Open(std::wstring_view path);
    bool IsOpen() const { return file_.IsOpen(); }

    // Writes the text as UTF-8 (values UTF-8 cannot carry become U+FFFD), each
    // "\n" as "\r\n". The first failure sticks.
    [[nodiscard]] HRESULT Write(std::wstring_view text);

    [[nodiscard]] HRESULT Commit() { return file_.Commit(); }
    void Discard() { file_.Discard(); }

    [[nodiscard]] HRESULT Error() const { return file_.Error(); }
    const std::wstring& ErrorText() const { return file_.ErrorText(); }

private:
    SafeFileWriter file_;
    std::string encoded_;  // room for the encoding of the longest text so far
};

} // namespace vx
