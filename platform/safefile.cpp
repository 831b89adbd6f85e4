#include "platform/safefile.h"

#include "platform/errnohresult.h"
#include "platform/filepath.h"
#include "platform/readonly.h"
#include "platform/safefiletemporary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace vx {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::size_t kWritebackStep = 8 * 1024 * 1024;
constexpr int kTemporaryAttempts = 100;

struct WriteFailureHook {
    bool active = false;
    int error = 0;
    std::size_t allowed = 0;
};
thread_local WriteFailureHook tHook;

// write(2), or its failure as the test hook prescribes.
ssize_t WriteSome(int fd, const char* data, std::size_t size)
{
    if (!tHook.active) return ::write(fd, data, size);
    if (tHook.allowed == 0) {
        errno = tHook.error;
        return -1;
    }
    const ssize_t written = ::write(fd, data, std::min(size, tHook.allowed));
    if (written > 0) tHook.allowed -= static_cast<std::size_t>(written);
    return written;
}

// The file a symbolic link points to; the path itself otherwise, also for a
// dangling link, which the new file then replaces.
std::string ResolveTarget(const std::string& native)
{
    struct stat info {};
    if (::lstat(native.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return native;
    char resolved[PATH_MAX];
    return ::realpath(native.c_str(), resolved) != nullptr ? std::string(resolved) : native;
}

std::string FolderOf(const std::string& native)
{
    const std::size_t slash = native.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : native.substr(0, slash);
}

// Hands the new file to the old one's owner and group. Only root may give it to
// another user; anyone may give it to a group of their own. Neither refusal is
// a failure: the file then belongs to its writer, as any new file would.
void KeepOwner(int fd, uid_t owner, gid_t group)
{
    if (::fchown(fd, owner, group) == 0) return;
    static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), group));
}

// Makes the data durable in its folder too; a file system that cannot sync a
// folder still holds the complete, renamed file, so its failure is not reported.
void SyncFolder(const std::string& folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

} // namespace

SafeFileWriter::~SafeFileWriter()
{
    Discard();
}

HRESULT SafeFileWriter::Open(std::wstring_view path)
{
    Discard();
    error_ = S_OK;
    errorText_.clear();
    path_ = path;
    target_ = ResolveTarget(ToNativePath(path));
    const HRESULT hr = InspectTarget();
    if (Failed(hr)) return hr;
    // Until Commit gives it the old file's bits, a replacement is the owner's
    // alone: the old file may be one that others must not read.
    const mode_t mode = keepMode_ ? 0600 : 0666;
    RemoveStaleSafeFileTemporaries(target_);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary_ = SafeFileTemporaryName(target_);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            if (HoldSafeFileTemporary(fd_)) return S_OK;
            ::close(std::exchange(fd_, -1));  // another writer took it for litter
            errno = EEXIST;
        } else if (errno != EEXIST) {
            break;
        }
    }
    const int error = errno;
    temporary_.clear();
    return Fail(error);
}

// Refuses what Windows would not open for writing, and notes the permission bits
// that the new file takes over. A missing target is fine; a missing folder is
// reported when the temporary file cannot be made there.
HRESULT SafeFileWriter::InspectTarget()
{
    struct stat info {};
    if (::stat(target_.c_str(), &info) != 0) return errno == ENOENT ? S_OK : Fail(errno);
    if (S_ISDIR(info.st_mode)) return Fail(EISDIR);
    if (IsReadOnlyMode(info.st_mode)) return Fail(EACCES);
    keepMode_ = true;
    keptMode_ = info.st_mode & 07777;
    keptOwner_ = info.st_uid;
    keptGroup_ = info.st_gid;
    return S_OK;
}

HRESULT SafeFileWriter::Write(std::string_view bytes)
{
    if (Failed(error_)) return error_;
    if (fd_ < 0) return Fail(EBADF);
    buffer_.append(bytes);
    return buffer_.size() >= kBufferSize ? Flush() : S_OK;
}

HRESULT SafeFileWriter::Commit()
{
    if (fd_ < 0) return Failed(error_) ? error_ : Fail(EBADF);
    const HRESULT hr = FinishTemporary();
    if (Failed(hr)) {
        Discard();
        return hr;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const HRESULT failure = Fail(errno);
        Discard();
        return failure;
    }
    SyncFolder(FolderOf(target_));
    ResetState();
    return S_OK;
}

void SafeFileWriter::Discard()
{
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    ResetState();
}

HRESULT SafeFileWriter::Fail(int error)
{
    if (Succeeded(error_)) {
        const ErrnoFailure failure = DescribeErrno(error, path_);
        error_ = failure.hr;
        errorText_ = failure.text;
    }
    return error_;
}

HRESULT SafeFileWriter::Flush()
{
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t written = WriteSome(fd_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Fail(errno);
        if (written == 0) return Fail(EIO);  // no progress and no reason: never count it as written
        done += static_cast<std::size_t>(written);
    }
    written_ += buffer_.size();
    buffer_.clear();
    StartWriteback();
    return S_OK;
}

// Has the system start putting each further step of the file on disk while the
// rest is still being written, so that the sync at Commit waits for little more
// than the last step. Only a start: the sync reports any failure of the disk.
void SafeFileWriter::StartWriteback()
{
    if (written_ - writebackStart_ < kWritebackStep) return;
    static_cast<void>(::sync_file_range(fd_, static_cast<off_t>(writebackStart_),
                                        static_cast<off_t>(written_ - writebackStart_), SYNC_FILE_RANGE_WRITE));
    writebackStart_ = written_;
}

// Everything that must succeed before the rename: the earlier writes, the last
// buffer, the permission bits of the old file, the sync and the close. The owner
// goes first, since a change of owner clears the set-user and set-group bits.
HRESULT SafeFileWriter::FinishTemporary()
{
    if (Failed(error_) || Failed(Flush())) return error_;
    if (keepMode_) KeepOwner(fd_, keptOwner_, keptGroup_);
    if (keepMode_ && ::fchmod(fd_, keptMode_) != 0) return Fail(errno);
    if (::fsync(fd_) != 0) return Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail(errno);
    return S_OK;
}

void SafeFileWriter::ResetState()
{
    fd_ = -1;
    temporary_.clear();
    keepMode_ = false;
    keptMode_ = 0;
    keptOwner_ = 0;
    keptGroup_ = 0;
    buffer_.clear();
    written_ = 0;
    writebackStart_ = 0;
}

ScopedWriteFailure::ScopedWriteFailure(int error, std::size_t allowedBytes)
{
    tHook = {true, error, allowedBytes};
}

ScopedWriteFailure::~ScopedWriteFailure()
{
    tHook = {};
}

} // namespace vx
