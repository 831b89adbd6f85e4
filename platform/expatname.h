#pragma once

#include <string>

namespace vx::sax {

// The engine runs in namespace mode and hands over each element and attribute
// name as "uri SEP local SEP prefix" (parts absent when empty).
constexpr char kExpatNameSeparator = '\x1F';

// A name split into the three forms the SAX interfaces hand out.
struct ExpatName {
    std::wstring uri;
    std::wstring localName;
    std::wstring qName;  // prefix:local, or local without a prefix
};

ExpatName SplitExpatName(const char* name);

} // namespace vx::sax
