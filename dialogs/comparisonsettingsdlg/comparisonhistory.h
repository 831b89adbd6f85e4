#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QSettings;

// The paths the comparison settings dialog remembers, one list per field, in a
// settings group: "NumberOfFiles" and a sub group "0", "1", ... per entry, each
// with its "FilePath"; entry 0 is the path used last. Every value is a text.

inline constexpr std::size_t kComparisonHistoryLength = 10;

struct ComparisonHistory {
    std::vector<std::wstring> paths;
    // The first entry that could not be read, which ended the reading; the
    // entries before it are in paths.
    std::optional<std::size_t> unreadable;
};

// A missing group, and a missing or empty count, give an empty list.
ComparisonHistory ReadComparisonHistory(QSettings& settings, const QString& group);

// The entry OK remembers first, out of the list and the field's text: the
// selected entry while its text is the field's; else the first entry equal to
// the text (case counts, as in file names); else the text, put at the top.
std::size_t ChooseComparisonEntry(std::vector<std::wstring>& paths, std::optional<std::size_t> selected,
                                  std::wstring_view text);

// The entries to write, in their new order: the chosen one first, those above
// it one place down, those below it in place, the first ten of them only.
std::vector<std::wstring> ComparisonHistoryToWrite(const std::vector<std::wstring>& paths, std::size_t chosen);

// Writes the count and the entries and saves them to disk; false when the
// settings could not be saved. Entries beyond the count from a longer list
// stay, unread.
[[nodiscard]] bool WriteComparisonHistory(QSettings& settings, const QString& group,
                                          const std::vector<std::wstring>& paths);
