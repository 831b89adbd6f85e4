/*
 * Turns the attributes of a composite view into attributes of a class view and makes the sub views
 * that Object attributes refer to. SeedClassViewAttributes settles the sub view question first,
 * then walks the source attributes in order: it finds or makes a sub view where one is needed,
 * adds the attribute, has its details copied and maps it in the binding. The binding is looked up
 * here, not made, so a caller that wants mappings creates it beforehand. A refused attribute ends
 * the walk, while a missing sub view only skips its own attribute.
 */
#include "app/workspace/iworkspaceview.h"
#include "app/workspace/seeding/seeder.h"
#include "app/workspace/seeding/seedmarks.h"
#include "app/workspace/seeding/seedsupport.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <string>
#include <vector>

namespace seedclassview {

// What a seeded attribute takes of the composite view attribute, in the order
// the edits build on each other: the type first, as the enumeration, quantity
// type and class view name setters make their own type.
void CopyFromCompositeAttribute(const CCSCompositeViewAttribute& source, CCSClassViewAttribute& seeded,
                                const CCSClassView* subView)
{
    const AttributeType type = source.GetDataType();
    AllowRefusal(seeded.SetDataType(type));
    // A source without a primary definition gives null, which compares as empty, so the setter is
    // left alone when the seeded attribute has no enumeration either.
    if (type == AttributeTypeEnumeration && !SeedNamesMatch(SeedPrimaryEnumName(source), seeded.GetEnumName())) {
        AllowRefusal(seeded.SetEnumName(SeedPrimaryEnumName(source)));
    }
    CopySeedDescription(source, seeded);
    const wchar_t* multiplicity = source.GetMultiplicity();
    // The source may leave its multiplicity empty; the seeded attribute then gets "1".
    AllowRefusal(seeded.SetMultiplicity(IsEmptyText(multiplicity) ? L"1" : multiplicity));
    AllowRefusal(seeded.SetQuantityType(source.GetQuantityType()));
    if (subView != nullptr && !SeedNamesMatch(subView->GetName(), seeded.GetClassViewName())) {
        AllowRefusal(seeded.SetClassViewName(subView->GetName()));
    }
}

} // namespace seedclassview

// Asks at an Object attribute and stops at the first Yes, which then holds for the whole composite
// view. With two Object attributes, No then Yes gives true after two questions; without Object
// attributes nothing is asked and the result is false.
bool Seeder::AskForSubViews(const CCSCompositeView& composite)
{
    std::vector<CCSCompositeViewAttribute*> attributes;
    composite.GetAttributes(attributes);
    const PromptMessage question{kSeedSubViewQuestion, kSeedSubViewCaption, PromptIcon::Question,
                                 PromptButtons::YesNo};
    for (const CCSCompositeViewAttribute* attribute : attributes) {
        if (attribute->GetDataType() != AttributeTypeObject) continue;
        if (UserPromptRegistry::Current().Ask(question) == PromptAnswer::Yes) return true;
    }
    return false;
}

void Seeder::SeedClassViewAttributes(CCSClassView& view, const CCSClassViewAttribute* reference,
                                     CCSCompositeView& composite, std::wstring_view prefix,
                                     COMVXClassLibrary* library)
{
    std::vector<CCSCompositeViewAttribute*> attributes;
    composite.GetAttributes(attributes);
    // Null when the view is not bound to this composite view; the attributes are then added
    // without mappings.
    CCSClassViewBinding* binding = view.FindBinding(composite);
    // The underscore belongs to the prefix: "Home" and "City" give "Home_City", while an empty
    // prefix leaves plain "City".
    const std::wstring lead = prefix.empty() ? std::wstring() : std::wstring(prefix) + L"_";
    const bool subViews = AskForSubViews(composite);
    const CCSClassViewAttribute* previous = reference;
    for (const CCSCompositeViewAttribute* source : attributes) {
        const CCSClassView* subView = nullptr;
        if (source->GetDataType() == AttributeTypeObject) {
            if (!subViews) continue;
            const CCSClass* typeClass = source->GetTypeClass();
            subView = typeClass != nullptr ? SeedSubClassView(view, library, typeClass->GetName()) : nullptr;
            if (subView == nullptr) {
                CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, kSeedNoSubView, source->GetName());
                continue;
            }
        }
        const std::wstring name = lead + source->GetName();
        CCSClassViewAttribute* seeded = view.AddAttribute(previous, previous != nullptr, name.c_str());
        if (seeded == nullptr) {
            ShowSeedRefusal();
            return;
        }
        // Moves on only after a successful add, so an attribute following a skipped one lands
        // behind the last one really added and the source order is kept.
        previous = seeded;
        seedclassview::CopyFromCompositeAttribute(*source, *seeded, subView);
        if (binding != nullptr) AllowRefusal(binding->SetMapping(seeded->GetName(), source->GetName()));
    }
}

// The read-only check precedes the lookup, so such a library yields null even if the sub view
// exists. A view "Order" and a class "Address" give "Order_Address"; a view already under that
// name is returned as it is, without new marks. A new one is shown and marked, but gets no
// attributes or binding here.
CCSClassView* Seeder::SeedSubClassView(const CCSClassView& view, COMVXClassLibrary* library,
                                       std::wstring_view className)
{
    if (library == nullptr || Store() == nullptr) return nullptr;
    if (library->IsReadOnly()) {
        LogSeedWarning(kSeedLibraryReadOnly);
        return nullptr;
    }
    const std::wstring name = std::wstring(view.GetNameString().view()) + L"_" + std::wstring(className);
    if (CCSClassView* existing = Store()->FindItem<CCSClassView>(name.c_str())) return existing;
    CCSClassView* made = Store()->NewClassView(name.c_str(), library);
    if (made == nullptr) {
        ShowSeedRefusal();
        return nullptr;
    }
    ShowNewItem(kSeedClassViewKind, made->GetNameString().view(), made);
    SetSeedMarks(*made);
    return made;
}
