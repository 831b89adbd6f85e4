#pragma once

#include "globalinclude/stringpairmap.h"
#include "objectmodel/omtypes.h"
#include "platform/guid.h"

#include <string>
#include <vector>

// How the comparison of two libraries reads and shows a value. Texts are
// compared without regard to case (A-Z only); a missing text is empty.
namespace compare {

std::wstring Text(const wchar_t* value);
bool TextsDiffer(const std::wstring& working, const std::wstring& comparison);
// "Binary" .. "String"; empty for a type not set or unknown.
std::wstring DataTypeWord(AttributeType type);
std::wstring BooleanWord(bool value);
std::wstring GuidText(const vx::com::Guid& guid);
// "name=value" pairs joined by ";".
std::wstring CustomPropertiesText(const StringPairMap& properties);
// The counts differ, or a name at one position differs.
bool ListsDiffer(const std::vector<std::wstring>& working, const std::vector<std::wstring>& comparison);
// A name of one list is missing from the other; the order does not count.
bool NameSetsDiffer(const std::vector<std::wstring>& working, const std::vector<std::wstring>& comparison);
std::wstring Join(const std::vector<std::wstring>& names, const wchar_t* separator);

} // namespace compare
