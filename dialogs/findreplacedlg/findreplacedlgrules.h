#pragma once

#include "dialogs/findreplacedlg/findreplacedlgstate.h"
#include "search/replace/foundrow.h"
#include "search/searchpump.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CVXClassStore;

// One row as the found list shows it, with the row it stands for.
struct FoundListRow {
    std::size_t row = 0;
    std::int32_t kind = 0;
    std::wstring type;
    std::wstring name;
    std::wstring in;
    // The pending value when there is one, else the current value.
    std::wstring value;
    // What the Value column sorts by.
    std::wstring currentValue;
};

// What the Find and Replace dialog does, without widgets: Find lists the
// attributes and options of the root library and its includes whose property
// matches; Replace and Replace All give rows pending values; OK writes them.
// Nothing in the store changes before WritePendingValues.
class FindReplaceDlgRules {
public:
    // The store and the state must outlive the rules.
    FindReplaceDlgRules(CVXClassStore& store, FindReplaceDlgState& state);

    // Searches with the state's property and flags, stepping the pump before
    // each attribute. An invalid expression raises VXComException before the
    // rows change. A search cancelled from the pump lists the rows it found
    // before it stopped. The find text goes into the find history.
    void Find(const std::wstring& findText, SearchPump pump = SearchPump());
    // Replace in the rows given (Replace) or in every row (Replace All), with
    // the state's flags as they stand now, stepping the pump before each row;
    // once cancelled, the rows not reached keep their state. The replace text
    // goes into the replace history. False, changing nothing, when the
    // replace text holds a character a library file cannot hold; the reason
    // naming it is on the thread.
    bool Replace(std::span<const std::size_t> rows, const std::wstring& findText, const std::wstring& replaceText,
                 SearchPump pump = SearchPump());
    bool ReplaceAll(const std::wstring& findText, const std::wstring& replaceText, SearchPump pump = SearchPump());
    // Stops the running Find, Replace or Replace All before its next
    // attribute or row; false, doing nothing, when none runs.
    bool Cancel();
    // Drops the rows and their pending values.
    void Remove(std::span<const std::size_t> rows);
    // Writes every pending value, the rows in the order given.
    void WritePendingValues(std::span<const std::size_t> order);

    bool HasPendingValue() const;
    const std::vector<FoundRow>& Rows() const { return rows_; }
    std::vector<FoundListRow> ListRows() const;

private:
    CVXClassStore& store_;
    FindReplaceDlgState& state_;
    std::vector<FoundRow> rows_;
    // The cancel flag of the running Find or Replace; null when none runs.
    bool* runningCancel_ = nullptr;
    // The property of the last Find, which the rows show and Replace changes.
    ReplaceProperty listed_ = ReplaceProperty::Name;
};
