#pragma once

#include <string>

class CCSCompositeViewAttribute;

// The Type and Quantity Type choices that open a chooser instead of naming a value.
inline constexpr wchar_t kEnumerationChoice[] = L"Enumeration...";
inline constexpr wchar_t kObjectChoice[] = L"Object...";
inline constexpr wchar_t kMoreChoice[] = L"More...";

// What the cell of the column shows for the attribute, trailing line breaks
// and blanks cut.
std::wstring CompositeCellText(const CCSCompositeViewAttribute& attribute, int columnId);

// Tells the user that another attribute of the view has the name.
void ShowCompositeNameTaken(const std::wstring& name);
