#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omclass.h"
#include "objectmodel/omxmlhelpers.h"

namespace {

const wchar_t* TriStateText(TriStateFlag flag)
{
    if (flag == TriStateTrue) return L"1";
    if (flag == TriStateFalse) return L"0";
    return nullptr;
}

void WriteTriStateAttribute(CheckedXMLWriter& writer, const wchar_t* name, TriStateFlag flag)
{
    if (const wchar_t* text = TriStateText(flag)) writer.AttributeString(name, text);
}

void WriteAttributeShape(COMAttribute& attribute, CheckedXMLWriter& writer)
{
    if (attribute.IsPrimary()) {
        omxml::FillPrimaryMultiplicity(attribute.Multiplicity);
        writer.AttributeString(L"Type", GetAttributeTypeName(attribute.Type));
        writer.AttributeString(L"Multiplicity", attribute.Multiplicity.view());
        writer.AttributeBool(L"DefaultFixed", attribute.DefaultFixed);
    }
    WriteTriStateAttribute(writer, L"CloneFixed", attribute.CloneFixed);
    WriteTriStateAttribute(writer, L"CaseFixed", attribute.CaseFixed);
}

void WriteAttributeTexts(const COMAttribute& attribute, CheckedXMLWriter& writer)
{
    if (attribute.IsPrimary()) {
        omxml::WriteTextElement(writer, L"ClassName", attribute.ClassName);
        omxml::WriteTextElement(writer, L"EnumName", attribute.EnumName);
    }
    omxml::WriteTextElement(writer, L"DisplayName", attribute.DisplayName);
    omxml::WriteTextElement(writer, L"Description", attribute.Description);
    omxml::WriteTextElement(writer, L"CategoryName", attribute.CategoryName);
    omxml::WriteTextElement(writer, L"DefaultValue", attribute.DefaultValue);
    omxml::WriteTextElement(writer, L"QuantityType", attribute.QuantityType);
    omxml::WriteEveryText(writer, L"DisciplineName", attribute.DisciplineNames);
}

} // namespace

void WriteXML(const COMClass& item, CheckedXMLWriter& writer)
{
    writer.StartElement(L"Class");
    omxml::WriteIdentity(writer, item);
    writer.CloseStartTag();
    omxml::WriteTextElement(writer, L"DisplayName", item.DisplayName);
    omxml::WriteTextElement(writer, L"Description", item.Description);
    omxml::WriteTextElement(writer, L"CategoryName", item.CategoryName);
    WriteCustomPropertiesXML(item.CustomProperties, writer);
    omxml::WriteEveryText(writer, L"Superclass", item.Superclasses);
    writer.EndElement(L"Class");
}

void WriteAttributesXML(COMClass& item, CheckedXMLWriter& writer)
{
    writer.StartElement(L"ClassAttributes");
    omxml::WriteGuidAttribute(writer, L"PrimaryGUID", item.PrimaryGUID);
    omxml::WriteGuidAttribute(writer, L"ReferenceGUID", item.ReferenceGUID);
    writer.CloseStartTag();
    writer.ElementString(L"ClassName", item.Name.view());
    omxml::WriteTextElement(writer, L"KnownName", item.KnownName);
    for (const auto& attribute : item.Attributes) WriteXML(*attribute, writer);
    writer.EndElement(L"ClassAttributes");
}

void WriteXML(COMAttribute& attribute, CheckedXMLWriter& writer)
{
    if (attribute.Owner == nullptr) return;
    writer.StartElement(L"Attribute");
    omxml::WriteIdentity(writer, attribute);
    WriteAttributeShape(attribute, writer);
    WriteAttributeTexts(attribute, writer);
    WriteCustomPropertiesXML(attribute.CustomProperties, writer);
    writer.EndElement(L"Attribute");
}
