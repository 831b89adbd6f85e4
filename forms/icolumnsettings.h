#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the column layouts are stored: below the layouts' root, one group per
// form kind ("ClassColumns"), in it one group per column named by the column's
// title, holding the texts "Insert", "Width" and "PosOrder". Every failure is
// silent: a layout that cannot be read or written leaves the defaults.
class IColumnSettings {
public:
    virtual ~IColumnSettings() = default;

    // Whether the kind's group exists at all.
    virtual bool HasKindGroup(std::wstring_view kindGroup) const = 0;
    // The text of one value; nothing when it is missing or holds no text.
    virtual std::optional<std::wstring> ReadValue(std::wstring_view kindGroup, std::wstring_view column,
                                                  std::wstring_view name) const = 0;
    // Creates the groups as needed; a value that cannot be written is skipped.
    virtual void WriteValue(std::wstring_view kindGroup, std::wstring_view column, std::wstring_view name,
                            std::wstring_view text) = 0;
    // Removes the kind's group with everything in it.
    virtual void RemoveKindGroup(std::wstring_view kindGroup) = 0;
    // Makes what was written or removed durable before the caller goes on.
    virtual void Commit() = 0;
};
