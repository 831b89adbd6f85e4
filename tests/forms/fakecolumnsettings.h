/*
 * Keeps column settings for tests in one ordered map, so reads, writes and removals act on it at
 * once and a commit does nothing but raise a counter. Because a written value can be read back
 * before any commit, a test that cares about saving has to check commits as well as values.
 */
#pragma once

#include "forms/icolumnsettings.h"

#include <map>
#include <string>
#include <tuple>

namespace vxtest {

// Column layouts kept in memory, keyed by kind group, column and value name.
// A kind group exists while any value lies below it.
class FakeColumnSettings final : public IColumnSettings {
public:
    using Key = std::tuple<std::wstring, std::wstring, std::wstring>;

    bool HasKindGroup(std::wstring_view kindGroup) const override
    {
        // A search through all entries, since the group is only the first part of the key and find
        // needs the whole triple.
        for (const auto& [key, text] : values) {
            if (std::get<0>(key) == kindGroup) return true;
        }
        return false;
    }
    std::optional<std::wstring> ReadValue(std::wstring_view kindGroup, std::wstring_view column,
                                          std::wstring_view name) const override
    {
        // A value stored as empty text is still found; only an absent key gives nullopt.
        const auto found = values.find(Key{kindGroup, column, name});
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void WriteValue(std::wstring_view kindGroup, std::wstring_view column, std::wstring_view name,
                    std::wstring_view text) override
    {
        values[Key{kindGroup, column, name}] = text;
    }
    void RemoveKindGroup(std::wstring_view kindGroup) override
    {
        // With its last value gone the group itself is gone, so HasKindGroup then answers false.
        std::erase_if(values, [&](const auto& value) { return std::get<0>(value.first) == kindGroup; });
    }
    void Commit() override { ++commits; }

    // Stores the three values of one column.
    void Column(const std::wstring& group, const std::wstring& column, const std::wstring& insert,
                const std::wstring& width, const std::wstring& position)
    {
        WriteValue(group, column, L"Insert", insert);
        WriteValue(group, column, L"Width", width);
        WriteValue(group, column, L"PosOrder", position);
    }

    std::map<Key, std::wstring> values;
    int commits = 0;
};

} // namespace vxtest
