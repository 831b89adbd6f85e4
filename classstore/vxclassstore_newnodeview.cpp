#include "classstore/allitemkinds.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/guid.h"
#include "viewsunits/csclassviewattribute.h"

#include <string>
#include <vector>

namespace {

constexpr wchar_t kNodeWithoutPrimary[] =
    L"Cannot create a node view for \"%ls\": the attribute has no primary definition in a loaded library";
constexpr wchar_t kNodeNotEditable[] =
    L"Cannot create a node view for \"%ls\": no definition of the attribute can be edited";
constexpr wchar_t kNodeLibraryNotEditable[] =
    L"Cannot create a node view for \"%ls\": the library \"%ls\" (%ls) cannot be edited";

// The view's qualified name and the attribute's, as the user finds the node.
std::wstring NodeText(const CCSClassViewAttribute& node)
{
    std::wstring text = node.GetClassView() != nullptr ? node.GetClassView()->GetQualifiedName() : std::wstring();
    text += L'.';
    if (node.GetName() != nullptr) text += node.GetName();
    return text;
}

template <class... Args>
CCSClassView* RefuseNodeView(const wchar_t* format, const Args&... args)
{
    AllowRefusal(RefuseEdit(E_ACCESSDENIED, format, args...));
    return nullptr;
}

// What the node's editable definition, taken with an extension made when
// needed and without read-only files, would be null for, told without making
// anything: a definition outside the compiled libraries exists, but the files
// of all of them are read-only. A node defined only in compiled libraries has
// its primary there, which the library test refuses before any extension.
bool LacksEditableDefinition(CCSClassViewAttribute& node)
{
    return node.GetEditableDefinition(false, nullptr, true) != nullptr &&
           node.GetExistingEditableDefinition() == nullptr;
}

// Makes the node an Object attribute that leads to the view of the name. The
// data type setter gives the editable definition that type and drops its
// enumeration, quantity type and units; the caller's tests left the node a
// definition that takes it.
void LeadNodeTo(CCSClassViewAttribute& node, COMClassViewAttribute& primary, const OwnedString& viewName)
{
    AllowRefusal(node.SetDataType(AttributeTypeObject));
    primary.ClassViewName = viewName;
    primary.SetModified(true);
}

// Binds the view to every existing composite view that the parent is bound to.
void BindAsParent(const CVXClassStore& store, CCSClassView& view, const CCSClassView& parent)
{
    std::vector<CCSClassViewBinding*> bindings;
    parent.GetBindings(bindings);
    for (const CCSClassViewBinding* binding : bindings) {
        const COMClassViewBinding* primary = binding->GetPrimaryDefinition();
        if (primary == nullptr || primary->CompositeName.IsEmpty()) continue;
        CCSCompositeView* composite = store.FindItem<CCSCompositeView>(primary->CompositeName.c_str());
        if (composite != nullptr) view.CreateViewBinding(composite, nullptr);
    }
}

} // namespace

CCSClassView* CVXClassStore::NewNodeClassView(CCSClassViewAttribute& nodeAttribute)
{
    CCSClassView* parent = nodeAttribute.GetClassView();
    COMClassViewAttribute* primary = nodeAttribute.GetPrimaryDefinition();
    COMVXClassLibrary* library = primary != nullptr ? LibraryOf(*primary) : nullptr;
    if (parent == nullptr || library == nullptr) return RefuseNodeView(kNodeWithoutPrimary, NodeText(nodeAttribute));
    vx::com::Guid guid;
    NewItemGUID(guid);
    const std::wstring name = vx::com::GuidToText(guid);
    const bool redirect = !StringEqualNoCase(primary->ClassViewName.c_str(), name.c_str());
    if (redirect && LacksEditableDefinition(nodeAttribute)) {
        return RefuseNodeView(kNodeNotEditable, NodeText(nodeAttribute));
    }
    if (!CanCreateIn(library)) {
        return RefuseNodeView(kNodeLibraryNotEditable, NodeText(nodeAttribute), library->Name, library->GetPath());
    }

    COMClassView& definition = library->AddClassView();
    definition.PrimaryGUID = guid;
    definition.Name.Assign(name.c_str());
    library->SetModifiedByDefinition(true);
    definition.Visible = false;
    definition.ParentViewGUID = parent->GetGUID();
    definition.ParentAttributeGUID = nodeAttribute.GetGUID();
    if (redirect) LeadNodeTo(nodeAttribute, *primary, definition.Name);
    CCSClassView& view = FindOrCreateItem<CCSClassView>(definition.Name);
    view.AddDefinition(definition);
    BindAsParent(*this, view, *parent);
    return &view;
}
