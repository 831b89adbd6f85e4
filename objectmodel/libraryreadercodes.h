#pragma once

#include "objectmodel/omtypes.h"

// The words of library files turned into codes. Words are compared without
// regard to case; a null text gives the first code of each list.

// "Binary" 1, "Bool" and "Boolean" 2, "Date" 3, "Enum" and "Enumeration" 4,
// "Int" and "Integer" 5, "Object" 6, "Real" 7, "String" 8; anything else 0.
AttributeType ParseAttributeType(const wchar_t* text);

// A class view attribute's Type: "ClassView" is an Object attribute (6),
// anything else as ParseAttributeType.
AttributeType ParseClassViewAttributeType(const wchar_t* text);

// Decided by the first letter: 'C' is Compulsory whatever follows; 'D' is
// Disabled or Deprecated when the whole word is one of them; everything else,
// "Enabled" among it, is Enabled.
OptionStatus ParseOptionStatus(const wchar_t* text);

// "DegreesAPI" 1, "GaugePressure" 2, "VacuumPressure" 3; anything else Linear.
UOMFormula ParseUOMFormula(const wchar_t* text);

// CaseFixed and CloneFixed as read: true 1, false 2.
constexpr TriStateFlag TriStateOf(bool value) { return value ? TriStateTrue : TriStateFalse; }
