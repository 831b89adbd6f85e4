/*
 * Appends UOMs to a quantity type and finds them by a linear search in the order of addition.
 */
#include "objectmodel/omquantitytype.h"

#include "globalinclude/stringhelpers.h"

COMUOM& COMQuantityType::AddUOM() { return *UOMs.emplace_back(std::make_unique<COMUOM>(this)); }

COMUOM* COMQuantityType::FindUOM(const wchar_t* name) const
{
    for (const auto& uom : UOMs) {
        if (StringEqualNoCase(uom->Name.c_str(), name)) return uom.get();
    }
    return nullptr;
}
