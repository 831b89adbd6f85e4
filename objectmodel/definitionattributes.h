#pragma once

#include "globalinclude/schemavalue.h"
#include "objectmodel/ombase.h"
#include "platform/hresult.h"

#include <cstdint>
#include <optional>

class COMVXClassLibrary;

// The attributes every definition element carries: Name, PrimaryGUID and
// ReferenceGUID. The PrimaryGUID follows the fresh GUID rule of the library
// given (see ReadPrimaryGuid); without one it is read as it stands. Returns the
// result for these attributes and nothing for any other, which the caller
// handles itself.
[[nodiscard]] std::optional<HRESULT> SetIdentityAttribute(OMBase& definition, std::int32_t attributeId, const SchemaValue& value,
                                            COMVXClassLibrary* freshGuidLibrary);
