#pragma once

#include "globalinclude/locationobject.h"
#include "globalinclude/textref.h"
#include "globalinclude/usageentry.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The answer to a usage query, in the order found. The items' usage queries
// fill it; the output pane shows it.
class CUsageInfo {
public:
    // As a kind argument: take the kind of the location.
    static constexpr std::int32_t kKindOfLocation = -1;

    void AddUsage(const CLocationObject& location, TextRef name, TextRef text, std::int32_t kind = kKindOfLocation);

    // Empties the list; the title stays.
    void RemoveAll() { entries_.clear(); }

    std::size_t GetCount() const { return entries_.size(); }
    const CUsageEntry& GetAt(std::size_t index) const { return entries_.at(index); }
    std::span<const CUsageEntry> GetEntries() const { return entries_; }

    const std::wstring& GetTitle() const { return title_; }
    void SetTitle(TextRef title) { title_ = title.view(); }

private:
    std::vector<CUsageEntry> entries_;
    std::wstring title_;
};
