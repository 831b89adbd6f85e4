/*
 * Settles the links between quantity types after reading: base types get missing display texts,
 * derived types are tied directly to their final base, and those without one are removed.
 */
#include "objectmodel/uomquantitytypepostprocess.h"

#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/uombasequantitytype.h"
#include "objectmodel/uomdisplaytext.h"

#include <cstddef>

namespace {

void MakeMissingDisplayTexts(COMQuantityType& baseType)
{
    for (const auto& uom : baseType.UOMs) {
        if (uom->DisplayName.IsEmpty()) MakeUOMDisplayText(uom->Name.c_str(), uom->DisplayName);
    }
}

void KeepDisplayOrderOfBase(COMQuantityType& derived, const COMQuantityType& baseType)
{
    OwnedStringArray& order = derived.UOMDisplayOrder;
    // Runs backwards so that a removal shifts only entries already checked.
    for (std::size_t i = order.size(); i-- > 0;) {
        if (baseType.FindUOM(order[i].c_str()) == nullptr) order.RemoveAt(i);
    }
}

// False when the derived type has no base and must go.
bool LinkToBase(const COMVXClassLibrary& library, COMQuantityType& derived)
{
    const COMQuantityType* baseType = FindBaseQuantityType(library, derived);
    if (baseType == nullptr) return false;
    // Shortens the chain: with A based on B and B on C, A now names C directly.
    derived.BaseTypeName = baseType->Name;
    KeepDisplayOrderOfBase(derived, *baseType);
    return true;
}

} // namespace

void PostProcessUOMQuantityTypes(COMVXClassLibrary& library)
{
    auto& types = library.QuantityTypes;
    for (std::size_t i = types.size(); i-- > 0;) {
        COMQuantityType& type = *types[i];
        if (type.BaseTypeName.IsEmpty()) {
            MakeMissingDisplayTexts(type);
        } else if (!LinkToBase(library, type)) {
            // Going backwards keeps the remaining indexes valid. A type that reaches a base cannot
            // have passed through this one, so removing it breaks no good chain.
            types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
