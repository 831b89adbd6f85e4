#include "objectmodel/vxuomschema.h"

namespace {

using K = SchemaEntryKind;

constexpr SchemaEntry kUOMSchema[] = {
    {K::Root, nullptr, 0},
    {K::StringElement, L"Name", UOMElement::Name},
    {K::StringElement, L"Description", UOMElement::Description},
    {K::StringElement, L"QTName", UOMElement::QTName},
    {K::StringElement, L"BaseUOM", UOMElement::BaseUOM},
    {K::StringElement, L"DisplayUOM", UOMElement::DisplayUOM},
    {K::StringElement, L"Display", UOMElement::Display},
    {K::DoubleElement, L"Factor", UOMElement::Factor},
    {K::DoubleElement, L"Offset", UOMElement::Offset},
    {K::StringElement, L"ConvType", UOMElement::ConvType},

    {K::Complex, L"QuantityType", UOMElement::QuantityType},
    {K::AllowedChild, nullptr, UOMElement::Name},
    {K::AllowedChild, nullptr, UOMElement::QTName},
    {K::AllowedChild, nullptr, UOMElement::Description},
    {K::AllowedChild, nullptr, UOMElement::BaseUOM},
    {K::AllowedChild, nullptr, UOMElement::DisplayUOM},
    {K::EndOfList, nullptr, 0},

    {K::Complex, L"UOM", UOMElement::UOM},
    {K::AllowedChild, nullptr, UOMElement::Name},
    {K::AllowedChild, nullptr, UOMElement::QTName},
    {K::AllowedChild, nullptr, UOMElement::Description},
    {K::AllowedChild, nullptr, UOMElement::Display},
    {K::AllowedChild, nullptr, UOMElement::Factor},
    {K::AllowedChild, nullptr, UOMElement::Offset},
    {K::AllowedChild, nullptr, UOMElement::ConvType},
    {K::EndOfList, nullptr, 0},

    {K::Complex, L"QTInSet", UOMElement::QTInSet},
    {K::AllowedChild, nullptr, UOMElement::QTName},
    {K::AllowedChild, nullptr, UOMElement::DisplayUOM},
    {K::EndOfList, nullptr, 0},

    {K::Complex, L"UOMSet", UOMElement::UOMSet},
    {K::AllowedChild, nullptr, UOMElement::Name},
    {K::AllowedChild, nullptr, UOMElement::Description},
    {K::AllowedChild, nullptr, UOMElement::QTInSet},
    {K::EndOfList, nullptr, 0},

    {K::Complex, L"UOMDefinitions", UOMElement::UOMDefinitions},
    {K::AllowedChild, nullptr, UOMElement::QuantityType},
    {K::AllowedChild, nullptr, UOMElement::UOM},
    {K::AllowedChild, nullptr, UOMElement::UOMSet},
    {K::EndOfList, nullptr, 0},

    {K::End, nullptr, 0},
};

} // namespace

const SchemaEntry* VXUOMSchema::GetSchema() { return kUOMSchema; }
