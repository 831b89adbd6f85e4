/*
 * Reads, reorders and writes the remembered paths of one dialog field. On OK,
 * ChooseComparisonEntry picks the index to put first, ComparisonHistoryToWrite moves that entry up
 * and cuts the list, and WriteComparisonHistory stores the result. The index is valid only for the
 * list as ChooseComparisonEntry left it, since a new path shifts the others down.
 */
#include "dialogs/comparisonsettingsdlg/comparisonhistory.h"

#include "shell/qstringwide.h"

#include <QMetaType>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

QString HistoryCountKey(const QString& group) { return group + QStringLiteral("/NumberOfFiles"); }

QString HistoryPathKey(const QString& group, std::size_t index)
{
    return group + QStringLiteral("/%1/FilePath").arg(index);
}

// The count is a decimal text; anything that is not a count reads as none.
std::size_t ReadHistoryCount(QSettings& settings, const QString& group)
{
    bool isNumber = false;
    const int count = settings.value(HistoryCountKey(group)).toString().trimmed().toInt(&isNumber);
    return isNumber && count > 0 ? static_cast<std::size_t>(count) : 0;
}

} // namespace

ComparisonHistory ReadComparisonHistory(QSettings& settings, const QString& group)
{
    ComparisonHistory history;
    const std::size_t count = ReadHistoryCount(settings, group);
    for (std::size_t index = 0; index < count; ++index) {
        const QVariant path = settings.value(HistoryPathKey(group, index));
        // With a count of 3 and entry 1 missing, paths holds entry 0 and unreadable is 1; entry 2
        // is not tried.
        if (path.typeId() != QMetaType::QString) {
            history.unreadable = index;
            break;
        }
        history.paths.push_back(ToWide(path.toString()));
    }
    return history;
}

std::size_t ChooseComparisonEntry(std::vector<std::wstring>& paths, std::optional<std::size_t> selected,
                                  std::wstring_view text)
{
    // The selected row wins over an equal one above it: with the same path at 0 and 2 and row 2
    // selected, the result is 2.
    if (selected && *selected < paths.size() && paths[*selected] == text) return *selected;
    const auto equal = std::find(paths.begin(), paths.end(), text);
    if (equal != paths.end()) return static_cast<std::size_t>(std::distance(paths.begin(), equal));
    paths.insert(paths.begin(), std::wstring(text));
    return 0;
}

std::vector<std::wstring> ComparisonHistoryToWrite(const std::vector<std::wstring>& paths, std::size_t chosen)
{
    std::vector<std::wstring> ordered(paths);
    if (chosen < ordered.size()) {
        const auto entry = ordered.begin() + static_cast<std::ptrdiff_t>(chosen);
        // With A, B, C, D and chosen 2 this gives C, A, B, D. The cut comes afterwards, so a
        // chosen entry beyond the limit is kept.
        std::rotate(ordered.begin(), entry, entry + 1);
    }
    if (ordered.size() > kComparisonHistoryLength) ordered.resize(kComparisonHistoryLength);
    return ordered;
}

bool WriteComparisonHistory(QSettings& settings, const QString& group, const std::vector<std::wstring>& paths)
{
    settings.setValue(HistoryCountKey(group), QString::number(paths.size()));
    for (std::size_t index = 0; index < paths.size(); ++index) {
        settings.setValue(HistoryPathKey(group, index), ToQString(paths[index]));
    }
    // setValue may change only the copy in memory; sync writes it out, so the status is asked
    // after it.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
