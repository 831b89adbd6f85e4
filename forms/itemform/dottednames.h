#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of a dotted path such as "Nozzle.Flange.Rating", in order, empty
// ones included, as the forms' locate requests name an attribute.
std::vector<std::wstring> SplitDottedNames(std::wstring_view path);
