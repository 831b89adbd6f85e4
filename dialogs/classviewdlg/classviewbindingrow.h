#pragma once

#include <array>
#include <cstddef>
#include <string>

class CCSClassViewBinding;

// The switch columns of the class view dialog's bindings list, after the
// composite view's name.
enum class BindingSwitch : std::size_t { Read = 0, Write = 1, MultiMap = 2 };

inline constexpr wchar_t kBindingYes[] = L"Yes";
inline constexpr wchar_t kBindingNo[] = L"No";

// One binding of the view as the dialog lists it: the switch texts as shown
// now and as the dialog opened, so that OK writes only the switches changed.
struct ClassViewBindingRow {
    std::wstring compositeName;
    std::array<std::wstring, 3> cells;
    std::array<std::wstring, 3> opening;

    // The row of the binding's primary definition; empty texts without one.
    static ClassViewBindingRow Of(const CCSClassViewBinding& binding);

    std::wstring& Cell(BindingSwitch column) { return cells[static_cast<std::size_t>(column)]; }
    const std::wstring& Cell(BindingSwitch column) const { return cells[static_cast<std::size_t>(column)]; }
    // "No" becomes "Yes", anything else "No".
    void Toggle(BindingSwitch column);
    void Set(BindingSwitch column, bool on) { Cell(column) = on ? kBindingYes : kBindingNo; }
    bool IsOn(BindingSwitch column) const { return Cell(column) == kBindingYes; }
    // The text differs from the opening one without regard to case.
    bool Changed(BindingSwitch column) const;
};
