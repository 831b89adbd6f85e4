#pragma once

#include <QSettings>

#include <string>
#include <string_view>
#include <vector>

// The most recently opened libraries, newest first, kept in the settings under
// "38.0/VXBXR/Recent File List" as File1 to File4.
class RecentFileList {
public:
    static constexpr std::size_t kSize = 4;

    // Reads the list; the settings must outlive it.
    explicit RecentFileList(QSettings& settings);

    // Puts the path first, as its canonical absolute path, so that it opens
    // from any working folder; the same path in another case moves up rather
    // than being listed twice. The settings are written at once.
    void Add(std::wstring_view path);
    // Takes the entry of the path (in any case) out of the list and the
    // settings.
    void Remove(std::wstring_view path);
    const std::vector<std::wstring>& GetFiles() const { return files_; }

private:
    void Write();

    QSettings& settings_;
    std::vector<std::wstring> files_;
};
