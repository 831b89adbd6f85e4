#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/stringpairmap.h"
#include "objectmodel/omclassviewbinding.h"

#include <string>

class CVXClassStore;

// The merged binding of a class view to a composite view: every
// COMClassViewBinding definition of one name (the class view's name, "::" and
// the composite view's name). The class view and the composite view list it;
// the store owns it.
class CCSClassViewBinding final : public CCSItemT<CCSClassViewBinding, COMClassViewBinding> {
public:
    explicit CCSClassViewBinding(CVXClassStore* store) : store_(store) {}

    CSItemType GetType() const override { return ItemClassViewBinding; }
    CVXClassStore* GetClassStore() const { return store_; }

    // No definition lies in a library that may not be edited.
    bool AllDefinitionsEditable() const { return AreAllDefinitionsWritable(); }

    // The class of the composite view that the primary definition names; null
    // when the store has no composite view of that name.
    const wchar_t* GetCompositeClassName() const;
    // Empties the map and fills it with class view attribute name to composite
    // view attribute name, the definitions in order: a later mapping of the same
    // name replaces an earlier one, and an empty target stays as a value.
    void GetMappings(StringPairMap& out) const;

    // An empty extension of the primary at the end of the library's bindings;
    // the library tree shows no bindings, so it is not told.
    COMClassViewBinding* CreateExtension(const COMClassViewBinding& primary, COMVXClassLibrary& target);

    // After the combine: false, with its definitions dropped, for a binding
    // without a primary definition or whose class view or composite view is not
    // defined; a binding that stays is listed by both views.
    bool PostCombine(const wchar_t* name);
    // Takes the GUID again from the definitions, as the next combine would: for
    // a binding whose primary was just given one.
    void TakeGUIDFromDefinitions();
    // The class view's name, "::" and the composite view's name, from the
    // primary; the item's name without a primary.
    std::wstring BuildName() const;
    // Renames the binding, its definitions and its index entry; nothing for a
    // name equal to the current one without regard to case, or one that another
    // binding has.
    EditResult SetName(const wchar_t* name);
    // After a class view rename: a binding whose primary names the old class
    // view names the new one in every definition and is renamed to match.
    void CorrectClassViewName(const wchar_t* oldName, const wchar_t* newName);
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CompileXML(class CheckedXMLWriter& writer) const;

private:
    CVXClassStore* store_;
};
