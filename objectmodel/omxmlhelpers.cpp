#include "objectmodel/omxmlhelpers.h"

#include "objectmodel/ombase.h"
#include "objectmodel/omtypes.h"

namespace omxml {

void WriteIdentity(CheckedXMLWriter& writer, const OMBase& item)
{
    writer.AttributeString(L"Name", item.Name.view());
    WriteGuidAttribute(writer, L"PrimaryGUID", item.PrimaryGUID);
    WriteGuidAttribute(writer, L"ReferenceGUID", item.ReferenceGUID);
}

void WriteGuidAttribute(CheckedXMLWriter& writer, const wchar_t* name, const vx::com::Guid& guid)
{
    if (guid.IsNull()) return;
    wchar_t text[vx::com::kGuidTextLength];
    vx::com::WriteGuidText(guid, text);
    writer.AttributeString(name, std::wstring_view(text, vx::com::kGuidTextLength));
}

void WriteTextElement(CheckedXMLWriter& writer, const wchar_t* name, const OwnedString& text)
{
    if (!text.IsEmpty()) writer.ElementString(name, text.view());
}

void FillPrimaryMultiplicity(OwnedString& multiplicity)
{
    if (multiplicity.IsEmpty()) multiplicity.Assign(L"1");
}

void WriteViewAttributeShape(CheckedXMLWriter& writer, bool primary, OwnedString& multiplicity, std::int32_t type)
{
    if (primary) {
        FillPrimaryMultiplicity(multiplicity);
        writer.AttributeString(L"Multiplicity", multiplicity.view());
        writer.AttributeString(L"Type", GetAttributeTypeName(type));
        return;
    }
    if (!multiplicity.IsEmpty()) writer.AttributeString(L"Multiplicity", multiplicity.view());
    if (GetAttributeTypeName(type) != nullptr) writer.AttributeString(L"Type", GetAttributeTypeName(type));
}

} // namespace omxml
