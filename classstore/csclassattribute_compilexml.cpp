/*
 * Writes one own attribute to the compiled XML, folding its definitions into a single Attribute
 * element. CompileXML writes nothing for a role attribute or one without a source definition,
 * copies a lone definition as it is, and merges otherwise. In a merge the type, multiplicity and
 * references come from the primary, while flags, texts and disciplines come from the last source
 * definition that gives them.
 */
#include "classstore/csclassattribute.h"

#include "classstore/compileform.h"
#include "objectmodel/omtypes.h"

#include <span>
#include <string_view>

using namespace std::string_view_literals;

namespace {

std::wstring_view FlagText(TriStateFlag flag) { return flag == TriStateTrue ? L"1"sv : L"0"sv; }

// "1" or "0" from the last source definition that sets the flag; nothing when
// none does.
void WriteLastSourceFlag(CheckedXMLWriter& writer, std::wstring_view name, std::span<COMAttribute* const> definitions,
                         TriStateFlag COMAttribute::*field)
{
    // A cleared flag counts as set: with source definitions holding true, false and not set, in
    // that order, the second is chosen and "0" is written.
    const COMAttribute* chosen =
        LastSourceDefinition(definitions, [field](const COMAttribute& d) { return d.*field != TriStateNotSet; });
    if (chosen != nullptr) writer.AttributeString(name, FlagText(chosen->*field));
}

void WritePrimaryShape(CheckedXMLWriter& writer, COMAttribute& primary)
{
    const wchar_t* type = GetAttributeTypeName(primary.Type);
    writer.AttributeString(L"Type"sv, type != nullptr ? type : L"");
    // Fills the primary's own field, so the value stays in the definition after the compile; it
    // has to run before the field is written on the next line.
    omxml::FillPrimaryMultiplicity(primary.Multiplicity);
    writer.AttributeString(L"Multiplicity"sv, primary.Multiplicity.view());
    writer.AttributeBool(L"DefaultFixed"sv, primary.DefaultFixed);
}

void WriteMergedTexts(CheckedXMLWriter& writer, std::span<COMAttribute* const> definitions)
{
    WriteCompiledText(writer, L"DisplayName"sv, LastSourceText(definitions, &COMAttribute::DisplayName));
    WriteCompiledText(writer, L"QuantityType"sv, LastSourceText(definitions, &COMAttribute::QuantityType));
    WriteCompiledText(writer, L"Description"sv, LastSourceText(definitions, &COMAttribute::Description));
    WriteCompiledText(writer, L"CategoryName"sv, LastSourceText(definitions, &COMAttribute::CategoryName));
    WriteCompiledText(writer, L"DefaultValue"sv, LastSourceText(definitions, &COMAttribute::DefaultValue));
    WriteLastSourceList(writer, L"DisciplineName"sv, definitions, &COMAttribute::DisciplineNames);
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
}

} // namespace

void CCSClassAttribute::CompileXML(CheckedXMLWriter& writer)
{
    const auto& definitions = GetDefinitions();
    if (IsRoleAttribute() || !HasSourceDefinition(definitions)) return;
    // A single source definition is copied as the library file holds it.
    if (definitions.size() == 1) {
        WriteXML(*definitions.front(), writer);
        return;
    }
    COMAttribute* primary = GetPrimaryDefinition();
    // Tested before the element is started, so a missing primary leaves no half-written element.
    if (primary == nullptr) return;
    writer.StartElement(L"Attribute"sv);
    const bool reference = WriteCompiledIdentity(writer, *primary);
    // For a reference the primary's shape, class name and enumeration name are left out, but the
    // flags and merged texts are still written.
    if (!reference) WritePrimaryShape(writer, *primary);
    WriteLastSourceFlag(writer, L"CaseFixed"sv, definitions, &COMAttribute::CaseFixed);
    WriteLastSourceFlag(writer, L"CloneFixed"sv, definitions, &COMAttribute::CloneFixed);
    // Everything written as an XML attribute must come before this call, the child elements after
    // it.
    writer.CloseStartTag();
    if (!reference) {
        WriteCompiledText(writer, L"ClassName"sv, primary->ClassName.view());
        WriteCompiledText(writer, L"EnumName"sv, primary->EnumName.view());
    }
    WriteMergedTexts(writer, definitions);
    writer.EndElement(L"Attribute"sv);
}
