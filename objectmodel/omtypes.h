#pragma once

#include <cstdint>

// Codes shared by the definitions, the class store, the automation interfaces and
// the dialogs. The fields that hold them keep whatever 32-bit value they are
// given (a file or an automation client may supply any number), so the enums have
// a fixed underlying type and every consumer must accept values outside the list.

enum AttributeType : std::int32_t {
    AttributeTypeNotSet = 0,
    AttributeTypeBinary = 1,
    AttributeTypeBoolean = 2,
    AttributeTypeDate = 3,
    AttributeTypeEnumeration = 4,
    AttributeTypeInteger = 5,
    AttributeTypeObject = 6,
    AttributeTypeReal = 7,
    AttributeTypeString = 8,
};

enum OptionStatus : std::int32_t {
    OptionStatusEnabled = 0,
    OptionStatusDisabled = 1,
    OptionStatusCompulsory = 2,
    OptionStatusDeprecated = 3,
};

enum UOMFormula : std::int32_t {
    UOMFormulaLinear = 0,
    UOMFormulaDegreesAPI = 1,
    UOMFormulaGaugePressure = 2,
    UOMFormulaVacuumPressure = 3,
    UOMFormulaNotSet = 4,
};

// CaseFixed and CloneFixed of a class attribute: an extension leaves them unset
// so that the value of the definition it extends shows through. Unlike the
// codes above they only ever hold these three values, which neither a file nor
// a client sets directly, so one byte holds each: a store keeps two for every
// attribute definition.
enum TriStateFlag : std::uint8_t {
    TriStateNotSet = 0,
    TriStateTrue = 1,
    TriStateFalse = 2,
};

// A UOM's factor and offset hold this until a file or the UOM definitions give a
// value; anything at or below it counts as not set, and so does NaN.
constexpr double kUOMValueNotSet = -1e60;
constexpr bool IsUOMValueSet(double value) { return value > kUOMValueNotSet; }

// The words that the library files use; null for 0 and for any code not listed.
const wchar_t* GetAttributeTypeName(std::int32_t type);
const wchar_t* GetOptionStatusName(std::int32_t status);
const wchar_t* GetUOMFormulaName(std::int32_t formula);
