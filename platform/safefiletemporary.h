#pragma once

#include <string>

// The temporary files of the safe file writer, named ".NAME.<12 hex digits>.tmp"
// beside their target. A writer holds a lock on its temporary file for as long
// as it writes it; the system drops the lock when the writer's process ends, so
// a temporary file that nobody holds is litter of a writer that was killed.
namespace vx {

// A fresh name for a temporary file of the target (a native path).
std::string SafeFileTemporaryName(const std::string& target);

// Takes the writer's lock on the temporary file just made at fd. False when a
// cleaner took that file for litter first: it is gone or going, and the writer
// makes another. On a file system without locks the file stays unlocked, and
// no cleaner there can take it.
[[nodiscard]] bool HoldSafeFileTemporary(int fd);

// Removes the temporary files of the target whose writers are gone; a file a
// live writer holds, and any file not named as this target's, stays.
void RemoveStaleSafeFileTemporaries(const std::string& target);

} // namespace vx
