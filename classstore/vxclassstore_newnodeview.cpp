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
    if (redirect) {
        // The data type setter makes the editable definition Object as the node
        // needs it, dropping the enumeration, quantity type and units; the tests
        // above left the node a definition that takes it.
        AllowRefusal(nodeAttribute.SetDataType(AttributeTypeObject));
        primary->ClassViewName.Assign(name.c_str());
        primary->SetModified(true);
    }
    CCSClassView& view = FindOrCreateItem<CCSClassView>(definition.Name.c_str());
    view.AddDefinition(definition);

    std::vector<CCSClassViewBinding*> bindings;
    parent->GetBindings(bindings);
    for (const CCSClassViewBinding* binding : bindings) {
        const COMClassViewBinding* bindingPrimary = binding->GetPrimaryDefinition();
        if (bindingPrimary == nullptr || bindingPrimary->CompositeName.IsEmpty()) continue;
        CCSCompositeView* composite = FindItem<CCSCompositeView>(bindingPrimary->CompositeName.c_str());
        if (composite != nullptr) view.CreateViewBinding(*composite, nullptr);
    }
    return &view;
}
