/*
 * Reads the identity attributes that definition elements share, so that each handler can try its
 * own attributes first and pass the rest on here.
 */
#include "objectmodel/definitionattributes.h"

#include "objectmodel/libraryreaderguid.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

std::optional<HRESULT> SetIdentityAttribute(OMBase& definition, std::int32_t attributeId, const SchemaValue& value,
                                            COMVXClassLibrary* freshGuidLibrary)
{
    switch (attributeId) {
    case LibraryAttribute::Name:
        definition.Name = UniqueStringOf(value);
        return S_OK;
    case LibraryAttribute::PrimaryGUID:
        // Without a library there is nothing to apply the fresh GUID rule with, so the GUID is
        // read like any other.
        if (freshGuidLibrary == nullptr) return ReadGuid(value, definition.PrimaryGUID);
        return ReadPrimaryGuid(value, definition.PrimaryGUID, *freshGuidLibrary);
    case LibraryAttribute::ReferenceGUID: return ReadGuid(value, definition.ReferenceGUID);
    // Differs from S_OK on purpose: the caller can tell an attribute that is not handled here from
    // one read with success.
    default: return std::nullopt;
    }
}
