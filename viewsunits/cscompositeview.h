#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/locationobject.h"
#include "objectmodel/omcompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <cstddef>
#include <memory>
#include <vector>

class CCSClass;
class CCSClassViewBinding;
class CUsageInfo;
class CVXClassStore;

// The merged composite view: every COMCompositeView definition of one name, with
// the attribute items that their attribute definitions make, and the bindings
// that name it (listed, not owned).
class CCSCompositeView final : public CCSItemT<CCSCompositeView, COMCompositeView> {
public:
    explicit CCSCompositeView(CVXClassStore* store) : CCSItemT(store), store_(store) {}

    CSItemType GetType() const override { return ItemCompositeView; }
    CVXClassStore* GetClassStore() const { return store_; }
    // The class the primary definition names, or none: without a primary, a
    // store or a class name, or when the store has no such class.
    CCSClass* GetViewClass() const;

    // Appends the definition and merges its attribute definitions into the
    // attribute items, ordered by the precedence of the library of each
    // attribute's primary definition, the root library's first. An attribute
    // extension whose attribute has no item yet waits for the post-combine.
    void AddDefinition(COMCompositeView& definition);
    // Forgets the definitions of the view and of its attributes, and the bindings.
    void ClearDefinitions();

    // Empties the list and fills it with the attributes in order.
    void GetAttributes(std::vector<CCSCompositeViewAttribute*>& out) const;
    // The first attribute of the name without regard to case, or null.
    CCSCompositeViewAttribute* FindAttribute(const wchar_t* name) const;

    // Appends the bindings that name the view, in order.
    void GetBindings(std::vector<CCSClassViewBinding*>& out) const;
    // Lists the binding when it is not listed yet; false when it was.
    bool AddBinding(CCSClassViewBinding* binding);

    // An empty extension of the primary at the end of the library's composite views.
    COMCompositeView* CreateExtension(const COMCompositeView& primary, COMVXClassLibrary& target);
    // After the combine: false for a view without a primary definition, and,
    // with its definitions dropped, for one whose class is not defined; a view
    // that stays joins the waiting extensions to their attributes (deleting
    // those whose attribute is gone, unless an include did not load) and drops
    // the attributes that no library defines any more.
    bool PostCombine(const wchar_t* name);
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CompileXML(class CheckedXMLWriter& writer) const;
    void DisconnectWrappers();
    // A class was renamed: a primary definition that names it by its old name
    // (without regard to case) takes the new one, and its library is marked changed.
    void OnClassRenamed(const wchar_t* oldName, const wchar_t* newName);
    // Adds "implemented by" this view to the usages when the class that the
    // primary definition names is the class looked for.
    void AddClassUsage(const CCSClass& looked, CUsageInfo& usages) const;

    // A new automation wrapper of the composite view, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

    // Editing the view, its attribute list, and following the renames of the
    // items it names.

    // No definition lies in a library that may not be edited.
    bool AllDefinitionsEditable() const { return AreAllDefinitionsWritable(); }
    // The attribute's place in the list; false when the view does not own it.
    bool IndexOfAttribute(const CCSCompositeViewAttribute* attribute, std::size_t& position) const;
    // Kind 5 with the view's name.
    CLocationObject GetLocation() const;

    // Deletes the view (no library: every definition) or its definition in the
    // library: the whole view when that is its primary or its only definition,
    // else that extension alone. The store combines again with the log kept
    // quiet. True when the whole view went.
    bool Delete(COMVXClassLibrary* library);
    // The first definition in the source library goes to the target library
    // with its attribute definitions; both libraries are marked changed.
    void MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target);
    // Renames every definition and the index entry; the bindings that name the
    // view follow. Refused, changing nothing, for an empty name and for the
    // name of another composite view.
    EditResult SetName(const wchar_t* name);
    // One of the view's attributes was renamed: the mappings of the bindings
    // that name the old name follow.
    void OnAttributeRenamed(const wchar_t* oldName, const wchar_t* newName);
    // An enumeration or quantity type was renamed: each attribute follows.
    void OnEnumerationRenamed(const wchar_t* oldName, const wchar_t* newName);
    void OnQuantityTypeRenamed(const wchar_t* oldName, const wchar_t* newName);
    // Gives the target the texts, custom properties, class and attributes of
    // this view; the class only when every definition of the target may be edited.
    void CopyTo(CCSCompositeView& target) const;

    // A new attribute before or after the position attribute (null: at the
    // top), whose primary goes into the view definition that holds the
    // primary of the attribute it follows, else into the view's editable
    // definition. Null when the position is not in the list, after is set
    // without a position, or that definition's library may not be edited
    // (with the reason on the thread).
    CCSCompositeViewAttribute* CreateAttribute(const CCSCompositeViewAttribute* position, bool after,
                                               const wchar_t* name);
    // A new attribute after the last one the editable definition holds, else at the top.
    CCSCompositeViewAttribute* AppendAttribute(const wchar_t* name);
    // Removes every definition of the attribute and the attribute; false when
    // it is not in the list or a definition lies in a library that may not be edited.
    bool DeleteAttribute(CCSCompositeViewAttribute* attribute);
    // Swaps the attribute with its neighbour when both primaries lie in the
    // same editable library; every editable library's definition then lists
    // its attributes in the new order.
    bool MoveAttributeUp(const CCSCompositeViewAttribute* attribute);
    bool MoveAttributeDown(const CCSCompositeViewAttribute* attribute);
    bool CanDeleteAttribute(const CCSCompositeViewAttribute* attribute) const;
    // Whether a new attribute may go before or after the position attribute.
    bool CanEditAttribute(const CCSCompositeViewAttribute* position, bool after) const;
    bool CanMoveAttributeUp(const CCSCompositeViewAttribute* attribute) const;
    bool CanMoveAttributeDown(const CCSCompositeViewAttribute* attribute) const;

    // Usages: class views bound to the view (hidden node views only when the
    // log shows everything), and attributes typed by the enumeration (only
    // when the view's class exists) or by the quantity type.
    void FindUsages(CUsageInfo& usages) const;
    // The class view attributes that the bindings map to the composite view
    // attribute of the name, at their Link column.
    void FindAttributeMappingUsages(const wchar_t* attributeName, CUsageInfo& usages) const;
    // The attributes whose routes, from the view's class, pass through the
    // class attribute; nothing when the class is not in the store.
    void FindRouteUsages(const class CCSClassAttribute& attribute, const wchar_t* attributeName,
                         CUsageInfo& usages) const;
    void FindEnumerationUsages(const wchar_t* enumerationName, CUsageInfo& usages) const;
    void FindQuantityTypeUsages(const wchar_t* quantityTypeName, CUsageInfo& usages) const;

    // For the deletion of a class view binding.
    // Takes the binding out of the list; false when it was not listed.
    bool RemoveBinding(const CCSClassViewBinding* binding);

private:
    CVXClassStore* store_;
    std::vector<std::unique_ptr<CCSCompositeViewAttribute>> attributes_;
    std::vector<CCSClassViewBinding*> bindings_;
    // Attribute extensions met before their attribute's primary: they join at
    // the end of the combine, when every definition of the view is in.
    std::vector<COMCompositeViewAttribute*> pendingExtensions_;

    void JoinPendingExtensions();
    // The last attribute whose primary the existing editable definition
    // holds; null when there is none.
    const CCSCompositeViewAttribute* LastAttributeOfEditableDefinition() const;
    void DeleteDefinition(COMCompositeView* definition);
    bool CanSwapWithNext(std::size_t position) const;
    void SwapWithNext(std::size_t position);
    void RebuildLibraryOrders();
};
