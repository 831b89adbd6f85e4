/*
 * Writes one quantity type as a QuantityTypeDefn element, merged from its source definitions. The
 * parts merge differently: the display order is taken whole from one definition, the unit-set
 * defaults are merged entry by entry, and the base type name comes from the primary alone. The
 * unit items then write themselves inside the same element.
 */
#include "viewsunits/csquantitytype.h"

#include "classstore/compileform.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csuom.h"

#include <span>

namespace {

// Each unit set's unit from the last source definition that names the set.
StringPairMap MergedSourceUnitSetUOMs(std::span<COMQuantityType* const> definitions)
{
    StringPairMap merged;
    for (const COMQuantityType* definition : definitions) {
        if (!IsSourceDefinition(*definition)) continue;
        // Definitions are visited in order and SetAt replaces an earlier value. If the first maps
        // Metric to m and the second maps it to cm, Metric is written once, with cm.
        for (const StringPair& pair : definition->UnitSetUOMs) merged.SetAt(pair.name.c_str(), pair.value.c_str());
    }
    return merged;
}

void WriteDisplayOrder(CheckedXMLWriter& writer, std::span<COMQuantityType* const> definitions)
{
    const COMQuantityType* chosen =
        LastSourceDefinition(definitions, [](const COMQuantityType& d) { return !d.UOMDisplayOrder.empty(); });
    // Without any order the element is left out altogether, not written empty.
    if (chosen == nullptr) return;
    writer.StartElement(L"UOMDisplayOrder");
    omxml::WriteEveryText(writer, L"UOMName", chosen->UOMDisplayOrder);
    writer.EndElement(L"UOMDisplayOrder");
}

void WriteUnitSetUOMs(CheckedXMLWriter& writer, std::span<COMQuantityType* const> definitions)
{
    for (const StringPair& pair : MergedSourceUnitSetUOMs(definitions)) {
        writer.StartElement(L"UnitSetUOM");
        writer.AttributeString(L"UnitSet", pair.name.view());
        writer.AttributeString(L"UOM", pair.value.view());
        writer.EndElement(L"UnitSetUOM");
    }
}

} // namespace

void CCSQuantityType::CompileXML(CheckedXMLWriter& writer) const
{
    const auto& definitions = GetDefinitions();
    const COMQuantityType* primary = GetPrimaryDefinition();
    // Tested before StartElement, so a quantity type without a primary or a source definition
    // leaves no trace in the output.
    if (primary == nullptr || !HasSourceDefinition(definitions)) return;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Compiling XML for QuantityType %ls\n", primary->Name);
    writer.StartElement(L"QuantityTypeDefn");
    const bool reference = WriteCompiledIdentity(writer, *primary);
    // The base type name is written only when WriteCompiledIdentity returned false. It is read
    // from the primary, as the walk up the base types does.
    if (!reference) WriteCompiledText(writer, L"BaseTypeName", primary->BaseTypeName.view());
    WriteCompiledText(writer, L"Description", LastSourceText(definitions, &COMQuantityType::Description));
    WriteCompiledText(writer, L"CategoryName", LastSourceText(definitions, &COMQuantityType::CategoryName));
    WriteCustomPropertiesXML(MergedSourceCustomProperties(definitions), writer);
    WriteDisplayOrder(writer, definitions);
    WriteUnitSetUOMs(writer, definitions);
    for (const auto& uom : uoms_) uom->CompileXML(writer);
    writer.EndElement(L"QuantityTypeDefn");
}
