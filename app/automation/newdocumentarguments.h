#pragma once

#include "globalinclude/ownedstringarray.h"
#include "globalinclude/vxcomexception.h"
#include "platform/variant.h"

#include <string>
#include <string_view>

// The arguments of a client's NewDocument, each read or checked in a method
// frame, raising through its record.

// A name that could leave its folder (a separator, ".."), that is empty, or
// that holds a character the new library dialog refuses is E_INVALIDARG;
// then the name must be a valid item name.
void CheckNewLibraryName(VXComException& record, std::wstring_view name);

// The given text when it is one and not empty; else the default data model folder.
std::wstring NewDocumentBaseFolder(const vx::com::Variant& given);

// The library lies in a folder of its own name: folder/name/name.vxcl.
std::wstring NewLibraryPath(std::wstring_view folder, std::wstring_view name);

// The class stores to include, in the given order. An array must be a vector,
// whose non-empty texts count (other elements are skipped); any other given
// value is changed to a text, used when not empty.
void ReadIncludedClassStores(VXComException& record, const vx::com::Variant& given, OwnedStringArray& out);
