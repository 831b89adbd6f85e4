/*
 * Writes the attribute as one compiled XML element, or nothing when it has no source definition. A
 * lone definition is written as it stands; several are merged, with identity, class view name and
 * enumeration from the primary, and type and multiplicity from the effective getters. The
 * remaining texts and custom properties are gathered from the source definitions.
 */
#include "viewsunits/csclassviewattribute.h"

#include "classstore/compileform.h"
#include "globalinclude/stringhelpers.h"
#include "objectmodel/omtypes.h"

#include <span>

namespace {

void WriteMergedTexts(CheckedXMLWriter& writer, std::span<COMClassViewAttribute* const> definitions)
{
    using Definition = COMClassViewAttribute;
    // An extension's text thus replaces the primary's in the output.
    WriteCompiledText(writer, L"DisplayName", LastSourceText(definitions, &Definition::DisplayName));
    WriteCompiledText(writer, L"Description", LastSourceText(definitions, &Definition::Description));
    WriteCompiledText(writer, L"QuantityType", LastSourceText(definitions, &Definition::QuantityType));
    WriteCompiledText(writer, L"Units", LastSourceText(definitions, &Definition::Units));
    WriteCompiledText(writer, L"HelpText", LastSourceText(definitions, &Definition::HelpText));
    WriteCompiledText(writer, L"CategoryName", LastSourceText(definitions, &Definition::CategoryName));
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
}

} // namespace

void CCSClassViewAttribute::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    if (!HasSourceDefinition(definitions)) return;
    // A single source definition is copied as the library file holds it.
    if (definitions.size() == 1) {
        WriteXML(*definitions.front(), writer);
        return;
    }
    const COMClassViewAttribute* primary = GetPrimaryDefinition();
    // Leaves before the element is started, so no element is left open.
    if (primary == nullptr) return;
    writer.StartElement(L"ClassViewAttribute");
    WriteCompiledIdentity(writer, *primary);
    const wchar_t* type = GetAttributeTypeName(GetDataType());
    // Type is written even when its value has no name, then as an empty text.
    writer.AttributeString(L"Type", type != nullptr ? type : L"");
    const wchar_t* multiplicity = GetMultiplicity();
    if (!IsEmptyText(multiplicity)) writer.AttributeString(L"Multiplicity", multiplicity);
    WriteCompiledText(writer, L"ClassViewName", primary->ClassViewName.view());
    WriteCompiledText(writer, L"EnumName", primary->EnumName.view());
    WriteMergedTexts(writer, definitions);
    writer.EndElement(L"ClassViewAttribute");
}
