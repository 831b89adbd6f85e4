#pragma once

#include "search/replace/foundrow.h"
#include "search/replace/replaceproperty.h"

#include "classstore/editresult.h"
#include "globalinclude/findentry.h"

#include <span>
#include <string_view>

class CVXClassStore;

// Logged for a row whose setter refused the value: the row's text, the item it
// lies in, and the reason.
inline constexpr wchar_t kReplacementRefused[] = L"Unable to change %ls in %ls: %ls\n";

// Writes the value into the row's property through the store's setters, which
// mark the libraries changed and warn about read-only files. Unchanged, with
// nothing written, for a value equal to the current one, for a row the store
// no longer has, for a property the item does not have and for a row that may
// not be changed. Refused, with the reason on the thread, when a setter refuses.
EditResult ApplyReplacement(CVXClassStore& store, const CFindEntry& entry, ReplaceProperty property,
                            std::wstring_view value);

// Every row with a pending value, in list order. A refused row is logged as a
// warning with its reason, and the rows after it are still written.
void ApplyPendingValues(CVXClassStore& store, std::span<const FoundRow> rows, ReplaceProperty property);
