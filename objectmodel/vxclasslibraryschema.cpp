/*
 * Describes as one constant table which elements a library or class store file can hold, with the
 * attributes and children of each. Text rows define the leaf elements; each Complex row then opens
 * a list of attribute rows and Child rows that runs to its EndOfList. A Child row refers to an
 * element by id, so one definition, such as that of Description, serves many parents. The parser
 * base class gets the table through GetSchema, and the ids in its rows are the ones the handlers
 * switch on. An id changed here without its handler would send a value to the wrong place or
 * nowhere.
 */
#include "objectmodel/vxclasslibraryschema.h"

#include "objectmodel/schemarows.h"

namespace {

namespace E = LibraryElement;
namespace A = LibraryAttribute;

using namespace SchemaRows;

// Name has the single id 81 in every element that carries it, so a handler knows whose name it got
// only from the element it is reading. Attributes whose meaning differs between elements are
// written out in the table instead: Count is 61 on the two root elements but 64 on
// ClassAttributes, and Status is 88 on Revision but 84 on Option. The helper is constexpr because
// the constexpr table below calls it.
constexpr SchemaEntry Name() { return String(L"Name", A::Name); }
// A string row: the table asks for no GUID conversion, so the receiving handler gets the text and
// has to deal with a malformed one itself.
constexpr SchemaEntry PrimaryGUID() { return String(L"PrimaryGUID", A::PrimaryGUID); }
// Stands right after PrimaryGUID in each element that has either, so the two are declared as a
// pair. Elements such as Version, Include, Option and ClassViewMapping have neither. The ids are
// separate, 85 here and 86 for this one's partner in reverse: PrimaryGUID is 85 and ReferenceGUID
// is 86.
constexpr SchemaEntry ReferenceGUID() { return String(L"ReferenceGUID", A::ReferenceGUID); }

// To add an element, give it an id, a Text or Complex row of its own, and a Child row under each
// parent that may hold it. Each Complex list needs its EndOfList, or the rows of the next element
// would run into it. As an example, a UOM with Name "ft" and Factor "0.3048" matches the string
// row with id 81 and the double row with id 75, and its DisplayName child leads through id 31 to
// the Text row near the top. IsNavigable is a Long row, unlike Bool rows such as Visible, so its
// handler must expect an integer.
constexpr SchemaEntry kSchema[] = {
    Root(),

    Text(L"Activity", E::Activity),
    Text(L"Application", E::Application),
    Text(L"ApplicationClass", E::ApplicationClass),
    Text(L"ApplicationDate", E::ApplicationDate),
    Text(L"ApplicationOwner", E::ApplicationOwner),
    Text(L"ApplicationVersion", E::ApplicationVersion),
    Text(L"Author", E::Author),
    Text(L"BaseTypeName", E::BaseTypeName),
    Text(L"CategoryName", E::CategoryName),
    Text(L"ClassName", E::ClassName),
    Text(L"ClassViewName", E::ClassViewName),
    Text(L"Comments", E::Comments),
    Text(L"Company", E::Company),
    Text(L"CustomMetaData", E::CustomMetaData),
    Text(L"DefaultValue", E::DefaultValue),
    Text(L"Description", E::Description),
    Text(L"DisciplineName", E::DisciplineName),
    Text(L"DisplayName", E::DisplayName),
    Text(L"EnumName", E::EnumName),
    Text(L"HelpText", E::HelpText),
    Text(L"Keywords", E::Keywords),
    Text(L"KnownName", E::KnownName),
    Text(L"QuantityType", E::QuantityType),
    Text(L"RevisionMapFile", E::RevisionMapFile),
    Text(L"RevisionNote", E::RevisionNote),
    Text(L"Route", E::Route),
    Text(L"Superclass", E::Superclass),
    Text(L"Units", E::Units),
    Text(L"UOMName", E::UOMName),
    Text(L"Usage", E::Usage),
    Text(L"MappingFile", E::MappingFile),
    Text(L"Note", E::Note),

    Complex(L"VXClassLibrary", E::VXClassLibrary),
    Long(L"Count", A::LibraryCount), Name(), PrimaryGUID(), ReferenceGUID(), Long(L"Format", A::Format),
    Bool(L"Root", A::Root),
    Child(E::Header), Child(E::Revision), Child(E::Version), Child(E::Author), Child(E::Company), Child(E::Comments),
    Child(E::Keywords), Child(E::DisciplineName), Child(E::Include), Child(E::QuantityTypeDefn), Child(E::UnitSet),
    Child(E::Enumeration), Child(E::Class), Child(E::ClassAttributes), Child(E::Association), Child(E::ClassView),
    Child(E::CompositeView),
    EndOfList(),

    Complex(L"VXClassStore", E::VXClassStore),
    Long(L"Count", A::LibraryCount), Name(), PrimaryGUID(), ReferenceGUID(), Long(L"Format", A::Format),
    Bool(L"Root", A::Root),
    Child(E::Header), Child(E::Revision), Child(E::Version), Child(E::Company), Child(E::Comments),
    Child(E::Keywords), Child(E::DisciplineName), Child(E::Include), Child(E::QuantityTypeDefn), Child(E::UnitSet),
    Child(E::Enumeration), Child(E::Class), Child(E::ClassAttributes), Child(E::Association), Child(E::ClassView),
    Child(E::CompositeView),
    EndOfList(),

    Complex(L"Header", E::Header),
    Child(E::Revision), Child(E::Version), Child(E::Author), Child(E::Company), Child(E::Comments), Child(E::Keywords),
    Child(E::Include),
    EndOfList(),

    Complex(L"Version", E::Version),
    Long(L"Major", A::Major), Long(L"Minor", A::Minor),
    EndOfList(),

    Complex(L"Revision", E::Revision),
    String(L"Label", A::Label), Name(), String(L"Status", A::RevisionStatus),
    Child(E::Description), Child(E::RevisionNote), Child(E::RevisionMapFile), Child(E::Note), Child(E::MappingFile),
    EndOfList(),

    Complex(L"Include", E::Include),
    String(L"Library", A::Library),
    EndOfList(),

    Complex(L"QuantityTypeDefn", E::QuantityTypeDefn),
    Name(), PrimaryGUID(), ReferenceGUID(),
    Child(E::BaseTypeName), Child(E::DisplayName), Child(E::Description), Child(E::CategoryName),
    Child(E::CustomMetaData), Child(E::UOM), Child(E::UOMDisplayOrder), Child(E::UnitSetUOM),
    EndOfList(),

    Complex(L"UnitSetUOM", E::UnitSetUOM),
    String(L"UnitSet", A::UnitSet), String(L"UOM", A::UOM),
    EndOfList(),

    Complex(L"UOMDisplayOrder", E::UOMDisplayOrder),
    Child(E::UOMName),
    EndOfList(),

    Complex(L"UOM", E::UOM),
    Name(), PrimaryGUID(), ReferenceGUID(), String(L"Formula", A::Formula), Double(L"Factor", A::Factor),
    Double(L"Offset", A::Offset),
    Child(E::DisplayName), Child(E::Description), Child(E::CustomMetaData),
    EndOfList(),

    Complex(L"UnitSet", E::UnitSet),
    Name(), PrimaryGUID(), ReferenceGUID(),
    Child(E::DisplayName), Child(E::CategoryName), Child(E::Description),
    EndOfList(),

    Complex(L"Class", E::Class),
    Name(), PrimaryGUID(), ReferenceGUID(),
    Child(E::DisplayName), Child(E::Description), Child(E::CategoryName), Child(E::CustomMetaData),
    Child(E::Superclass),
    EndOfList(),

    Complex(L"ClassAttributes", E::ClassAttributes),
    Long(L"Count", A::ClassAttributesCount), PrimaryGUID(), ReferenceGUID(),
    Child(E::ClassName), Child(E::KnownName), Child(E::Attribute),
    EndOfList(),

    Complex(L"Attribute", E::Attribute),
    Name(), PrimaryGUID(), ReferenceGUID(), Bool(L"CaseFixed", A::CaseFixed), Bool(L"CloneFixed", A::CloneFixed),
    Bool(L"DefaultFixed", A::DefaultFixed), String(L"Multiplicity", A::Multiplicity), String(L"Type", A::Type),
    Child(E::DisplayName), Child(E::Description), Child(E::CategoryName), Child(E::DefaultValue),
    Child(E::DisciplineName), Child(E::ClassName), Child(E::EnumName), Child(E::QuantityType),
    Child(E::CustomMetaData),
    EndOfList(),

    Complex(L"Enumeration", E::Enumeration),
    Name(), PrimaryGUID(), ReferenceGUID(), Bool(L"EnumIsClosed", A::EnumIsClosed),
    Bool(L"StoreAsInteger", A::StoreAsInteger),
    Child(E::DisplayName), Child(E::Description), Child(E::CategoryName), Child(E::Option),
    EndOfList(),

    Complex(L"Option", E::Option),
    String(L"Status", A::OptionStatus), Long(L"IntegerValue", A::IntegerValue), Name(),
    Child(E::Description),
    EndOfList(),

    Complex(L"Association", E::Association),
    Name(), PrimaryGUID(), ReferenceGUID(),
    Child(E::DisplayName), Child(E::CategoryName), Child(E::DisciplineName), Child(E::Description), Child(E::Role),
    EndOfList(),

    Complex(L"Role", E::Role),
    Long(L"IsNavigable", A::IsNavigable), String(L"Multiplicity", A::Multiplicity), Name(), PrimaryGUID(),
    ReferenceGUID(),
    Child(E::DisplayName), Child(E::Description), Child(E::ClassName), Child(E::CustomMetaData),
    EndOfList(),

    Complex(L"ClassView", E::ClassView),
    Name(), PrimaryGUID(), ReferenceGUID(), String(L"ParentViewGUID", A::ParentViewGUID),
    String(L"ParentAttributeGUID", A::ParentAttributeGUID), Bool(L"Visible", A::Visible),
    Child(E::DisplayName), Child(E::Application), Child(E::ApplicationOwner), Child(E::ApplicationVersion),
    Child(E::ApplicationDate), Child(E::ApplicationClass), Child(E::Description), Child(E::CategoryName),
    Child(E::Usage), Child(E::Activity), Child(E::CustomMetaData), Child(E::ClassViewAttribute),
    EndOfList(),

    Complex(L"ClassViewAttribute", E::ClassViewAttribute),
    String(L"Multiplicity", A::Multiplicity), Name(), PrimaryGUID(), ReferenceGUID(), String(L"Type", A::Type),
    Child(E::DisplayName), Child(E::Description), Child(E::CategoryName), Child(E::ClassViewName),
    Child(E::HelpText), Child(E::QuantityType), Child(E::Units), Child(E::EnumName), Child(E::ClassName),
    Child(E::CustomMetaData),
    EndOfList(),

    Complex(L"CompositeView", E::CompositeView),
    Name(), PrimaryGUID(), ReferenceGUID(), Bool(L"MultiMap", A::MultiMap), Bool(L"Read", A::Read),
    Bool(L"Write", A::Write),
    Child(E::Description), Child(E::CategoryName), Child(E::ClassName), Child(E::Implements),
    Child(E::CompositeViewAttribute),
    EndOfList(),

    Complex(L"CompositeViewAttribute", E::CompositeViewAttribute),
    String(L"Multiplicity", A::Multiplicity), Name(), PrimaryGUID(), ReferenceGUID(), String(L"Type", A::Type),
    Child(E::Description), Child(E::Route), Child(E::EnumName), Child(E::ClassName), Child(E::QuantityType),
    Child(E::CategoryName), Child(E::CustomMetaData),
    EndOfList(),

    Complex(L"Implements", E::Implements),
    Name(),
    Child(E::ClassViewMapping),
    EndOfList(),

    Complex(L"Implementation", E::Implementation),
    Name(), PrimaryGUID(), ReferenceGUID(), String(L"ClassViewName", A::ClassViewName),
    String(L"CompositeName", A::CompositeName), Bool(L"MultiMap", A::MultiMap), Bool(L"Read", A::Read),
    Bool(L"Write", A::Write),
    Child(E::ClassViewMapping),
    EndOfList(),

    Complex(L"ClassViewBinding", E::ClassViewBinding),
    Name(), PrimaryGUID(), ReferenceGUID(), String(L"ClassViewName", A::ClassViewName),
    String(L"CompositeName", A::CompositeName), Bool(L"MultiMap", A::MultiMap), Bool(L"Read", A::Read),
    Bool(L"Write", A::Write),
    Child(E::ClassViewMapping),
    EndOfList(),

    Complex(L"ClassViewMapping", E::ClassViewMapping),
    String(L"From", A::From), String(L"To", A::To),
    EndOfList(),

    Complex(L"CustomProperties", E::CustomProperties),
    Child(E::CustomProperty),
    EndOfList(),

    Complex(L"CustomProperty", E::CustomProperty),
    Name(), String(L"Value", A::Value),
    EndOfList(),

    End(),
};

} // namespace

// Hands out the table itself, not a copy. It is constant and lives as long as the program, so all
// parsers can share it and callers must not free it. No length goes with the pointer; the closing
// End row is what marks where the table stops. Some names occur in it both as element and as
// attribute, with different ids: UnitSet is 51 and 91, UOM is 53 and 92.
const SchemaEntry* VXClassLibrarySchema::GetSchema() { return kSchema; }
