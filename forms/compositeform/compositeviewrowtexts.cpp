/*
 * Turns an attribute of a composite view into the text of one list cell, and tells the user when a
 * name is already in use. The column id picks the getter, and every text found that way passes
 * through one helper that copies it and trims its end, so the caller gets a string of its own. The
 * attribute is only read.
 */
#include "forms/compositeform/compositeviewrowtexts.h"

#include "classstore/itemedittexts.h"
#include "forms/compositeform/compositeviewrows.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/textref.h"
#include "objectmodel/omtypes.h"
#include "platform/format.h"
#include "viewsunits/cscompositeviewattribute.h"

namespace {

// Cuts from the end of a copy, so breaks and blanks inside the text stay: "Pump \r\n" becomes
// "Pump", while "a\r\nb" is unchanged. Tabs are not cut, and a text of blanks alone ends up empty.
std::wstring CutCompositeCellBreaks(const wchar_t* text)
{
    std::wstring cell(TextRef(text).view());
    while (!cell.empty() && (cell.back() == L'\r' || cell.back() == L'\n' || cell.back() == L' ')) cell.pop_back();
    return cell;
}

// Enumerations and classes show the name the primary gives, other types their word.
const wchar_t* CompositeTypeText(const CCSCompositeViewAttribute& attribute)
{
    const AttributeType type = attribute.GetDataType();
    const COMCompositeViewAttribute* primary = attribute.GetPrimaryDefinition();
    // Null stands for "no name" when there is no primary definition.
    if (type == AttributeTypeEnumeration) return primary != nullptr ? primary->EnumName.c_str() : nullptr;
    if (type == AttributeTypeObject) return primary != nullptr ? primary->ClassName.c_str() : nullptr;
    return GetAttributeTypeName(type);
}

} // namespace

std::wstring CompositeCellText(const CCSCompositeViewAttribute& attribute, int columnId)
{
    switch (columnId) {
    case kCompositeName:
        return CutCompositeCellBreaks(attribute.GetName());
    case kCompositeDescription:
        return CutCompositeCellBreaks(attribute.GetDescription());
    case kCompositeType:
        return CutCompositeCellBreaks(CompositeTypeText(attribute));
    case kCompositeMultiplicity:
        return CutCompositeCellBreaks(attribute.GetMultiplicity());
    case kCompositeQuantityType:
        return CutCompositeCellBreaks(attribute.GetQuantityType());
    case kCompositeRoute:
        return CutCompositeCellBreaks(attribute.GetRoute());
    case kCompositeCategory:
        return CutCompositeCellBreaks(attribute.GetCategoryName());
    // A column id outside the list gives an empty cell, not an error.
    default:
        return {};
    }
}

void ShowCompositeNameTaken(const std::wstring& name)
{
    IErrorDisplay* display = ErrorDisplayRegistry::Current();
    // With no display registered the message is dropped, and the caller is not told.
    if (display == nullptr) return;
    display->Show(vx::Format(kItemNameTaken, ItemKindWithArticle(ItemCompositeViewAttribute), name), nullptr);
}
