#pragma once

#include "classstore/itemhandle.h"
#include "shell/iuidialogs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CVXClassStore;

// One row of the item chooser: the text it shows and the item it stands for
// (a null handle for the caller's own texts). A handle, as the store may lose
// the item while the chooser is open.
struct ChooseItemRow {
    std::wstring text;
    ItemHandle item;
};

// Every item of the kind, in the order the chooser shows them: the classes,
// the enumerations, or the class views that are not a node's hidden view.
std::vector<ChooseItemRow> ItemRowsOfKind(const CVXClassStore& store, ChooseItemKind kind);
// The caller's texts, in the order the chooser shows them.
std::vector<ChooseItemRow> TextRows(const std::vector<std::wstring>& texts);

// Sorted by text without regard to case, rows of equal texts in their order.
void SortChooseItemRows(std::vector<ChooseItemRow>& rows);

// The first row whose text equals the preset without regard to case; none for
// an empty preset or when no row has it.
std::optional<std::size_t> PresetRow(const std::vector<ChooseItemRow>& rows, std::wstring_view preset);
