#pragma once

#include "dialogs/findattributedlg/findattributedlgrules.h"
#include "shell/itemref.h"

#include <cstddef>
#include <string>

class AttributeSearchState;
class CVXClassStore;
class IOutputPane;

// The item a Find Attribute search starts from: by kind, the library, class,
// composite view or class view, with its names.
struct FindAttributeStart {
    FindAttributeStartName name;
    ItemPtr item;
};

// The search's patterns from the texts the user typed, with the remembered
// flags, fields, type filter and options. A pattern that does not compile
// raises VXComException with its message; the type-name pattern is only
// used for a type that names something.
void PrepareFindAttributeSearch(AttributeSearchState& search, const FindAttributeMemory& memory,
                                const std::wstring& findText, const std::wstring& typeName);

// "Search completed - 3 matches found" and its forms.
std::wstring FindAttributeSummary(bool canceled, std::size_t count, bool notAll);
// The Find list's title: the pattern in the start item, or in the library.
std::wstring FindAttributeTitle(const std::wstring& findText, const FindAttributeStartName& start);

// Empties the Find list, searches from the start, closes the hits with the
// summary line and the title, and shows the list.
void RunFindAttributeSearch(AttributeSearchState& search, const FindAttributeStart& start, CVXClassStore& store,
                            IOutputPane& output, const std::wstring& findText);
