/*
 * Keeps a short list of paths in memory and mirrors it to numbered settings keys. The constructor
 * loads it; Add and Remove change the copy in memory and then call Write, which goes over the
 * whole set of keys. The settings object is shared with the caller, so each beginGroup needs its
 * endGroup, or later keys would land in the wrong group.
 */
#include "app/settings/recentfilelist.h"

#include "shell/qstringwide.h"
#include "platform/filepath.h"
#include "platform/nocase.h"
#include "platform/utf8.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

const QString kGroup = QStringLiteral("38.0/VXBXR/Recent File List");

QString EntryKey(std::size_t index) { return QStringLiteral("File%1").arg(index + 1); }

// The path from the root folder, without "." or ".." and with its symbolic
// links resolved as far as they exist; as given when the system cannot say.
std::wstring CanonicalPath(std::wstring_view path)
{
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(vx::ToNativePath(path), failed);
    if (failed) return std::wstring(path);
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, failed);
    return vx::Utf8ToWide((failed ? absolute : canonical).string());
}

} // namespace

RecentFileList::RecentFileList(QSettings& settings) : settings_(settings)
{
    settings_.beginGroup(kGroup);
    for (std::size_t i = 0; i < kSize; ++i) {
        const QString file = settings_.value(EntryKey(i)).toString();
        // Gaps close up: with File1 missing, File2 becomes the first entry.
        if (!file.isEmpty()) files_.push_back(ToWide(file));
    }
    settings_.endGroup();
}

void RecentFileList::Add(std::wstring_view path)
{
    if (path.empty()) return;
    const std::wstring canonical = CanonicalPath(path);
    std::erase_if(files_, [&](const std::wstring& file) { return vx::EqualNoCase(file, canonical); });
    files_.insert(files_.begin(), canonical);
    // A new path on a full list makes five entries: a, b, c, d plus e becomes e, a, b, c.
    if (files_.size() > kSize) files_.resize(kSize);
    Write();
}

void RecentFileList::Remove(std::wstring_view path)
{
    // The path is compared as given, without CanonicalPath, so a relative spelling misses its
    // absolute entry.
    if (std::erase_if(files_, [&](const std::wstring& file) { return vx::EqualNoCase(file, path); }) > 0) Write();
}

void RecentFileList::Write()
{
    settings_.beginGroup(kGroup);
    for (std::size_t i = 0; i < kSize; ++i) {
        if (i < files_.size()) {
            settings_.setValue(EntryKey(i), ToQString(files_[i]));
        } else {
            // Clears the slots past the end, so that an entry dropped by Remove does not return at
            // the next load.
            settings_.remove(EntryKey(i));
        }
    }
    settings_.endGroup();
    settings_.sync();
}
