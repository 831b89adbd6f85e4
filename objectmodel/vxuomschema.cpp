/*
 * Describes the elements of a UOM definitions file as a constant table that the parser base class
 * reads through GetSchema. The leaf elements come first, and the Complex rows then list by id
 * which of them each parent can hold.
 */
#include "objectmodel/vxuomschema.h"

#include "objectmodel/schemarows.h"

namespace {

namespace U = UOMElement;

using namespace SchemaRows;

// Factor and Offset are the only number rows, so they reach UOMReader as doubles with a failed
// mark, the other leaves as strings. The lists say what may occur, not what must: UOMReader copes
// with a missing Factor or Offset.
constexpr SchemaEntry kUOMSchema[] = {
    Root(),
    Text(L"Name", U::Name),
    Text(L"Description", U::Description),
    Text(L"QTName", U::QTName),
    Text(L"BaseUOM", U::BaseUOM),
    Text(L"DisplayUOM", U::DisplayUOM),
    Text(L"Display", U::Display),
    Number(L"Factor", U::Factor),
    Number(L"Offset", U::Offset),
    Text(L"ConvType", U::ConvType),

    Complex(L"QuantityType", U::QuantityType),
    Child(U::Name), Child(U::QTName), Child(U::Description), Child(U::BaseUOM), Child(U::DisplayUOM),
    EndOfList(),

    Complex(L"UOM", U::UOM),
    Child(U::Name), Child(U::QTName), Child(U::Description), Child(U::Display), Child(U::Factor), Child(U::Offset),
    Child(U::ConvType),
    EndOfList(),

    Complex(L"QTInSet", U::QTInSet),
    Child(U::QTName), Child(U::DisplayUOM),
    EndOfList(),

    Complex(L"UOMSet", U::UOMSet),
    Child(U::Name), Child(U::Description), Child(U::QTInSet),
    EndOfList(),

    Complex(L"UOMDefinitions", U::UOMDefinitions),
    Child(U::QuantityType), Child(U::UOM), Child(U::UOMSet),
    EndOfList(),

    End(),
};

} // namespace

// The pointer carries no length; the End row closes the table.
const SchemaEntry* VXUOMSchema::GetSchema() { return kUOMSchema; }
