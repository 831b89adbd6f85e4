#pragma once

#include "shell/iuidialogs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCSBase;
class CVXClassStore;

// One row of the item chooser: the text it shows and the item it stands for
// (null for the caller's own texts).
struct ChooseItemRow {
    std::wstring text;
    const CCSBase* item = nullptr;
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
