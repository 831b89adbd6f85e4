#pragma once

#include <cwchar>

// Equality with regard to case: two nulls are equal, a null and a text are not.
inline bool StringEqual(const wchar_t* a, const wchar_t* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return std::wcscmp(a, b) == 0;
}
