#pragma once

#include <string>
#include <string_view>

// What a Browse button of the import and merge dialogs asks for: an existing
// file of one kind.
struct LibraryFileBrowse {
    std::wstring_view title;
    std::wstring_view filter;
    std::wstring_view defaultSuffix;
};

// The edit's text after Browse: the full path of the file the user chose, or
// the text as it was when the user cancelled. The text is proposed as the file.
std::wstring BrowseLibraryFile(const LibraryFileBrowse& browse, std::wstring_view currentText);
