/*
 * Reads and writes an attribute's type, its units and the names of its class view, enum and
 * quantity type. The plain texts go through GetText and PutText. The type has its own code because
 * it is converted between text and AttributeType, and the class view because it is answered as an
 * interface pointer. The writes here demand AllDefinitionsEditable and report a refusal with
 * kClassViewAttributeNotEditable.
 */
#include "viewsunits/cocsclassviewattribute.h"

#include "classstore/attributetypeargument.h"
#include "globalinclude/textref.h"
#include "objectmodel/omtypes.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/ibxrclassview.h"

namespace com = vx::com;

HRESULT CoCSClassViewAttribute::put_Type(const com::Bstr& type)
{
    return Run(L"CoCSClassViewAttribute::put_Type", [&](VXComException& record) {
        CCSClassViewAttribute& attribute = Connected(record);
        // Shared by both refusals below, so that a failed check and a refused edit read the same.
        const auto refuse = [&] {
            ThrowVXComException(record, E_FAIL, kClassViewAttributeNotEditable, TextRef(attribute.GetName()).view());
        };
        // The order decides which error a client sees: an attribute that may not be edited is
        // refused before the type text is looked at.
        if (!attribute.AllDefinitionsEditable()) refuse();
        const AttributeType wanted = AttributeTypeArgument(record, type.Get());
        if (attribute.SetDataType(wanted) == EditResult::Refused) refuse();
    });
}

// An attribute without a type reads "", not null.
HRESULT CoCSClassViewAttribute::get_Type(com::Bstr* type)
{
    return Run(L"CoCSClassViewAttribute::get_Type", [&](VXComException& record) {
        CheckOutPointer(record, type);
        // The name can be null, so it is kept in a local and replaced before the Bstr is made from
        // it.
        const wchar_t* name = GetAttributeTypeName(Connected(record).GetDataType());
        *type = com::Bstr(name != nullptr ? name : L"");
    });
}

HRESULT CoCSClassViewAttribute::put_Units(const com::Bstr& units)
{
    return PutText(L"CoCSClassViewAttribute::put_Units", units, &CCSClassViewAttribute::AllDefinitionsEditable, &CCSClassViewAttribute::SetUnits,
                   kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_Units(com::Bstr* units) { return GetText(L"CoCSClassViewAttribute::get_Units", units, &CCSClassViewAttribute::GetUnits); }

HRESULT CoCSClassViewAttribute::get_ClassView(IBXRClassView** classView)
{
    return Run(L"CoCSClassViewAttribute::get_ClassView", [&](VXComException& record) {
        const CCSClassViewAttribute& attribute = Connected(record);
        CheckOutPointer(record, classView);
        *classView = nullptr;
        CCSClassView* referenced = attribute.GetReferencedClassView();
        // Having no view is an answer, not an error: the caller reads the null written above.
        if (referenced == nullptr) return;
        // GetInterface writes straight into the caller's pointer. Once a view is found, failing to
        // give its interface is an error and is raised.
        record.SetResult(referenced->GetInterface(classView));
        if (Failed(record.hr)) Rethrow(record);
    });
}

HRESULT CoCSClassViewAttribute::put_ClassViewName(const com::Bstr& classViewName)
{
    // Whether a class view of this name exists is not tested here; get_ClassView answers null for
    // an unknown one.
    return PutText(L"CoCSClassViewAttribute::put_ClassViewName", classViewName, &CCSClassViewAttribute::AllDefinitionsEditable,
                   &CCSClassViewAttribute::SetClassViewName, kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_ClassViewName(com::Bstr* classViewName)
{
    return GetText(L"CoCSClassViewAttribute::get_ClassViewName", classViewName, &CCSClassViewAttribute::GetClassViewName);
}

HRESULT CoCSClassViewAttribute::put_EnumName(const com::Bstr& enumName)
{
    return PutText(L"CoCSClassViewAttribute::put_EnumName", enumName, &CCSClassViewAttribute::AllDefinitionsEditable, &CCSClassViewAttribute::SetEnumName,
                   kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_EnumName(com::Bstr* enumName)
{
    return GetText(L"CoCSClassViewAttribute::get_EnumName", enumName, &CCSClassViewAttribute::GetEnumName);
}

HRESULT CoCSClassViewAttribute::put_QuantityType(const com::Bstr& quantityType)
{
    return PutText(L"CoCSClassViewAttribute::put_QuantityType", quantityType, &CCSClassViewAttribute::AllDefinitionsEditable,
                   &CCSClassViewAttribute::SetQuantityType, kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_QuantityType(com::Bstr* quantityType)
{
    return GetText(L"CoCSClassViewAttribute::get_QuantityType", quantityType, &CCSClassViewAttribute::GetQuantityType);
}
