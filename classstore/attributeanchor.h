#pragma once

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omclass.h"

#include <cstddef>
#include <optional>

// Where a new own attribute of a class goes. The anchor is the own attribute
// that the new one follows; none puts the new one first. Anchors are own
// attributes, while the definitions they stand for lie in class definitions
// of their own order.

// The attribute's place among the class's own attributes; their count when it
// is not one of them (a role attribute, another class's attribute, null).
std::size_t OwnAttributeIndex(const CCSClass& owner, const CCSClassAttribute* attribute);

// The anchor for a new attribute before or after the neighbour: the neighbour
// when after is set, else the own attribute before it. Nothing (not even "no
// anchor") when after is set without a neighbour, or when the neighbour is not
// an own attribute while the class has own attributes.
std::optional<const CCSClassAttribute*> FindInsertAnchor(const CCSClass& owner, const CCSClassAttribute* neighbour,
                                                         bool after);

// The class definition that holds the attribute's primary; null without one.
COMClass* PrimaryClassDefinitionOf(const CCSClassAttribute& attribute);

enum class AnchorEnd { First, Last };

// The first or the last own attribute whose primary lies in the class's
// editable definition, which is not made for this; null when none does.
const CCSClassAttribute* FindEditableAnchor(const CCSClass& owner, AnchorEnd end);

// Adds the attribute behind the first own attribute of the editable
// definition (after set when there is one), raising E_FAIL "Unable to extend
// class" when the class cannot take it and E_UNEXPECTED when making it failed.
CCSClassAttribute& AddBehindFirstOrRaise(CCSClass& owner, VXComException& record, const wchar_t* name);
