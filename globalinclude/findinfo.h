#pragma once

#include "globalinclude/findentry.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/textref.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What a find turned up, in the order found. The find dialogs fill it; the
// output pane shows it.
class CFindInfo {
public:
    // As a kind argument: take the kind of the location.
    static constexpr std::int32_t kKindOfLocation = -1;

    void AddFound(const CLocationObject& location, TextRef name, TextRef text, std::int32_t kind = kKindOfLocation);

    // Empties the list; the title stays.
    void RemoveAll() { entries_.clear(); }

    std::size_t GetCount() const { return entries_.size(); }
    const CFindEntry& GetAt(std::size_t index) const { return entries_.at(index); }
    std::span<const CFindEntry> GetEntries() const { return entries_; }

    const std::wstring& GetTitle() const { return title_; }
    void SetTitle(TextRef title) { title_ = title.view(); }

private:
    std::vector<CFindEntry> entries_;
    std::wstring title_;
};
