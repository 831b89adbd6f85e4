/*
 * Writes the compiled form of a composite view attribute that has a source definition, and nothing
 * for one without. A lone definition is copied; several are merged into one element, with the
 * identity taken from the primary and the other values from the effective getters or from all
 * definitions.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/compileform.h"
#include "objectmodel/omtypes.h"

void CCSCompositeViewAttribute::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    if (!HasSourceDefinition(definitions)) return;
    // A single source definition is copied as the library file holds it.
    if (definitions.size() == 1) {
        WriteXML(*definitions.front(), writer);
        return;
    }
    const COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return;
    writer.StartElement(L"CompositeViewAttribute");
    const bool reference = WriteCompiledIdentity(writer, *primary);
    writer.AttributeString(L"Multiplicity", GetMultiplicity());
    const wchar_t* type = GetAttributeTypeName(GetDataType());
    writer.AttributeString(L"Type", type != nullptr ? type : L"");
    // A reference carries only multiplicity and type here; the class and enumeration names are
    // written just for a full definition.
    if (!reference) {
        WriteCompiledText(writer, L"ClassName", primary->ClassName.view());
        WriteCompiledText(writer, L"EnumName", primary->EnumName.view());
    }
    WriteCompiledText(writer, L"QuantityType", GetQuantityType());
    WriteCompiledText(writer, L"Route", GetRoute());
    WriteCompiledCommonTexts(writer, definitions);
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
    writer.EndElement(L"CompositeViewAttribute");
}
