#include "viewsunits/cocsclassviewattribute.h"

#include "classstore/attributetypeargument.h"
#include "globalinclude/textref.h"
#include "objectmodel/omtypes.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/ibxrclassview.h"

namespace com = vx::com;

HRESULT CoCSClassViewAttribute::put_Type(const com::Bstr& type)
{
    return Run([&](VXComException& record) {
        CCSClassViewAttribute& attribute = Connected(record);
        const auto refuse = [&] {
            ThrowVXComException(record, E_FAIL, kClassViewAttributeNotEditable, TextRef(attribute.GetName()).view());
        };
        if (!attribute.AllDefinitionsEditable()) refuse();
        const AttributeType wanted = AttributeTypeArgument(record, type.Get());
        if (attribute.SetDataType(wanted) == EditResult::Refused) refuse();
    });
}

// An attribute without a type reads "", not null.
HRESULT CoCSClassViewAttribute::get_Type(com::Bstr* type)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, type);
        const wchar_t* name = GetAttributeTypeName(Connected(record).GetDataType());
        *type = com::Bstr(name != nullptr ? name : L"");
    });
}

HRESULT CoCSClassViewAttribute::put_Units(const com::Bstr& units)
{
    return PutText(units, &CCSClassViewAttribute::AllDefinitionsEditable, &CCSClassViewAttribute::SetUnits,
                   kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_Units(com::Bstr* units) { return GetText(units, &CCSClassViewAttribute::GetUnits); }

HRESULT CoCSClassViewAttribute::get_ClassView(IBXRClassView** classView)
{
    return Run([&](VXComException& record) {
        const CCSClassViewAttribute& attribute = Connected(record);
        CheckOutPointer(record, classView);
        *classView = nullptr;
        CCSClassView* referenced = attribute.GetReferencedClassView();
        if (referenced == nullptr) return;
        record.SetResult(referenced->GetInterface(classView));
        if (Failed(record.hr)) Rethrow(record);
    });
}

HRESULT CoCSClassViewAttribute::put_ClassViewName(const com::Bstr& classViewName)
{
    return PutText(classViewName, &CCSClassViewAttribute::AllDefinitionsEditable,
                   &CCSClassViewAttribute::SetClassViewName, kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_ClassViewName(com::Bstr* classViewName)
{
    return GetText(classViewName, &CCSClassViewAttribute::GetClassViewName);
}

HRESULT CoCSClassViewAttribute::put_EnumName(const com::Bstr& enumName)
{
    return PutText(enumName, &CCSClassViewAttribute::AllDefinitionsEditable, &CCSClassViewAttribute::SetEnumName,
                   kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_EnumName(com::Bstr* enumName)
{
    return GetText(enumName, &CCSClassViewAttribute::GetEnumName);
}

HRESULT CoCSClassViewAttribute::put_QuantityType(const com::Bstr& quantityType)
{
    return PutText(quantityType, &CCSClassViewAttribute::AllDefinitionsEditable,
                   &CCSClassViewAttribute::SetQuantityType, kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_QuantityType(com::Bstr* quantityType)
{
    return GetText(quantityType, &CCSClassViewAttribute::GetQuantityType);
}
