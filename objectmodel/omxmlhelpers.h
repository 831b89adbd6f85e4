#pragma once

#include "globalinclude/checkedxmlwriter.h"
#include "globalinclude/ownedstring.h"
#include "platform/guid.h"

#include <cstdint>
#include <string_view>

class OMBase;

// The small rules that the element writers of the library file share.
namespace omxml {

// "Name", then "PrimaryGUID" and "ReferenceGUID" when they are set: how every
// definition element starts.
void WriteIdentity(CheckedXMLWriter& writer, const OMBase& item);

// The braced text form; nothing for an all-zero GUID.
void WriteGuidAttribute(CheckedXMLWriter& writer, std::wstring_view name, const vx::com::Guid& guid);

// A text element, written only when the text is not empty.
void WriteTextElement(CheckedXMLWriter& writer, std::wstring_view name, const OwnedString& text);

// One text element per entry of a list of names, each written even when empty.
template <class Texts>
void WriteEveryText(CheckedXMLWriter& writer, std::wstring_view name, const Texts& texts)
{
    for (const OwnedString& text : texts) writer.ElementString(name, text.view());
}

// A primary attribute always has a multiplicity in the file: an empty one
// becomes "1" in the definition itself.
void FillPrimaryMultiplicity(OwnedString& multiplicity);

// "Multiplicity" and "Type" of a class view or composite view attribute: a
// primary writes both ("Type" empty when not set), an extension only a
// Multiplicity that is not empty and a Type that names a type.
void WriteViewAttributeShape(CheckedXMLWriter& writer, bool primary, OwnedString& multiplicity, std::int32_t type);

} // namespace omxml
