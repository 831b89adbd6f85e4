#pragma once

#include "globalinclude/saxschemaparser.h"
#include "globalinclude/schemaentry.h"

#include <cstdint>

// The element ids of the library schema. Ids 0 to 57 are those of every
// library file reader of the product family; "MappingFile" and "Note", which
// the writer puts into a revision, follow the attribute range so that no
// existing id moves.
namespace LibraryElement {
enum : std::int32_t {
    Activity = 0,
    Application = 1,
    ApplicationClass = 2,
    ApplicationDate = 3,
    ApplicationOwner = 4,
    ApplicationVersion = 5,
    Association = 6,
    Attribute = 7,
    Author = 8,
    VXClassLibrary = 9,
    VXClassStore = 10,
    BaseTypeName = 11,
    CategoryName = 12,
    Class = 13,
    ClassAttributes = 14,
    ClassName = 15,
    ClassView = 16,
    ClassViewAttribute = 17,
    ClassViewMapping = 18,
    ClassViewName = 19,
    ClassViewBinding = 20,
    Comments = 21,
    Company = 22,
    CompositeView = 23,
    CompositeViewAttribute = 24,
    CustomMetaData = 25,
    CustomProperties = 26,
    CustomProperty = 27,
    DefaultValue = 28,
    Description = 29,
    DisciplineName = 30,
    DisplayName = 31,
    Enumeration = 32,
    EnumName = 33,
    Header = 34,
    HelpText = 35,
    Implementation = 36,
    Implements = 37,
    Include = 38,
    Keywords = 39,
    KnownName = 40,
    Option = 41,
    QuantityTypeDefn = 42,
    QuantityType = 43,
    Revision = 44,
    RevisionMapFile = 45,
    RevisionNote = 46,
    Role = 47,
    Route = 48,
    Superclass = 49,
    Units = 50,
    UnitSet = 51,
    UnitSetUOM = 52,
    UOM = 53,
    UOMDisplayOrder = 54,
    UOMName = 55,
    Usage = 56,
    Version = 57,
    MappingFile = 96,
    Note = 97,
};
} // namespace LibraryElement

// The attribute ids of the library schema. An id means something only with
// its element: "Count" and "Status" have one id per element that carries them.
namespace LibraryAttribute {
enum : std::int32_t {
    CaseFixed = 58,
    CloneFixed = 59,
    DefaultFixed = 60,
    LibraryCount = 61,
    Format = 62,
    Root = 63,
    ClassAttributesCount = 64,
    From = 65,
    To = 66,
    ParentAttributeGUID = 67,
    ParentViewGUID = 68,
    Visible = 69,
    MultiMap = 70,
    Read = 71,
    Write = 72,
    EnumIsClosed = 73,
    StoreAsInteger = 74,
    Factor = 75,
    Formula = 76,
    ClassViewName = 77,
    CompositeName = 78,
    Library = 79,
    Multiplicity = 80,
    Name = 81,
    Offset = 82,
    IntegerValue = 83,
    OptionStatus = 84,
    PrimaryGUID = 85,
    ReferenceGUID = 86,
    Label = 87,
    RevisionStatus = 88,
    IsNavigable = 89,
    Type = 90,
    UnitSet = 91,
    UOM = 92,
    Value = 93,
    Major = 94,
    Minor = 95,
};
} // namespace LibraryAttribute

// The schema class of the library file reader: a schema-driven parser whose
// table lists every element of library files (.vxcl, .vxci), of compiled class
// store files (.vxcs) and of older library files. Names are compared with
// regard to case.
class VXClassLibrarySchema : public SAXSchemaParser {
public:
    const SchemaEntry* GetSchema() override;
};
