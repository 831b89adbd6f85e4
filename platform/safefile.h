#pragma once

#include "platform/hresult.h"

#include <cstddef>
#include <string>
#include <string_view>

// Replaces a file so that readers only ever see the old content or the whole new
// one. The bytes go to a temporary file beside the target; every write is
// checked; at Commit the file is flushed, synced, closed and renamed over the
// target. Any failure removes the temporary file, leaves the old file as it was
// and is reported: success is never reported for a partial file. A temporary
// file left by a writer that was killed is removed when the target is next
// opened for writing; one that a live writer holds never is.
namespace vx {

class SafeFileWriter {
public:
    SafeFileWriter() = default;
    // A file still open is discarded: the target keeps its old content.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Starts the new content of the file at path (a file still open is discarded
    // first). A target without the owner write bit is refused with
    // E_ACCESSDENIED, as is a folder; a symbolic link is followed, so the file it
    // points to is the one replaced.
    [[nodiscard]] HRESULT Open(std::wstring_view path);
    bool IsOpen() const { return fd_ >= 0; }

    // Appends bytes. The first failure sticks: every later write returns it.
    [[nodiscard]] HRESULT Write(std::string_view bytes);

    // Makes the written bytes the content of the target, keeping its permission
    // bits and, as far as the system allows, its owner and group. Returns the
    // first failure of any write or of this step; on failure the target is
    // untouched. Afterwards the writer is closed either way.
    [[nodiscard]] HRESULT Commit();

    // Drops what was written; the target keeps its old content.
    void Discard();

    // The first failure and the system's text for it; S_OK and "" when none.
    [[nodiscard]] HRESULT Error() const { return error_; }
    const std::wstring& ErrorText() const { return errorText_; }

private:
    [[nodiscard]] HRESULT InspectTarget();
    [[nodiscard]] HRESULT Fail(int error);
    [[nodiscard]] HRESULT Flush();
    void StartWriteback();
    [[nodiscard]] HRESULT FinishTemporary();
    void ResetState();

    int fd_ = -1;
    std::string target_;     // native path of the file to replace
    std::string temporary_;  // native path of the file being written
    std::wstring path_;      // the path as the caller gave it, for error codes
    bool keepMode_ = false;
    unsigned keptMode_ = 0;
    unsigned keptOwner_ = 0;
    unsigned keptGroup_ = 0;
    std::string buffer_;
    std::size_t written_ = 0;         // bytes handed to the system
    std::size_t writebackStart_ = 0;  // the first of them not yet sent to the disk
    HRESULT error_ = S_OK;
    std::wstring errorText_;
};

// Test hook: while it lives, safe-file writes on this thread succeed for
// allowedBytes bytes in all (the last of them possibly short) and then fail with
// the errno value error, as a full or failing device does.
class ScopedWriteFailure {
public:
    ScopedWriteFailure(int error, std::size_t allowedBytes);
    ~ScopedWriteFailure();
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;
};

} // namespace vx
