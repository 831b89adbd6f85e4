#pragma once

#include "globalinclude/ownedstringarray.h"

#include <array>
#include <cstddef>

// The check boxes of the Find dialog in the order they are remembered.
enum class FindDlgFlag : std::size_t {
    WholeWord,
    RegularExpression,
    Name,
    DisplayName,
    Description,
    Category,
    EnumerationOptions,
    Classes,
    ClassViews,
    CompositeViews,
    Enumerations,
    Count,
};

using FindDlgFlags = std::array<bool, static_cast<std::size_t>(FindDlgFlag::Count)>;

// Names on, every kind on, the rest off.
inline constexpr FindDlgFlags kFindDlgStartFlags = {false, false, true, false, false, false, false,
                                                    true,  true,  true, true};

inline bool IsSet(const FindDlgFlags& flags, FindDlgFlag flag) { return flags[static_cast<std::size_t>(flag)]; }

// What the Find dialog keeps from one opening to the next while the program
// runs: the find texts, newest first, and the check boxes. Nothing of it is
// written anywhere.
struct FindDlgState {
    OwnedStringArray history;
    FindDlgFlags flags = kFindDlgStartFlags;
};

// The one the program's Find command opens the dialog with.
FindDlgState& RememberedFindDlgState();
