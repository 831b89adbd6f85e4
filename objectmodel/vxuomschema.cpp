#include "objectmodel/vxuomschema.h"

#include "objectmodel/schemarows.h"

namespace {

namespace E = UOMElement;

using namespace SchemaRows;

constexpr SchemaEntry kUOMSchema[] = {
    Root(),
    Text(L"Name", E::Name),
    Text(L"Description", E::Description),
    Text(L"QTName", E::QTName),
    Text(L"BaseUOM", E::BaseUOM),
    Text(L"DisplayUOM", E::DisplayUOM),
    Text(L"Display", E::Display),
    Number(L"Factor", E::Factor),
    Number(L"Offset", E::Offset),
    Text(L"ConvType", E::ConvType),

    Complex(L"QuantityType", E::QuantityType),
    Child(E::Name), Child(E::QTName), Child(E::Description), Child(E::BaseUOM), Child(E::DisplayUOM),
    EndOfList(),

    Complex(L"UOM", E::UOM),
    Child(E::Name), Child(E::QTName), Child(E::Description), Child(E::Display), Child(E::Factor), Child(E::Offset),
    Child(E::ConvType),
    EndOfList(),

    Complex(L"QTInSet", E::QTInSet),
    Child(E::QTName), Child(E::DisplayUOM),
    EndOfList(),

    Complex(L"UOMSet", E::UOMSet),
    Child(E::Name), Child(E::Description), Child(E::QTInSet),
    EndOfList(),

    Complex(L"UOMDefinitions", E::UOMDefinitions),
    Child(E::QuantityType), Child(E::UOM), Child(E::UOMSet),
    EndOfList(),

    End(),
};

} // namespace

const SchemaEntry* VXUOMSchema::GetSchema() { return kUOMSchema; }
