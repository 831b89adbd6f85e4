#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One node of the product family's settings: named child nodes and named text
// values, each kept in the order it first appeared so that the file keeps its
// shape from one save to the next. Names are compared exactly.
class SettingsNode {
public:
    explicit SettingsNode(std::wstring name = {}) : name_(std::move(name)) {}

    const std::wstring& Name() const { return name_; }

    // The child of that name, made empty when there is none yet.
    SettingsNode& Child(std::wstring_view name);
    // The child of that name, or null.
    const SettingsNode* FindChild(std::wstring_view name) const;

    // The text of the value, or nothing when the node holds no value of that name.
    std::optional<std::wstring> Read(std::wstring_view name) const;
    // Sets the value, replacing any earlier text of that name.
    void Write(std::wstring_view name, std::wstring_view text);

    const std::vector<std::unique_ptr<SettingsNode>>& Children() const { return children_; }
    const std::vector<std::pair<std::wstring, std::wstring>>& Values() const { return values_; }

private:
    std::wstring name_;
    std::vector<std::unique_ptr<SettingsNode>> children_;
    std::vector<std::pair<std::wstring, std::wstring>> values_;
};
