#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vxtest {

// The environment of the test for a child run of the program: without what
// would give it a display or debug lines on stderr, without the names in
// dropped, and with the "NAME=value" entries of overrides set over the rest.
std::vector<std::string> ChildEnvironment(const std::vector<std::string_view>& dropped,
                                          const std::vector<std::string>& overrides);

// The null-terminated pointer list that exec and spawn take; valid while texts lives.
std::vector<char*> Pointers(std::vector<std::string>& texts);

} // namespace vxtest
