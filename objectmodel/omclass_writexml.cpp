/*
 * Writes a class as two separate XML elements: one WriteXML puts out Class with its texts, custom
 * properties and superclasses, and WriteAttributesXML puts out ClassAttributes with the
 * attributes. The second element repeats both GUIDs and the name, so it identifies its class by
 * itself. Within an attribute, the XML attributes come first, then the text elements, then the
 * custom properties. Details that belong to a primary definition are left out of an attribute that
 * extends another.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omclass.h"
#include "objectmodel/omxmlhelpers.h"

#include <string_view>

using namespace std::string_view_literals;

namespace {

// Empty for a flag that is not set.
std::wstring_view TriStateText(TriStateFlag flag)
{
    if (flag == TriStateTrue) return L"1"sv;
    if (flag == TriStateFalse) return L"0"sv;
    return {};
}

// Leaving the XML attribute out keeps an unset flag distinct from a false one: CloneFixed at
// TriStateFalse gives CloneFixed="0", while any value other than true or false gives no CloneFixed
// at all.
void WriteTriStateAttribute(CheckedXMLWriter& writer, std::wstring_view name, TriStateFlag flag)
{
    const std::wstring_view text = TriStateText(flag);
    if (!text.empty()) writer.AttributeString(name, text);
}

void WriteAttributeShape(COMAttribute& attribute, CheckedXMLWriter& writer)
{
    // An extending attribute carries no Type, Multiplicity or DefaultFixed; the two tri-state
    // flags below are written for both kinds.
    if (attribute.IsPrimary()) {
        // Gets the attribute's own string ahead of the line that writes it, so whatever is filled
        // in here reaches the file.
        omxml::FillPrimaryMultiplicity(attribute.Multiplicity);
        writer.AttributeString(L"Type"sv, GetAttributeTypeName(attribute.Type));
        writer.AttributeString(L"Multiplicity"sv, attribute.Multiplicity.view());
        writer.AttributeBool(L"DefaultFixed"sv, attribute.DefaultFixed);
    }
    WriteTriStateAttribute(writer, L"CloneFixed"sv, attribute.CloneFixed);
    WriteTriStateAttribute(writer, L"CaseFixed"sv, attribute.CaseFixed);
}

void WriteAttributeTexts(const COMAttribute& attribute, CheckedXMLWriter& writer)
{
    if (attribute.IsPrimary()) {
        omxml::WriteTextElement(writer, L"ClassName"sv, attribute.ClassName);
        omxml::WriteTextElement(writer, L"EnumName"sv, attribute.EnumName);
    }
    omxml::WriteTextElement(writer, L"DisplayName"sv, attribute.DisplayName);
    omxml::WriteTextElement(writer, L"Description"sv, attribute.Description);
    omxml::WriteTextElement(writer, L"CategoryName"sv, attribute.CategoryName);
    omxml::WriteTextElement(writer, L"DefaultValue"sv, attribute.DefaultValue);
    omxml::WriteTextElement(writer, L"QuantityType"sv, attribute.QuantityType);
    omxml::WriteEveryText(writer, L"DisciplineName"sv, attribute.DisciplineNames);
}

} // namespace

void WriteXML(const COMClass& item, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Class"sv);
    omxml::WriteIdentity(writer, item);
    writer.CloseStartTag();
    omxml::WriteTextElement(writer, L"DisplayName"sv, item.DisplayName);
    omxml::WriteTextElement(writer, L"Description"sv, item.Description);
    omxml::WriteTextElement(writer, L"CategoryName"sv, item.CategoryName);
    WriteCustomPropertiesXML(item.CustomProperties, writer);
    omxml::WriteEveryText(writer, L"Superclass"sv, item.Superclasses);
    writer.EndElement(L"Class"sv);
}

void WriteAttributesXML(COMClass& item, CheckedXMLWriter& writer)
{
    writer.StartElement(L"ClassAttributes"sv);
    omxml::WriteGuidAttribute(writer, L"PrimaryGUID"sv, item.PrimaryGUID);
    omxml::WriteGuidAttribute(writer, L"ReferenceGUID"sv, item.ReferenceGUID);
    writer.CloseStartTag();
    writer.ElementString(L"ClassName"sv, item.Name.view());
    omxml::WriteTextElement(writer, L"KnownName"sv, item.KnownName);
    for (const auto& attribute : item.Attributes) WriteXML(*attribute, writer);
    writer.EndElement(L"ClassAttributes"sv);
}

void WriteXML(COMAttribute& attribute, CheckedXMLWriter& writer)
{
    // An attribute without an owning class is skipped silently: no element is written and nothing
    // is reported.
    if (attribute.Owner == nullptr) return;
    writer.StartElement(L"Attribute"sv);
    omxml::WriteIdentity(writer, attribute);
    // Has to run before WriteAttributeTexts, because XML attributes belong in the start tag and
    // cannot follow a child element.
    WriteAttributeShape(attribute, writer);
    WriteAttributeTexts(attribute, writer);
    WriteCustomPropertiesXML(attribute.CustomProperties, writer);
    writer.EndElement(L"Attribute"sv);
}
