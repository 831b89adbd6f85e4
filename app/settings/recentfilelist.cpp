#include "app/settings/recentfilelist.h"

#include "shell/qstringwide.h"
#include "platform/nocase.h"

#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("38.0/VXBXR/Recent File List");

QString EntryKey(std::size_t index) { return QStringLiteral("File%1").arg(index + 1); }

} // namespace

RecentFileList::RecentFileList(QSettings& settings) : settings_(settings)
{
    settings_.beginGroup(kGroup);
    for (std::size_t i = 0; i < kSize; ++i) {
        const QString file = settings_.value(EntryKey(i)).toString();
        if (!file.isEmpty()) files_.push_back(ToWide(file));
    }
    settings_.endGroup();
}

void RecentFileList::Add(std::wstring_view path)
{
    if (path.empty()) return;
    std::erase_if(files_, [&](const std::wstring& file) { return vx::EqualNoCase(file, path); });
    files_.insert(files_.begin(), std::wstring(path));
    if (files_.size() > kSize) files_.resize(kSize);
    Write();
}

void RecentFileList::Write()
{
    settings_.beginGroup(kGroup);
    for (std::size_t i = 0; i < kSize; ++i) {
        if (i < files_.size()) {
            settings_.setValue(EntryKey(i), ToQString(files_[i]));
        } else {
            settings_.remove(EntryKey(i));
        }
    }
    settings_.endGroup();
    settings_.sync();
}
