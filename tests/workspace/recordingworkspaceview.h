/*
 * Stands in for the workspace pane in tests: calls that would change the pane are appended to one
 * list and nothing is drawn. Code under test gets it as an IWorkspaceView and runs its command;
 * the test then reads the list, or the names alone. The one query is answered from a plain field
 * that a test may set beforehand, and it leaves no record.
 */
#pragma once

#include "app/workspace/iworkspaceview.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

// The pane as the item commands and the seeding change it: every call
// recorded in order as one line, so a test compares the list.
class RecordingWorkspaceView final : public IWorkspaceView {
public:
    // One shape serves all methods: what a method does not take stays zero, empty or null. The
    // adding calls fill item, the removing ones handle.
    struct Call {
        std::string what;
        std::int32_t kind = 0;
        std::wstring name;
        ItemPtr item;
        ItemHandle handle;
        ItemHandle library;
    };

    void AddTreeNode(std::int32_t kind, std::wstring_view name, ItemPtr item) override
    {
        // The view is copied into a string, so the record stays valid after the caller's text is
        // gone.
        calls.push_back({"AddTreeNode", kind, std::wstring(name), item, {}, {}});
    }
    void RemoveTreeNodes(const ItemHandle& item) override { calls.push_back({"RemoveTreeNodes", 0, {}, {}, item, {}}); }
    void RemoveTreeNodeUnder(const ItemHandle& item, const ItemHandle& library) override
    {
        calls.push_back({"RemoveTreeNodeUnder", 0, {}, {}, item, library});
    }
    std::uint64_t SelectedTreeNode() const override { return selectedNode; }
    void SelectTreeNode(std::uint64_t nodeId) override
    {
        // The id is kept here alone, not in the record, so a later selection overwrites it.
        selectedNode = nodeId;
        calls.push_back({"SelectTreeNode", 0, {}, {}, {}, {}});
    }
    void AddListRow(std::int32_t kind, std::wstring_view name, ItemPtr item) override
    {
        calls.push_back({"AddListRow", kind, std::wstring(name), item, {}, {}});
    }
    void DeleteListRow(std::int32_t kind, const ItemHandle& item) override
    {
        calls.push_back({"DeleteListRow", kind, {}, {}, item, {}});
    }
    void AddUomNode(std::int32_t kind, ItemPtr item) override
    {
        calls.push_back({"AddUomNode", kind, {}, item, {}, {}});
    }
    void RemoveUomNode(const ItemHandle& item) override { calls.push_back({"RemoveUomNode", 0, {}, {}, item, {}}); }
    void RefreshAll() override { calls.push_back({"RefreshAll", 0, {}, {}, {}, {}}); }
    void ShowClassInDiagram(const ItemHandle& item) override
    {
        calls.push_back({"ShowClassInDiagram", 0, {}, {}, item, {}});
    }
    void ShowDiagramTab() override { calls.push_back({"ShowDiagramTab", 0, {}, {}, {}, {}}); }
    void RebuildDiagram() override { calls.push_back({"RebuildDiagram", 0, {}, {}, {}, {}}); }
    void StartRename() override { calls.push_back({"StartRename", 0, {}, {}, {}, {}}); }

    // The names of the calls, in order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.what);
        return names;
    }

    std::vector<Call> calls;
    std::uint64_t selectedNode = 0;
};

} // namespace vxtest
