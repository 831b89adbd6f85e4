#pragma once

#include "classstore/csitemtype.h"
#include "forms/columnset.h"

#include <span>
#include <string>

// The column titles of a form kind in id order; none for a kind without forms.
std::span<const wchar_t* const> DefaultColumnNames(CSItemType kind);

// Every column of the kind in id order, 100 pixels wide, shown.
CColumnSet DefaultColumnSet(CSItemType kind);

// The name of the kind's settings group: its item-type word and "Columns"
// ("ClassColumns").
std::wstring ColumnKindGroup(CSItemType kind);
