#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omenumeration.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CVXClassStore;

// The merged enumeration: every COMEnumeration definition of one name.
class CCSEnumeration final : public CCSItemT<CCSEnumeration, COMEnumeration> {
public:
    explicit CCSEnumeration(CVXClassStore* store) : CCSItemT(store), store_(store) {}

    CSItemType GetType() const override { return ItemEnumeration; }
    CVXClassStore* GetClassStore() const { return store_; }

    // Appends the effective options: the definitions from the last to the
    // first, each with its options in order. An option of a compiled library is
    // left out when one of its name is there already; the options of other
    // libraries are all taken. The options stay owned by their definitions.
    void GetOptions(std::vector<COMOption*>& out) const;

    // Every option of every definition, nothing left out, in the order of the
    // effective options: the order the option edits walk.
    void GetOptionsInListOrder(std::vector<COMOption*>& out) const;
    // The option names of every definition, same names included, joined by one
    // separator each, in UTF-16 units as the spreadsheet export counts them.
    std::size_t GetOptionsTextLength() const;

    // A new enabled option at the end of the editable definition (made when
    // needed), valued one above the largest value of any option and never
    // below 0. Null, with nothing changed, when no definition can take it.
    COMOption* AddOption(const wchar_t* name);
    // Inserting before or after the anchor: the new option goes right after
    // the option before the place in list order, into that option's
    // definition, or first into the editable definition when no option comes
    // before it. Refused after no anchor, for an anchor that is not an option
    // of the enumeration, and when the library that would take it may not be
    // edited.
    bool CanInsertOption(const COMOption* anchor, bool after) const;
    // The new option (value 0, enabled), or null with nothing changed.
    COMOption* InsertOption(const COMOption* anchor, bool after, const wchar_t* name);
    // An option swaps with its neighbour in list order, only within its own
    // definition and never in a library that may not be edited.
    bool CanMoveOptionUp(const COMOption* option) const;
    bool CanMoveOptionDown(const COMOption* option) const;
    bool MoveOptionUp(const COMOption* option);
    bool MoveOptionDown(const COMOption* option);

    // Copies the texts, custom properties, flags and effective options onto the
    // target, a new enumeration.
    void CopyTo(CCSEnumeration& target) const;
    // Appends the effective options (name, value, description, status) to the
    // target's editable definition.
    void AppendOptionsTo(CCSEnumeration& target) const;
    static void CopyProperties(const CCSEnumeration& source, CCSEnumeration& target);

    // Deletes the definition of the library, or the whole enumeration when that
    // is its primary or only one, or when no library is given; the store
    // combines again quietly. True when the whole enumeration went.
    bool Delete(const COMVXClassLibrary* library);
    // Moves the definition of the source library, its options with it, to the
    // target; nothing without one there.
    void MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target);
    // Renames the enumeration and every definition, re-files it and corrects the
    // attributes of classes, class views and composite views that name it.
    // Unchanged for exactly the same name; refused, with nothing changed, for
    // an empty name or one another enumeration has.
    EditResult SetName(const wchar_t* newName);
    // The attributes of classes, class views and composite views that name the
    // enumeration, in this order.
    void FindUsages(class CUsageInfo& usages) const;

    // An empty extension of the primary at the end of the library's enumerations.
    COMEnumeration* CreateExtension(const COMEnumeration& primary, COMVXClassLibrary& target);
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CompileXML(class CheckedXMLWriter& writer) const;

    // A new automation wrapper of the enumeration, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

    // Automation edits of the flags and of single options. The flags live on
    // the primary definition (refused without one, or in a library that may not
    // be edited); an option's value and its removal stay in the definition that
    // holds it (refused when its library may not be edited). Each edit marks
    // the library modified, also when the value was already the same.
    EditResult SetEnumIsClosed(bool closed);
    EditResult SetStoreAsInteger(bool asInteger);
    EditResult SetOptionValue(COMOption& option, std::int32_t value);
    // Takes the option out of its definition and destroys it; the store does
    // not combine again.
    EditResult RemoveOption(const COMOption& option);

private:
    // The option that a new one goes right after; null when it goes first into
    // the editable definition. False when the insertion is refused.
    bool FindInsertionPoint(const COMOption* anchor, bool after, const COMOption*& point) const;
    // The neighbour, before (-1) or after (+1) in list order, that the option
    // would swap with; null when it may not move that way.
    const COMOption* SwapPartner(const COMOption* option, int step) const;
    bool MoveOption(const COMOption* option, int step);

    CVXClassStore* store_;
};
