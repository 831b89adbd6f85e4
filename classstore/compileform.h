#pragma once

#include "classstore/definitionlibrary.h"
#include "globalinclude/checkedxmlwriter.h"
#include "globalinclude/ownedstring.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/stringpairmap.h"
#include "objectmodel/ombase.h"
#include "objectmodel/omlibrarywriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/omxmlhelpers.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

// The rules that every writer of the class store file shares. A source library
// is one that is not a compiled class store; a source definition lies in one.
// The compile copies only what source definitions give: what included class
// store files define stays in them.

inline bool IsSourceLibrary(const COMVXClassLibrary* library) { return library != nullptr && !library->Compiled; }

template <class Definition>
bool IsSourceDefinition(const Definition& definition)
{
    return IsSourceLibrary(LibraryOf(definition));
}

template <class Definitions>
bool HasSourceDefinition(const Definitions& definitions)
{
    return std::any_of(definitions.begin(), definitions.end(),
                       [](const auto* definition) { return IsSourceDefinition(*definition); });
}

// The value of the last source definition whose field is not empty; empty when
// none has one.
template <class Definitions, class Owner>
std::wstring_view LastSourceText(const Definitions& definitions, OwnedString Owner::*field)
{
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        const OwnedString& text = (*it)->*field;
        if (IsSourceDefinition(**it) && !text.IsEmpty()) return text.view();
    }
    return {};
}

// The last source definition for which the test holds; null when none.
template <class Definitions, class Test>
auto LastSourceDefinition(const Definitions& definitions, Test test) -> std::remove_cvref_t<decltype(*definitions.begin())>
{
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        if (IsSourceDefinition(**it) && test(**it)) return *it;
    }
    return nullptr;
}

// The custom properties of the source definitions, a later definition's value
// replacing an earlier one, as the store shows them. An empty value stays: it
// hides a property that an included class store gives the item.
template <class Definitions>
StringPairMap MergedSourceCustomProperties(const Definitions& definitions)
{
    StringPairMap merged;
    for (const auto* definition : definitions) {
        if (!IsSourceDefinition(*definition)) continue;
        for (const StringPair& pair : definition->CustomProperties) merged.SetAt(pair.name.c_str(), pair.value.c_str());
    }
    return merged;
}

// A text element with the value when it is not empty; a text that starts with
// a NUL is empty, as everywhere the model reads a text as a C string.
inline void WriteCompiledText(CheckedXMLWriter& writer, std::wstring_view name, std::wstring_view text)
{
    if (!text.empty() && text.front() != L'\0') writer.ElementString(name, text);
}
// The same for a text that may be null.
inline void WriteCompiledText(CheckedXMLWriter& writer, std::wstring_view name, const wchar_t* text)
{
    if (!IsEmptyText(text)) writer.ElementString(name, text);
}

// The element's "Name" and its GUID: "ReferenceGUID" when the primary lies in an
// included class store, which the element then only extends; "PrimaryGUID"
// when the element defines the item. Returns whether it is the reference form.
template <class Definition>
bool WriteCompiledIdentity(CheckedXMLWriter& writer, const Definition& primary)
{
    using namespace std::string_view_literals;
    const bool reference = !IsSourceDefinition(primary);
    writer.AttributeString(L"Name"sv, primary.Name.view());
    omxml::WriteGuidAttribute(writer, reference ? L"ReferenceGUID"sv : L"PrimaryGUID"sv, primary.PrimaryGUID);
    return reference;
}

// The display name, description and category of the source definitions (the
// last non-empty of each), in the order most elements write them.
template <class Definitions>
void WriteCompiledCommonTexts(CheckedXMLWriter& writer, const Definitions& definitions)
{
    using namespace std::string_view_literals;
    WriteCompiledText(writer, L"DisplayName"sv, LastSourceText(definitions, &OMBase::DisplayName));
    WriteCompiledText(writer, L"Description"sv, LastSourceText(definitions, &OMBase::Description));
    WriteCompiledText(writer, L"CategoryName"sv, LastSourceText(definitions, &OMBase::CategoryName));
}

// One element per name of the last source definition whose list is not empty.
template <class Definitions, class Owner, class List>
void WriteLastSourceList(CheckedXMLWriter& writer, std::wstring_view name, const Definitions& definitions,
                         List Owner::*field)
{
    const auto* chosen = LastSourceDefinition(definitions, [field](const auto& d) { return !(d.*field).empty(); });
    if (chosen == nullptr) return;
    for (const OwnedString& text : chosen->*field) writer.ElementString(name, text.view());
}
