/*
 * Writes the attributes and text elements that definitions share, passing each to the writer at
 * once, so a caller must call the helpers in file order, attributes before child elements.
 */
#include "objectmodel/omxmlhelpers.h"

#include "objectmodel/ombase.h"
#include "objectmodel/omtypes.h"

#include <string_view>

using namespace std::string_view_literals;

namespace omxml {

void WriteIdentity(CheckedXMLWriter& writer, const OMBase& item)
{
    writer.AttributeString(L"Name"sv, item.Name.view());
    WriteGuidAttribute(writer, L"PrimaryGUID"sv, item.PrimaryGUID);
    WriteGuidAttribute(writer, L"ReferenceGUID"sv, item.ReferenceGUID);
}

void WriteGuidAttribute(CheckedXMLWriter& writer, std::wstring_view name, const vx::com::Guid& guid)
{
    if (guid.IsNull()) return;
    // The text takes up the whole buffer with no place for a terminator, so the view below is
    // given its length.
    wchar_t text[vx::com::kGuidTextLength];
    vx::com::WriteGuidText(guid, text);
    writer.AttributeString(name, std::wstring_view(text, vx::com::kGuidTextLength));
}

void WriteTextElement(CheckedXMLWriter& writer, std::wstring_view name, const OwnedString& text)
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
        // Must come before the write, which reads the same string.
        FillPrimaryMultiplicity(multiplicity);
        writer.AttributeString(L"Multiplicity"sv, multiplicity.view());
        // The name can be null for a type that names nothing; a primary passes it on regardless,
        // while an extension tests for it below.
        writer.AttributeString(L"Type"sv, GetAttributeTypeName(type));
        return;
    }
    if (!multiplicity.IsEmpty()) writer.AttributeString(L"Multiplicity"sv, multiplicity.view());
    if (GetAttributeTypeName(type) != nullptr) writer.AttributeString(L"Type"sv, GetAttributeTypeName(type));
}

} // namespace omxml
