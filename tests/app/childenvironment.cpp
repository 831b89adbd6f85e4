/*
 * Builds the environment for a child run in two steps. ChildEnvironment copies this process's
 * entries, leaves out those that IsDropped names and appends the overrides; Pointers then lists
 * the resulting texts in the form that exec takes.
 */
#include "childenvironment.h"

#include <algorithm>

extern char** environ;

namespace vxtest {
namespace {

std::string_view NameOf(std::string_view entry)
{
    // Cuts at the first "=", so "A=b=c" gives "A"; an entry without one is its own name.
    return entry.substr(0, entry.find('='));
}

bool IsDropped(std::string_view name, const std::vector<std::string_view>& dropped,
               const std::vector<std::string>& overrides)
{
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "VXBXR_DEBUG") return true;
    if (std::find(dropped.begin(), dropped.end(), name) != dropped.end()) return true;
    // An inherited entry gives way to its override, so no name stands twice.
    return std::any_of(overrides.begin(), overrides.end(),
                       [&](const std::string& entry) { return NameOf(entry) == name; });
}

} // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string_view>& dropped,
                                          const std::vector<std::string>& overrides)
{
    std::vector<std::string> kept;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (!IsDropped(NameOf(text), dropped, overrides)) kept.emplace_back(text);
    }
    // Overrides skip the filter, so a test can still set DISPLAY itself.
    kept.insert(kept.end(), overrides.begin(), overrides.end());
    return kept;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace vxtest
