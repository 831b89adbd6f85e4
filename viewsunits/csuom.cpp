/*
 * Gives the effective conversion values of a merged unit and creates its extensions. The
 * definitions are searched from last to first, so a later library overrides an earlier one field
 * by field.
 */
#include "viewsunits/csuom.h"

#include "classstore/ownerstore.h"
#include "viewsunits/csquantitytype.h"

// The base is initialized before quantityType_, so the store is taken from the parameter and not
// from the member.
CCSUOM::CCSUOM(CCSQuantityType* quantityType) : CCSItemT(OwnerStore(quantityType)), quantityType_(quantityType) {}

CVXClassStore* CCSUOM::GetClassStore() const { return OwnerStore(quantityType_); }

double CCSUOM::GetConversionValue(double COMUOM::*field) const
{
    const auto& definitions = GetDefinitions();
    // With factors 1000, 2 and "not set" in this order, the walk skips the last and returns 2.
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        if (IsUOMValueSet((*it)->*field)) return (*it)->*field;
    }
    const COMUOM* primary = GetPrimaryDefinition();
    return primary != nullptr ? primary->*field : 0.0;
}

double CCSUOM::GetFactor() const { return GetConversionValue(&COMUOM::Factor); }

double CCSUOM::GetOffset() const { return GetConversionValue(&COMUOM::Offset); }

UOMFormula CCSUOM::GetFormula() const
{
    // The same walk as for factor and offset, but without a primary the answer is linear.
    const auto& definitions = GetDefinitions();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        if ((*it)->Formula != UOMFormulaNotSet) return (*it)->Formula;
    }
    const COMUOM* primary = GetPrimaryDefinition();
    return primary != nullptr ? primary->Formula : UOMFormulaLinear;
}

COMUOM* CCSUOM::CreateExtension(const COMUOM& primary, COMVXClassLibrary& target)
{
    COMQuantityType* parent =
        quantityType_ != nullptr ? quantityType_->GetEditableDefinition(true, &target, false) : nullptr;
    // Leaves before AddUOM, so a failed call adds no unit.
    if (parent == nullptr) return nullptr;
    COMUOM& extension = parent->AddUOM();
    extension.Name = primary.Name;
    // Ties the extension to its primary by GUID, beside the shared name.
    extension.ReferenceGUID = primary.PrimaryGUID;
    // The new unit is part of the parent's definition, so the parent is the one marked as changed.
    MarkDefinitionChanged(*parent);
    return &extension;
}
