#pragma once

#include "globalinclude/vxcomexception.h"
#include "objectmodel/omtypes.h"

inline constexpr wchar_t kAttributeTypeNotValid[] = L"argument %ls is not a valid attribute type";

// The type an automation client names for an attribute of a class, class view
// or composite view: the words of library files, compared without regard to
// case (A-Z). Any other text, "ClassView", "" and a null text included, raises
// E_FAIL "argument %ls is not a valid attribute type" with the text given.
AttributeType AttributeTypeArgument(VXComException& record, const wchar_t* text);
