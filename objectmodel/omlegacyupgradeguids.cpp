/*
 * Gives the definitions of a legacy library new primary GUIDs, one kind of definition after
 * another. Class views take two walks, because node views store the GUIDs of the view and
 * attribute that lead to them, and those must be final before they are copied. ReferenceGUID
 * values are not touched.
 */
#include "objectmodel/omlegacyupgrade.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"

namespace {

void Log(const wchar_t* line) { CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, line); }

// Searches this one library and returns the first view whose name matches without regard to case,
// or null. The library keeps ownership of the view.
COMClassView* FindClassView(const COMVXClassLibrary& library, const wchar_t* name)
{
    for (const auto& view : library.ClassViews) {
        if (StringEqualNoCase(view->Name.c_str(), name)) return view.get();
    }
    return nullptr;
}

void RenewEnumerations(COMVXClassLibrary& library)
{
    Log(L"Upgrade - Create GUIDs for Enumerations\n");
    for (const auto& enumeration : library.Enumerations) NewUpgradeGUID(enumeration->PrimaryGUID);
}

void RenewClasses(COMVXClassLibrary& library)
{
    Log(L"Upgrade - Create GUIDs for Classes\n");
    for (const auto& definition : library.Classes) {
        NewUpgradeGUID(definition->PrimaryGUID);
        for (const auto& attribute : definition->Attributes) NewUpgradeGUID(attribute->PrimaryGUID);
    }
}

void RenewAssociations(COMVXClassLibrary& library)
{
    Log(L"Upgrade - Create GUIDs for Associations\n");
    for (const auto& association : library.Associations) {
        NewUpgradeGUID(association->PrimaryGUID);
        // Taking the role by reference matters: a copy would receive the new GUID and leave the
        // association's own role unchanged.
        for (COMRole& role : association->Roles) NewUpgradeGUID(role.PrimaryGUID);
    }
}

void RenewClassViews(COMVXClassLibrary& library)
{
    Log(L"Upgrade - Create GUIDs for Class Views\n");
    for (const auto& view : library.ClassViews) NewUpgradeGUID(view->PrimaryGUID);
}

// An attribute that leads to an invisible view makes that view its node view;
// when several do, the last one walked wins.
void LinkNodeView(const COMVXClassLibrary& library, const COMClassView& view, const COMClassViewAttribute& attribute)
{
    if (attribute.ClassViewName.IsEmpty()) return;
    COMClassView* target = FindClassView(library, attribute.ClassViewName.c_str());
    // A name that matches no view in this library, or that matches a visible view, makes no link.
    // As the lookup stops at the first match, an invisible view behind a visible one of the same
    // name is not reached.
    if (target == nullptr || target->Visible) return;
    // If attribute "Parts" of view A names the invisible view B, B gets the GUID of "Parts" here
    // and the GUID of A on the next line.
    target->ParentAttributeGUID = attribute.PrimaryGUID;
    target->ParentViewGUID = view.PrimaryGUID;
}

void RenewClassViewAttributes(COMVXClassLibrary& library)
{
    Log(L"Upgrade - Create GUIDs for Class View Attributes\n");
    for (const auto& view : library.ClassViews) {
        for (const auto& attribute : view->Attributes) {
            NewUpgradeGUID(attribute->PrimaryGUID);
            // Runs right after the attribute's GUID is renewed, since linking copies it; the other
            // way round the node view would keep the old value.
            LinkNodeView(library, *view, *attribute);
        }
    }
}

void RenewCompositeViews(COMVXClassLibrary& library)
{
    Log(L"Upgrade - Create GUIDs for Composite Views\n");
    for (const auto& view : library.CompositeViews) {
        NewUpgradeGUID(view->PrimaryGUID);
        for (const auto& attribute : view->Attributes) NewUpgradeGUID(attribute->PrimaryGUID);
    }
}

// Covers the bindings present at this point. Those made from Implements records are added by a
// later pass and are not reached here.
void RenewBindings(COMVXClassLibrary& library)
{
    Log(L"Upgrade - Create GUIDs for Bindings\n");
    for (const auto& binding : library.ClassViewBindings) NewUpgradeGUID(binding->PrimaryGUID);
}

} // namespace

void UpgradeCreateGUIDs(COMVXClassLibrary& library)
{
    Log(L"Upgrade - Create GUIDs\n");
    if (library.Format != 0) return;
    RenewEnumerations(library);
    RenewClasses(library);
    RenewAssociations(library);
    RenewClassViews(library);
    // Must follow RenewClassViews: links copy the GUID of the parent view, which would otherwise
    // be replaced after it was copied.
    RenewClassViewAttributes(library);
    RenewCompositeViews(library);
    RenewBindings(library);
}
