#pragma once

#include "bench/generatedfiles.h"

#include <cstdint>

// The names of the items of the forms' library.
inline constexpr wchar_t kFormsClass[] = L"Plant Item";
inline constexpr wchar_t kFormsPartClass[] = L"Part";
inline constexpr wchar_t kFormsClassView[] = L"Plant Item Sheet";
inline constexpr wchar_t kFormsPartView[] = L"Part Sheet";
inline constexpr wchar_t kFormsCompositeView[] = L"Plant Item Line";

// A one-file library for the item forms at a size: class "Plant Item" with
// that many attributes, every tenth an object attribute of class "Part" (three
// attributes) so that rows expand; class view "Plant Item Sheet" of the class
// with that many attributes, every tenth a reference to "Part Sheet"; and
// composite view "Plant Item Line" of the class with that many attributes,
// each routed to the class attribute of its name, bound to the class view
// attribute by attribute. Attributes take the plain types in turn, the real
// ones of quantity type "Mass" (the generated units are in the library); the
// library checks without a warning. Written on first use into a folder of its own,
// through the library writer, and kept until the program ends; null when it
// could not be written.
const GeneratedFiles* FormsLibraryOfSize(std::int32_t attributes);
