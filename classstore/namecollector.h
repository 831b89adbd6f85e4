#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/sortedstringset.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Adds names to one of the store's name sets while the store combines. The
// definitions repeat a few names many times over, so a text met before in
// exactly this spelling is known to be in the set already and skips the
// set's search without regard to case. The texts met are remembered in a few
// slots picked by length and letters; a text that meets another in its slot
// takes the slot over. The set may only grow meanwhile.
class NameCollector {
public:
    explicit NameCollector(SortedStringSet& names) : names_(names) {}

    // A name joins the set when it is set at all and not there yet in any case.
    void Add(const OwnedString& name)
    {
        if (name.IsNull()) return;
        const std::wstring_view text = name.view();
        if (text.empty()) {
            names_.Add(text);
            return;
        }
        std::wstring& met = met_[SlotOf(text)];
        if (met == text) return;
        names_.Add(text);
        met.assign(text);
    }

private:
    static constexpr std::size_t kSlots = 64;

    static std::size_t SlotOf(std::wstring_view text)
    {
        const auto letter = [&text](std::size_t at) { return static_cast<std::size_t>(text[at]); };
        return (text.size() * 31 + letter(0) * 7 + letter(text.size() / 2) * 3 + letter(text.size() - 1)) % kSlots;
    }

    SortedStringSet& names_;
    std::array<std::wstring, kSlots> met_;
};
