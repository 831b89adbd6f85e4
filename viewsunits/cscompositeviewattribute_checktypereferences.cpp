/*
 * Tests that what the attribute's type refers to is set and exists in the store. The effective
 * type chooses the test; class and enumeration names are then read from the primary, and the
 * quantity type from the effective value. Findings point at the type column, except a missing
 * quantity type, which has its own.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csenumeration.h"

void CCSCompositeViewAttribute::CheckTypeReferences(CReportInfo& list) const
{
    const CVXClassStore* store = GetClassStore();
    const COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    const CLocationObject typeColumn = GetLocation(kTypeColumn);
    switch (GetDataType()) {
    case AttributeTypeNotSet: list.AddReport(CheckMessageId::AttributeTypeNotSet, typeColumn, GetName()); break;
    case AttributeTypeObject: {
        const wchar_t* className = primary != nullptr ? primary->ClassName.c_str() : nullptr;
        // An empty name and an unknown one are separate findings. The second can pass className
        // on, because it is not null there.
        if (IsEmptyText(className)) {
            list.AddReport(CheckMessageId::AttributeObjectWithoutClass, typeColumn, GetName());
        } else if (store == nullptr || store->FindClass(className) == nullptr) {
            list.AddReport(CheckMessageId::AttributeClassMissing, typeColumn, GetName(), className);
        }
        break;
    }
    case AttributeTypeEnumeration: {
        const wchar_t* enumName = primary != nullptr ? primary->EnumName.c_str() : nullptr;
        if (IsEmptyText(enumName)) {
            list.AddReport(CheckMessageId::AttributeEnumerationNotSet, typeColumn, GetName());
        } else if (store == nullptr || store->FindItem<CCSEnumeration>(enumName) == nullptr) {
            list.AddReport(CheckMessageId::AttributeEnumerationMissing, typeColumn, GetName(), enumName);
        }
        break;
    }
    case AttributeTypeReal: {
        // A Real attribute may go without a quantity type; only a name that
        // names nothing is wrong.
        const wchar_t* quantityType = GetQuantityType();
        // Without a store nothing can be found, so a name that is set is reported as missing.
        if (!IsEmptyText(quantityType) && (store == nullptr || store->FindQuantityType(quantityType) == nullptr)) {
            list.AddReport(CheckMessageId::AttributeQuantityTypeMissing,
                           GetLocation(kQuantityTypeColumn), GetName(), quantityType);
        }
        break;
    }
    // The remaining types have no reference that is tested here.
    default: break;
    }
}
