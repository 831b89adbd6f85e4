#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/omquantitytype.h"
#include "objectmodel/omxmlhelpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool SameName(const OwnedString& a, const OwnedString& b) { return a.IsNull() == b.IsNull() && a.view() == b.view(); }

// A quantity type holds at most one UOM of each name in its file: of several
// with the same name, compared with regard to case, the first is written.
void WriteUOMsXML(const COMQuantityType& quantityType, CheckedXMLWriter& writer)
{
    std::vector<const OwnedString*> written;
    for (const auto& uom : quantityType.UOMs) {
        const auto sameName = [&](const OwnedString* name) { return SameName(*name, uom->Name); };
        if (std::any_of(written.begin(), written.end(), sameName)) continue;
        written.push_back(&uom->Name);
        WriteXML(*uom, writer);
    }
}

void WriteDisplayOrderXML(const COMQuantityType& quantityType, CheckedXMLWriter& writer)
{
    if (quantityType.UOMDisplayOrder.empty()) return;
    writer.StartElement(L"UOMDisplayOrder");
    omxml::WriteEveryText(writer, L"UOMName", quantityType.UOMDisplayOrder);
    writer.EndElement(L"UOMDisplayOrder");
}

void WriteUnitSetUOMsXML(const COMQuantityType& quantityType, CheckedXMLWriter& writer)
{
    for (const StringPair& pair : quantityType.UnitSetUOMs) {
        writer.StartElement(L"UnitSetUOM");
        writer.AttributeString(L"UnitSet", pair.name.view());
        writer.AttributeString(L"UOM", pair.value.view());
        writer.EndElement(L"UnitSetUOM");
    }
}

// Only the not-set marker is left out. Any other value goes to the writer,
// which refuses one that is not finite: left out, it would read back as not
// set, and the unit would lose its value without a word.
bool IsUOMValueWritten(double value) { return IsUOMValueSet(value) || !std::isfinite(value); }

void WriteUOMValuesXML(const COMUOM& uom, CheckedXMLWriter& writer)
{
    if (uom.Formula != UOMFormulaNotSet) writer.AttributeString(L"Formula", GetUOMFormulaName(uom.Formula));
    if (IsUOMValueWritten(uom.Factor)) writer.AttributeDouble(L"Factor", uom.Factor);
    if (IsUOMValueWritten(uom.Offset)) writer.AttributeDouble(L"Offset", uom.Offset);
}

} // namespace

void WriteXML(const COMQuantityType& quantityType, CheckedXMLWriter& writer)
{
    writer.StartElement(L"QuantityTypeDefn");
    omxml::WriteIdentity(writer, quantityType);
    omxml::WriteTextElement(writer, L"BaseTypeName", quantityType.BaseTypeName);
    omxml::WriteTextElement(writer, L"DisplayName", quantityType.DisplayName);
    omxml::WriteTextElement(writer, L"Description", quantityType.Description);
    omxml::WriteTextElement(writer, L"CategoryName", quantityType.CategoryName);
    WriteCustomPropertiesXML(quantityType.CustomProperties, writer);
    WriteUOMsXML(quantityType, writer);
    WriteDisplayOrderXML(quantityType, writer);
    WriteUnitSetUOMsXML(quantityType, writer);
    writer.EndElement(L"QuantityTypeDefn");
}

void WriteXML(const COMUOM& uom, CheckedXMLWriter& writer)
{
    writer.StartElement(L"UOM");
    omxml::WriteIdentity(writer, uom);
    WriteUOMValuesXML(uom, writer);
    omxml::WriteTextElement(writer, L"DisplayName", uom.DisplayName);
    omxml::WriteTextElement(writer, L"Description", uom.Description);
    WriteCustomPropertiesXML(uom.CustomProperties, writer);
    writer.EndElement(L"UOM");
}
