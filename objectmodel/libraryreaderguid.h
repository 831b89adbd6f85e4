#pragma once

#include "globalinclude/schemavalue.h"
#include "platform/guid.h"
#include "platform/hresult.h"

class COMVXClassLibrary;

// The system's failure for a GUID text that does not parse.

// Reads a GUID attribute in the braced registry form (hexadecimal digits in
// either case) into guid. An empty text reads as all zeros. Any other text
// fails with CO_E_CLASSSTRING and "Invalid class string" on the thread, and
// leaves guid as it was.
[[nodiscard]] HRESULT ReadGuid(const SchemaValue& value, vx::com::Guid& guid);

// ReadGuid for the PrimaryGUID of a definition of library. When it reads as all
// zeros and the library is not a compiled class store, the definition gets a
// fresh item GUID and the library is marked changed: the read-only warning when
// its file is read-only, then the modified flag when it is not yet set.
[[nodiscard]] HRESULT ReadPrimaryGuid(const SchemaValue& value, vx::com::Guid& guid, COMVXClassLibrary& library);
