#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

// The tables of the project's migration service: old class names to new ones,
// and for a class of the working data model its old routes to new ones. Keys
// are compared without regard to case; a later entry of a key replaces an
// earlier one.
class MigrationMappings {
public:
    void AddClass(std::wstring_view from, std::wstring_view to);
    void AddRoute(std::wstring_view className, std::wstring_view from, std::wstring_view to);

    // The mapped text, or null when the table has no entry.
    const std::wstring* FindClass(std::wstring_view from) const;
    const std::wstring* FindRoute(std::wstring_view className, std::wstring_view route) const;

    std::size_t ClassCount() const { return classes_.size(); }
    std::size_t RouteCount() const { return routes_.size(); }

private:
    std::map<std::wstring, std::wstring> classes_;
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> routes_;
};
