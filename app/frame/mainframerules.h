#pragma once

#include "shell/formview.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The main window's rules that need no window.

inline constexpr char kMainFrameTitle[] = "Tolvik Ferrano V12 - tolvikHUB - BXR";

// The last line of a construct check: the errors, and either the other lines
// as warnings or a word that warnings were left out.
std::wstring CheckSummaryText(std::int32_t errors, std::size_t entries, bool showWarnings);
// The last line of a usage query, over the usages it found.
std::wstring UsageSummaryText(std::size_t usages);

// The status bar label that a pane id writes: 0 for id 0, 1 for id 123; none
// for any other id.
std::optional<int> StatusLabelIndex(std::int32_t paneId);
// What pane 123 shows while no view has anything to say there.
inline constexpr wchar_t kIdleViewStatus[] = L"  ";

// The window title: the open library's file name before the program's title;
// the program's title alone with no library open.
std::wstring MainFrameTitle(std::wstring_view documentTitle);
// The window title while an item view is maximised in front: its caption in
// brackets after the title; the title alone without a caption.
std::wstring MaximisedFrameTitle(std::wstring_view title, std::wstring_view frameCaption);

// The kinds whose property dialog ShowItemProperties runs: those with an
// item dialog and no form. A library's sheet opens through
// ShowPropertiesDialog alone.
bool IsItemPropertiesDialogKind(std::int32_t kind);
// The kinds whose form view ShowItemProperties opens, for the item or the
// owner of the attribute or option.
bool IsFormViewKind(std::int32_t kind);
// That form; none for other kinds.
FormView FormViewOf(std::int32_t kind);
// The kinds whose property dialog ShowPropertiesDialog runs.
bool IsPropertiesDialogKind(std::int32_t kind);
