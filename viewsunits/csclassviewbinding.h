#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/stringpairmap.h"
#include "objectmodel/omclassviewbinding.h"

#include <string>
#include <vector>

class CVXClassStore;

// The merged binding of a class view to a composite view: every
// COMClassViewBinding definition of one name (the class view's name, "::" and
// the composite view's name). The class view and the composite view list it;
// the store owns it.
class CCSClassViewBinding final : public CCSItemT<CCSClassViewBinding, COMClassViewBinding> {
public:
    explicit CCSClassViewBinding(CVXClassStore* store) : CCSItemT(store), store_(store) {}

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

    // The class view and the composite view that the primary names; null
    // without a primary or when the store has no item of that name.
    class CCSClassView* GetClassView() const;
    class CCSCompositeView* GetCompositeView() const;
    // The name that matches bindings between stores: the class view's full
    // name with its top view (the primary's ClassViewName when no view has
    // it), "::" and the composite view's name. Empty without a primary.
    std::wstring BuildName() const;

    // The composite view attribute that the class view attribute of the name
    // is mapped to: the last mapping from the name over every mapping of every
    // definition decides. Null when none maps it or that one cancels the
    // mapping with an empty target.
    const wchar_t* GetMappedCompositeAttribute(const wchar_t* name) const;
    // The target of the last mapping from the attribute's name over every
    // mapping of every definition, "" for a cancelled one, null for none.
    // Unless allDefinitions, definitions in class stores other than the
    // library are passed over.
    const wchar_t* GetMappingTarget(const class CCSClassViewAttribute& attribute, const COMVXClassLibrary* library,
                                    bool allDefinitions) const;
    // Appends the sources of the mappings to the composite view attribute,
    // the definitions from the last to the first, that the binding still maps
    // to it; once per such mapping.
    void GetAttributesMappedTo(const wchar_t* compositeAttribute, std::vector<std::wstring>& out) const;
    // Maps the class view attribute to the composite view attribute in the
    // editable definition (made when needed). A new mapping in a definition
    // other than the primary first cancels the primary's own mapping from the
    // name when the binding does not write back. Refused without a definition
    // that can take it.
    EditResult SetMapping(const wchar_t* from, const wchar_t* to);
    // Takes the first mapping from the name out of every definition that may
    // be edited; a mapping that a read-only definition still gives is
    // cancelled in the editable definition (made when needed).
    EditResult RemoveMapping(const wchar_t* from);

    // Takes every mapping to the composite view attribute of the name out of
    // every definition that may be edited; a source that a read-only
    // definition still maps to it is cancelled in the editable definition
    // (made when needed; left mapped when there is none).
    void RemoveMappingsTo(const wchar_t* to);

    // Deletes the definition of the library, or the whole binding when that is
    // its primary or its only definition, or when no library is given: then
    // the binding leaves both views' lists and the store, which keeps it
    // retired. True when the whole binding went; nothing happens for a library
    // without a definition of it.
    bool Delete(const COMVXClassLibrary* library);

    // Renames the binding, its definitions and its index entry; nothing for a
    // name equal to the current one without regard to case. Refused, with
    // nothing changed, for a name that another binding has.
    EditResult SetName(const wchar_t* name);
    // Forms the name again from the primary: the class view's name, "::" and
    // the composite view's name, or the braced GUID when either is empty.
    // Refused, keeping the current name and index entry, when another binding
    // has the new one.
    EditResult RebuildName();
    // After a rename of a class view (a composite view): a binding whose
    // primary names the old one names the new one in every definition and
    // takes the name formed from it.
    void CorrectClassViewName(const wchar_t* oldName, const wchar_t* newName);
    void CorrectCompositeName(const wchar_t* oldName, const wchar_t* newName);
    // After a rename of a class view attribute (a composite view attribute):
    // every mapping from (to) the old name in every definition follows.
    void CorrectClassViewAttributeName(const wchar_t* oldName, const wchar_t* newName);
    void CorrectCompositeAttributeName(const wchar_t* oldName, const wchar_t* newName);

    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CompileXML(class CheckedXMLWriter& writer) const;

    // A new automation wrapper of the binding (CoCSClassViewBinding), as its
    // internal interface with one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

    // Delete, move and rename
    // After its class view took the name of a view whose "Disable" is "True":
    // as CorrectClassViewName, except that the binding is filed beside a
    // binding of its new name, until the next combine merges the two.
    void CorrectClassViewNameBesideNamesakes(const wchar_t* oldName, const wchar_t* newName);

private:
    // The class view's name, "::" and the composite view's name from the
    // primary, or the braced GUID when either is empty; empty without a primary.
    std::wstring NameFromPrimary() const;

    CVXClassStore* store_;
};
