#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/locationobject.h"
#include "objectmodel/omclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCSClassViewBinding;
class CCSCompositeView;
class CVXClassStore;

// The merged class view: every COMClassView definition of one name, with the
// attribute items that their attribute definitions make, and the bindings that
// bind it (listed, not owned). A node view is a hidden view whose primary names
// the view above it and the node attribute there that leads to it; the walks
// up these links stop at a view they met already.
class CCSClassView final : public CCSItemT<CCSClassView, COMClassView> {
public:
    explicit CCSClassView(CVXClassStore* store) : CCSItemT(store), store_(store) {}

    CSItemType GetType() const override { return ItemClassView; }
    CVXClassStore* GetClassStore() const { return store_; }

    // Appends the definition and merges its attribute definitions into the
    // attribute items, ordered by the precedence of the library of each
    // attribute's primary definition, the root library's first. An extension
    // whose attribute is not there yet waits for AttachWaitingExtensions, as
    // its primary may lie in a library that the combine adds later.
    void AddDefinition(COMClassView& definition);
    // Joins the waiting extensions to their attributes, in processing order;
    // the ones whose attribute no definition gives are deleted, or kept while
    // an include is missing. PostCombine calls it for a view that stays.
    void AttachWaitingExtensions();
    // Forgets the definitions of the view and of its attributes, and the bindings.
    void ClearDefinitions();

    // Empties the list and fills it with the attributes in order.
    void GetAttributes(std::vector<CCSClassViewAttribute*>& out) const;
    // The first attribute of the name without regard to case, or null.
    CCSClassViewAttribute* FindAttribute(const wchar_t* name) const;
    // The position of the attribute in the list; the list's size when the view
    // does not hold it.
    std::size_t IndexOfAttribute(const CCSClassViewAttribute* attribute) const;
    // No definition lies in a library that may not be edited.
    bool AllDefinitionsEditable() const { return AreAllDefinitionsWritable(); }
    // The library that an edit would go to (the editable definition's, else the
    // root library) may take it.
    bool IsEditable() const { return CanEdit(); }

    // The view whose item GUID the primary names as parent; null for a public
    // view or when no view has that GUID.
    CCSClassView* GetParentView() const;
    // The primary names a parent view: the view is a hidden node view.
    bool HasParentView() const;
    // The last view reached going up through the parent views; the view itself
    // for a public view. A parent met twice ends the walk.
    CCSClassView* GetTopParentView();
    const CCSClassView* GetTopParentView() const;
    // The attribute of the parent view whose item GUID the primary names.
    CCSClassViewAttribute* GetParentAttribute() const;
    // The node attribute names from the top view down to this view, joined by
    // '.', after the top view's name and a '.' when withTop is set. A public
    // view gives its own name with withTop, else nothing.
    void GetFullName(std::wstring& out, bool withTop) const;
    // A public view: (ClassView, its name, "", 0); a node view: (ClassView
    // Attribute, the top view's name, the node attribute names joined by '.', 0).
    void GetLocation(CLocationObject& out) const;
    // The view's name, or the top view's name and the node attribute names,
    // joined by '.'.
    std::wstring GetQualifiedName() const;

    // Appends the bindings of the view, in order.
    void GetBindings(std::vector<CCSClassViewBinding*>& out) const;
    // Lists the binding when it is not listed yet; false when it was.
    bool AddBinding(CCSClassViewBinding* binding);
    // Takes the binding out of the list; false when it was not listed.
    bool RemoveBinding(const CCSClassViewBinding* binding);

    // An empty, visible extension of the primary at the end of the library's
    // class views. The parent view of a node view is given an extension in the
    // same library first. The library tree learns only of public views.
    COMClassView* CreateExtension(const COMClassView& primary, COMVXClassLibrary& target);

    // After the combine: false, with its definitions dropped, for a view that
    // no library defines any more and for a hidden view whose node is gone; a
    // view that stays drops the attributes no library defines any more.
    bool PostCombine(const wchar_t* name);
    // Renames the view, its bindings and the node attributes of other views
    // that lead to it. A name that another view has is refused with a notice,
    // and the refusal is returned so that automation callers can report it.
    EditResult SetName(const wchar_t* name);
    // The view's binding to the composite view, made as a new primary in the
    // library (null: the first library of the view that may be edited, else the
    // root library) when the view has none. Null, with nothing made and the
    // reason on the thread, without a composite view or when that library may
    // not be edited.
    CCSClassViewBinding* CreateViewBinding(CCSCompositeView* compositeView, COMVXClassLibrary* library);
    // The library that CreateViewBinding makes a binding in when it is given
    // none: the first library of the view that may be edited, else the root
    // library; null without a store.
    COMVXClassLibrary* GetBindingTargetLibrary() const;
    // Binds every node view of this view (the views whose top view it is, this
    // one included, in index order) that is not bound to the composite view.
    void CreateNodeViewBindings(CCSCompositeView& compositeView);
    // Deletes the view's binding to the composite view of the name, then those
    // of its node views; false, changing nothing, when the view has none.
    bool RemoveViewBinding(const wchar_t* compositeName);
    // The first binding whose primary names the composite view; null for an
    // empty name.
    CCSClassViewBinding* FindBinding(const CCSCompositeView& compositeView) const;
    CCSClassViewBinding* FindBindingByCompositeName(const wchar_t* compositeName) const;
    // The first binding to a composite view of the class; else, walking the
    // class's superclasses in inheritance order, the first binding to a
    // composite view of the first one that has one.
    CCSClassViewBinding* FindBindingForClass(const wchar_t* className) const;
    // Adds a usage for every composite view attribute that a binding maps the
    // class view attribute of the name to.
    void FindMappedAttributeUsages(const wchar_t* name, class CUsageInfo& usages) const;
    // After the rename of one of its attributes: the mappings of every binding
    // of the view follow.
    void CorrectMappedAttributeName(const wchar_t* oldName, const wchar_t* newName) const;
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CompileXML(class CheckedXMLWriter& writer) const;
    void DisconnectWrappers();

    // A new automation wrapper of the class view, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

    // The class whose composite view links the class view forms show; kept
    // on the view so that a form opened again shows the same links.
    const std::wstring& GetLinkClassName() const { return linkClassName_; }
    void SetLinkClassName(std::wstring name) { linkClassName_ = std::move(name); }

    // Checks and usages
    // Every attribute of every class view that names this view as its type.
    void FindUsages(class CUsageInfo& usages) const;
    // Every attribute of this view that names the enumeration (the quantity type).
    void FindEnumerationUsages(const wchar_t* enumerationName, class CUsageInfo& usages) const;
    void FindQuantityTypeUsages(const wchar_t* quantityTypeName, class CUsageInfo& usages) const;

    // Attribute list edits and copies
    //
    // A new attribute behind the position (after), or behind the attribute
    // before it: its primary goes into the view definition that holds the
    // primary of the attribute it follows, else first into the editable
    // definition (made when needed). Null, changing nothing, with the reason on
    // the thread, when the position is not in the list, after is set without a
    // position, or that definition's library may not be edited (a compiled
    // class store would lose it).
    CCSClassViewAttribute* AddAttribute(const CCSClassViewAttribute* position, bool after, const wchar_t* name);
    // Behind the last attribute whose primary the existing editable definition
    // holds, else first (import and merge keep the file order).
    CCSClassViewAttribute* AppendAttribute(const wchar_t* name);
    // Whether AddAttribute would take the attribute: the library it writes
    // into may be edited.
    bool CanInsertAttribute(const CCSClassViewAttribute* position, bool after) const;
    // The neighbour's primary lies in the attribute's own library, which may
    // be edited.
    bool CanMoveAttributeUp(const CCSClassViewAttribute* attribute) const;
    bool CanMoveAttributeDown(const CCSClassViewAttribute* attribute) const;
    // Swaps the attribute with its neighbour; every editable library's view
    // definition then lists its attribute definitions in the merged order.
    // False, changing nothing, with the reason on the thread, when the Can
    // test refuses.
    bool MoveAttributeUp(const CCSClassViewAttribute* attribute);
    bool MoveAttributeDown(const CCSClassViewAttribute* attribute);
    // Gives the target this view's texts, custom properties, application
    // fields (only when every definition of the target may be edited; the
    // date stays) and a copy of each attribute, hidden node views included;
    // with copyMappings the attributes' mappings follow into the target's
    // bindings. An attribute the target cannot take is left out.
    void CopyTo(CCSClassView& target, bool copyMappings) const;
    // The comma-separated names, trimmed of blanks, tabs and line feeds,
    // sorted and without repeats (both without regard to case), empty ones
    // dropped, as the application class list.
    EditResult SetApplicationClasses(const wchar_t* text);
    // Into the primary; unchanged when it holds the same names in the same
    // order without regard to case; refused when a definition of the view
    // lies in a library that may not be edited.
    EditResult SetApplicationClassList(const SortedStringSet& list);

    // Delete, move and rename
    // The merged custom property "Disable" is exactly "True": the view lets
    // another view take its name.
    bool IsDisabled() const;
    // Deletes the view's definition in the library, its node views' and its
    // bindings' there; the whole view with its bindings when that definition
    // is its primary or only one, or without a library (its hidden node views
    // then go with the combine). The store combines again once, with the log
    // kept from the output pane. True when the whole view went.
    bool Delete(COMVXClassLibrary* library);
    // The attribute is the view's and no definition of it lies in a library
    // that may not be edited.
    bool CanDeleteAttribute(const CCSClassViewAttribute* attribute) const;
    // Deletes every definition of the attribute and the attribute itself; a
    // node attribute takes its hidden view along (which makes the store
    // combine again), any other its mappings in the view's bindings. False,
    // changing nothing, when CanDeleteAttribute refuses.
    bool DeleteAttribute(CCSClassViewAttribute* attribute);
    // Moves the definitions that the source library holds of the view, of its
    // node views and of their bindings to the end of the target's lists. The
    // caller combines.
    void MoveToLibrary(COMVXClassLibrary& from, COMVXClassLibrary& to);
    // After a rename of an enumeration or a quantity type: every attribute of
    // the view follows.
    void CorrectEnumerationName(const wchar_t* oldName, const wchar_t* newName);
    void CorrectQuantityTypeName(const wchar_t* oldName, const wchar_t* newName);

private:
    // Delete, move and rename
    // Takes the definition out of the view, its attributes and its library,
    // and destroys it.
    void DeleteDefinition(COMClassView* definition);
    // Takes the attribute definition out of the view definition that holds it
    // and destroys it.
    void DeleteAttributeDefinition(CCSClassViewAttribute& attribute, COMClassViewAttribute* definition);

    bool Remove(const wchar_t* message, const wchar_t* name);
    // The node attributes above the view lead up to a view that is public.
    bool HangsBelowPublicView() const;
    void CorrectNodeVisibility();
    void CorrectNodeAttributesOfOtherViews(const wchar_t* oldName, const wchar_t* newName) const;

    // The node attributes from the top view down to this view; returns the top view.
    const CCSClassView* CollectNodePath(std::vector<const CCSClassViewAttribute*>& path) const;

    CVXClassStore* store_;
    std::vector<std::unique_ptr<CCSClassViewAttribute>> attributes_;
    std::vector<CCSClassViewBinding*> bindings_;
    std::vector<COMClassViewAttribute*> waitingExtensions_;
    // Set while the parent views are asked for extensions, so that parent links
    // that lead back here cannot make a second extension.
    bool makingExtension_ = false;
    std::wstring linkClassName_;
};
