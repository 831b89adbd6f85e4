/*
 * Writes the merged unit as one UOM element: identity, effective conversion values, texts and
 * custom properties. The conversion values come from the getters, which look at every definition,
 * while the texts go through LastSourceText.
 */
#include "viewsunits/csuom.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omtypes.h"

void CCSUOM::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    const COMUOM* primary = GetPrimaryDefinition();
    // Past this check a primary exists, so the getters below do not reach their fallbacks for a
    // unit without one.
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for UOM %ls\n", primary->Name);
    writer.StartElement(L"UOM");
    WriteCompiledIdentity(writer, *primary);
    const wchar_t* formula = GetUOMFormulaName(GetFormula());
    // A formula without a name gives an empty attribute instead of a null string.
    writer.AttributeString(L"Formula", formula != nullptr ? formula : L"");
    writer.AttributeDouble(L"Factor", GetFactor());
    writer.AttributeDouble(L"Offset", GetOffset());
    WriteCompiledText(writer, L"Description", LastSourceText(definitions, &COMUOM::Description));
    WriteCompiledText(writer, L"DisplayName", LastSourceText(definitions, &COMUOM::DisplayName));
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
    writer.EndElement(L"UOM");
}
