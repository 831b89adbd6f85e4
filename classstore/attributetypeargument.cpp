/*
 * Turns a client's type word into its enum value; AttributeTypeNotSet from the parser means an
 * error and raises.
 */
#include "classstore/attributetypeargument.h"

#include "globalinclude/textref.h"
#include "objectmodel/libraryreadercodes.h"

AttributeType AttributeTypeArgument(VXComException& record, const wchar_t* text)
{
    const AttributeType type = ParseAttributeType(text);
    if (type == AttributeTypeNotSet) ThrowVXComException(record, E_FAIL, kAttributeTypeNotValid, TextRef(text).view());
    return type;
}
