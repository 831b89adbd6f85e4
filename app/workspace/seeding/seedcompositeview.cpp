#include "app/workspace/seeding/seeder.h"
#include "app/workspace/seeding/seedsupport.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

#include <algorithm>
#include <string>
#include <vector>

namespace seedcompositeview {

// The class view attribute's multiplicity as the seeding reads it: its last
// definition's, "1" when that has none.
const wchar_t* LastMultiplicity(const CCSClassViewAttribute& attribute)
{
    const auto& definitions = attribute.GetDefinitions();
    if (definitions.empty() || definitions.back()->Multiplicity.IsEmpty()) return L"1";
    return definitions.back()->Multiplicity.c_str();
}

// What a seeded composite view attribute takes of the class view attribute,
// the type first, as the enumeration setter makes its own type. The quantity
// type setter keeps a Real attribute's quantity type when the source has none.
void CopyFromClassViewAttribute(const CCSClassViewAttribute& source, AttributeType type,
                                CCSCompositeViewAttribute& seeded)
{
    AllowRefusal(seeded.SetDataType(type));
    const wchar_t* enumName = SeedPrimaryEnumName(source);
    if (type == AttributeTypeEnumeration && !SeedNamesMatch(enumName, SeedPrimaryEnumName(seeded))) {
        AllowRefusal(seeded.SetEnumName(enumName));
    }
    CopySeedDescription(source, seeded);
    AllowRefusal(seeded.SetMultiplicity(LastMultiplicity(source)));
    AllowRefusal(seeded.SetQuantityTypeName(source.GetQuantityType()));
}

// One level of the seeding; the path holds the class views from the one
// seeded from down to this one. False when the composite view refused an
// attribute (the refusal shown).
bool SeedLevel(CCSCompositeView& composite, const CCSCompositeViewAttribute* reference, const CCSClassView& classView,
               std::wstring_view prefix, std::vector<const CCSClassView*>& path)
{
    std::vector<CCSClassViewAttribute*> attributes;
    classView.GetAttributes(attributes);
    const std::wstring lead = prefix.empty() ? std::wstring() : std::wstring(prefix) + L"_";
    const CCSCompositeViewAttribute* previous = reference;
    for (const CCSClassViewAttribute* source : attributes) {
        const AttributeType type = source->GetDataType();
        const CCSClassView* node = type == AttributeTypeObject ? source->GetReferencedClassView() : nullptr;
        if (node != nullptr) {
            // A public view is a reference, not part of this view; a node
            // view that leads back up the path would never end.
            if (!node->HasParentView() || std::find(path.begin(), path.end(), node) != path.end()) continue;
            path.push_back(node);
            const bool seeded = SeedLevel(composite, previous, *node, lead + source->GetName(), path);
            path.pop_back();
            if (!seeded) return false;
            continue;
        }
        const std::wstring name = lead + source->GetName();
        CCSCompositeViewAttribute* seeded = composite.CreateAttribute(previous, previous != nullptr, name.c_str());
        if (seeded == nullptr) {
            ShowSeedRefusal();
            return false;
        }
        previous = seeded;
        CopyFromClassViewAttribute(*source, type, *seeded);
    }
    return true;
}

} // namespace seedcompositeview

void Seeder::SeedCompositeViewAttributes(CCSCompositeView& composite, const CCSCompositeViewAttribute* reference,
                                         const CCSClassView& classView, std::wstring_view prefix)
{
    std::vector<const CCSClassView*> path{&classView};
    seedcompositeview::SeedLevel(composite, reference, classView, prefix, path);
}

