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
    // prefix:local; unused without a prefix, when the qualified name is the local one.
    std::wstring prefixedName;
    bool prefixed = false;

    const std::wstring& QName() const { return prefixed ? prefixedName : localName; }
};

// Splits into the texts of into, reusing their storage.
void SplitExpatName(const char* name, ExpatName& into);

} // namespace vx::sax
