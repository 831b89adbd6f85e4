#pragma once

#include "classstore/itemhandle.h"
#include "forms/treelistdefaultrowsource.h"
#include "objectmodel/omtypes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CCSEnumeration;
class COMOption;
class CTreeItem;
class CVXClassStore;

// The columns of the enumeration form in id order.
enum EnumerationColumn : int {
    kEnumerationName,
    kEnumerationDescription,
    kEnumerationIntegerValue,
    kEnumerationStatus,
    kEnumerationColumnCount
};

// What an edit leaves for the list to do once the editor has closed.
class IEnumerationRowsListener {
public:
    // The row now shows a new option of the editable library, made for a
    // status change of a compiled one: the row goes first in the list.
    virtual void RowReplaced(std::int64_t key) = 0;
    // The option names together are longer than the spreadsheet export takes.
    virtual void OptionNamesTooLong(std::size_t length) = 0;
    // The edit was refused, for the reason given.
    virtual void EditRefused(const std::wstring& reason) = 0;

protected:
    ~IEnumerationRowsListener() = default;
};

// The options of one enumeration as the rows of its form: a flat list whose
// rows carry a key that this source gives each option it shows. Options have
// no id of their own, so a key is checked against the live options of the
// enumeration on every use, and a row whose option went shows nothing.
//
// One predicate, IsCellEditable, decides the editor, the shading, paste and
// cut: Name, Description and Integer Value while the option's library may be
// edited, Status while the enumeration may be edited and the status is
// Enabled or Disabled.
class EnumerationRows final : public TreeListDefaultRowSource {
public:
    explicit EnumerationRows(CVXClassStore& store) : store_(store) {}

    void SetEnumeration(const ItemHandle& enumeration) { enumeration_ = enumeration; }
    void SetListener(IEnumerationRowsListener* listener) { listener_ = listener; }
    // The shown enumeration while it lives.
    CCSEnumeration* Enumeration() const;

    // Forgets every key and keys the effective options, in their order.
    std::vector<std::int64_t> Fill();
    // The live option a row or key names; null for none.
    COMOption* OptionOf(const CTreeItem& row) const;
    COMOption* OptionOfKey(std::int64_t key) const;
    bool NameEquals(const CTreeItem& row, std::wstring_view name) const;
    // Whether the rows show the effective options in their order; a move of
    // the rows alone cannot mend rows out of step with the store.
    bool RowsFollowOptions(const std::vector<std::unique_ptr<CTreeItem>>& rows) const;

    // ---- Rules ----------------------------------------------------------------
    bool IsEnumerationEditable() const;
    bool AreAllDefinitionsWritable() const;
    bool IsCellEditable(const CTreeItem& row, int columnId) const;

    // ---- Commands on the current row (null: none) -------------------------------
    bool CanInsert(const CTreeItem* current, bool after) const;
    // The key of the new, unnamed option; 0 when none was made.
    std::int64_t Insert(const CTreeItem* current, bool after);
    // step -1 up, +1 down, within the option's own definition.
    bool CanMove(const CTreeItem* current, int step) const;
    bool Move(const CTreeItem* current, int step);
    bool CanDelete(const CTreeItem* current) const;
    // Removes the option from its definition and forgets its key; false when
    // nothing was removed.
    bool Delete(const CTreeItem* current);

    // ---- ITreeListRowSource -------------------------------------------------------
    std::wstring CellText(const CTreeItem& row, int columnId) override;
    void SetCellText(CTreeItem& row, int columnId, const std::wstring& text) override;
    bool IsEditable(const CTreeItem& row, int columnId) override { return IsCellEditable(row, columnId); }
    bool IsLive(const CTreeItem& row) override { return OptionOf(row) != nullptr; }
    int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) override;

private:
    std::int64_t KeyFor(COMOption& option);
    std::wstring TextOf(const COMOption& option, int columnId) const;
    bool IsStatusEditable(const COMOption& option) const;
    // Refused, with the reason told, when another shown option has the name.
    bool RefusesName(const COMOption& option, const std::wstring& name);
    // Refused, with the reason told, when the number lies outside 32 bits.
    bool RefusesIntegerValue(const std::wstring& text);
    // The option that holds the new status; null when nothing may change.
    COMOption* ApplyStatus(CTreeItem& row, COMOption& option, OptionStatus status);

    CVXClassStore& store_;
    ItemHandle enumeration_;
    IEnumerationRowsListener* listener_ = nullptr;
    std::map<std::int64_t, COMOption*> options_;
    std::int64_t nextKey_ = 1;
};
