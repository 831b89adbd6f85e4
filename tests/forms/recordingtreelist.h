#pragma once

#include "forms/treelist.h"
#include "forms/treelistdefaultrowsource.h"
#include "platform/textranks.h"

#include <QColor>
#include <QHeaderView>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vxtest {

// One hook or row source call as the list made it; item is the row asked
// about (a drop's target row, a paste's current row).
struct TreeHookCall {
    std::string name;
    const CTreeItem* item = nullptr;
    int columnId = -1;
    std::wstring text;  // the text stored (SetCellText) or answered (GetCellText)
    Qt::DropAction effect = Qt::IgnoreAction;
    QRect rect;  // BeginEdit's cell rectangle
    std::optional<TransferPayload> payload;
    bool refused = false;  // a payload whose handle is gone reached the hook
};

// A tree list over a fixture tree that records every hook call. Roots "r1" to
// "r3", each with children "rN.c1" to "rN.c3", each with grandchildren
// "rN.cM.g1" and "rN.cM.g2"; every row's data is a class handle of store 1
// whose item id names it. Its columns are "Name", "Type", "Description",
// "Default", "Unit" (ids 0 to 4; up to 8 columns with "Minimum", "Maximum",
// "Link"), 100 pixels wide. A cell's text is "<name>/col<column id>", so that
// "r1.c2/col3" is the cell of column id 3 of r1.c2. The list is its own row
// source; what a source is asked is recorded under the name of the list hook
// it answers for.
class RecordingTreeList : public CTreeList, public TreeListDefaultRowSource {
public:
    explicit RecordingTreeList(int columnCount = 5, bool fixedColumn = false, QWidget* parent = nullptr)
        : CTreeList(parent)
    {
        SetRowSource(this);
        SetFixedColumnScrolling(fixedColumn);
        CreateColumns(FixtureColumns(columnCount));
        FillFixture();
    }
    ~RecordingTreeList() override { SetRowSource(nullptr); }

    // The fixture's column set: count columns of width pixels, all shown.
    static CColumnSet FixtureColumns(int count = 5, int width = 100)
    {
        static const wchar_t* const names[] = {L"Name",    L"Type",    L"Description", L"Default",
                                               L"Unit",    L"Minimum", L"Maximum",     L"Link"};
        CColumnSet set;
        for (int id = 0; id < count && id < 8; ++id) {
            ColumnSetEntry& entry = set.InsertAt(static_cast<std::size_t>(id));
            entry.name = names[id];
            entry.columnId = id;
            entry.position = id;
            entry.width = width;
            entry.shown = true;
        }
        return set;
    }
    // The fixture's five columns with "Description" (id 2) hidden, so that
    // list columns 0 to 3 show ids 0, 1, 3 and 4.
    static CColumnSet FixtureColumnsWithDescriptionHidden()
    {
        const CColumnSet set = FixtureColumns();
        CColumnSet reordered;
        std::size_t at = 0;
        for (int id : {0, 1, 3, 4, 2}) {
            ColumnSetEntry& entry = reordered.InsertAt(at++);
            entry.Assign(set[static_cast<std::size_t>(id)]);
            entry.shown = id != 2;
        }
        return reordered;
    }

    // ---- The fixture tree ----------------------------------------------------
    CTreeItem* Root(int r) const { return Roots()[static_cast<std::size_t>(r - 1)].get(); }
    CTreeItem* Child(int r, int c) const { return Root(r)->children[static_cast<std::size_t>(c - 1)].get(); }
    CTreeItem* Grandchild(int r, int c, int g) const
    {
        return Child(r, c)->children[static_cast<std::size_t>(g - 1)].get();
    }
    // The fixture name of a row ("r1.c2"); empty for an item of no name.
    std::wstring NameOf(const CTreeItem* item) const
    {
        if (item == nullptr || !std::holds_alternative<ItemHandle>(item->data)) return {};
        const auto found = names_.find(std::get<ItemHandle>(item->data).itemId);
        return found == names_.end() ? std::wstring() : found->second;
    }
    // The names of the rows shown, top to bottom.
    std::vector<std::wstring> RowNames() const
    {
        std::vector<std::wstring> rows;
        for (const CTreeItem* item : VisibleRows()) rows.push_back(NameOf(item));
        return rows;
    }
    // A new root or child under name, with a handle of its own.
    CTreeItem* AddRoot(const std::wstring& name) { return InsertRootItem({}, 0, NewHandle(name)); }
    CTreeItem* AddChild(CTreeItem* parent, const std::wstring& name)
    {
        return InsertItem(parent, {}, 0, NewHandle(name));
    }
    static ItemHandle HandleOf(const CTreeItem* item) { return std::get<ItemHandle>(item->data); }
    // The payload of a class attribute row showing item, as this list writes it.
    static TransferPayload PayloadOf(const CTreeItem* item)
    {
        ItemHandle attribute = HandleOf(item);
        attribute.kind = ItemAttribute;
        return FormRowTransfer{ItemAttribute, attribute, kSourceListId};
    }

    // ---- Geometry for driving the list with the mouse -----------------------------------
    // Shows the list at that size and waits until it is painted.
    void ShowSized(int width = 600, int height = 400)
    {
        resize(width, height);
        show();
        static_cast<void>(QTest::qWaitForWindowExposed(this));
    }
    // A point inside the cell, dx pixels right of its left edge.
    QPoint CellPoint(const CTreeItem* item, int columnId, int dx = 20) const
    {
        const QRect cell = CellRect(item, columnId);
        return {cell.left() + dx, cell.center().y()};
    }
    // The point offset pixels right of depth x 16 in the tree column.
    QPoint BoxPoint(const CTreeItem* item, int offset) const
    {
        return {header()->sectionViewportPosition(0) + item->depth * 16 + offset, CellRect(item, 0).center().y()};
    }

    // ---- What was recorded ------------------------------------------------------------------
    std::vector<TreeHookCall> calls;
    // GetCellText, GetCellColors, DrawCell and GetColumnCount are recorded
    // only when asked: every paint calls them.
    bool recordQueries = false;

    std::vector<TreeHookCall> CallsNamed(const std::string& name) const
    {
        std::vector<TreeHookCall> found;
        for (const TreeHookCall& call : calls) {
            if (call.name == name) found.push_back(call);
        }
        return found;
    }
    int Count(const std::string& name) const { return static_cast<int>(CallsNamed(name).size()); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const TreeHookCall& call : calls) names.push_back(call.name);
        return names;
    }

    // ---- Scripted answers ---------------------------------------------------------------------
    bool canMoveSelection = true;
    bool canDrag = false;
    bool canDrop = false;
    // Handles (item ids) that the list treats as gone: payloads naming them
    // are refused.
    std::set<std::uint64_t> goneItemIds;
    // Column ids whose cells are read-only: grey RGB(234, 234, 234).
    std::set<int> readOnlyColumns;
    // Runs inside BeginEdit, e.g. to open an editor:
    //   list.beginEdit = [&](CTreeItem* item, int id, const QRect& rect) {
    //       list.ShowInPlaceEdit(rect, list.CellText(*item, id)); };
    std::function<void(CTreeItem*, int columnId, const QRect&)> beginEdit;
    // Runs inside OnExpandItem, before the children's rows appear.
    std::function<void(CTreeItem*)> onExpand;

    bool IsGone(const TransferPayload& payload) const
    {
        const ItemHandle handle = std::visit([](const auto& sent) { return sent.item; }, payload);
        return goneItemIds.count(handle.itemId) > 0;
    }

    // ---- The row source -------------------------------------------------------------------------
    bool MayMoveRows(const CTreeItem*, int) override
    {
        Record("CanMoveSelection");
        return canMoveSelection;
    }
    bool MayDragRows() override
    {
        Record("CanDrag");
        return canDrag;
    }
    std::optional<TransferPayload> WriteRows(const CTreeItem* current) override
    {
        Record("WriteDragData", current);
        if (current == nullptr) return std::nullopt;
        return PayloadOf(current);
    }
    void DropRows(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect) override
    {
        TreeHookCall& call = Record("DropData", target);
        call.payload = payload;
        call.effect = DropActionOf(effect);
        call.refused = IsGone(payload);
    }
    void PasteRows(CTreeItem* current, const TransferPayload& payload, RowTransferEffect effect) override
    {
        TreeHookCall& call = Record("PasteData", current);
        call.payload = payload;
        call.effect = DropActionOf(effect);
        call.refused = IsGone(payload);
    }
    bool MayDropRows(const CTreeItem* target, const TransferPayload& payload) override
    {
        TreeHookCall& call = Record("CanDrop", target);
        call.payload = payload;
        call.refused = IsGone(payload);
        return canDrop && !call.refused;
    }
    void SetCellText(CTreeItem& item, int columnId, const std::wstring& text) override
    {
        Record("SetCellText", &item, columnId).text = text;
    }
    std::wstring CellText(const CTreeItem& item, int columnId) override
    {
        const std::wstring text = NameOf(&item) + L"/col" + std::to_wstring(columnId);
        if (recordQueries) Record("GetCellText", &item, columnId).text = text;
        return text;
    }
    // Every sibling's cell of the column, folded, as the keys of a source that
    // gives sort keys.
    void AppendFoldedCellKeys(std::span<const std::unique_ptr<CTreeItem>> siblings, int columnId,
                              SiblingSortKeys& keys)
    {
        for (const auto& sibling : siblings) {
            AppendFoldedKey(keys.text, CellText(*sibling, columnId));
            keys.EndKey();
        }
    }
    bool IsLive(const CTreeItem& item) override
    {
        const auto* handle = std::get_if<ItemHandle>(&item.data);
        return handle == nullptr || goneItemIds.count(handle->itemId) == 0;
    }

    // ---- Hooks ----------------------------------------------------------------------------------
    void OnExpandItem(CTreeItem* item) override
    {
        Record("OnExpandItem", item);
        if (onExpand) onExpand(item);
    }
    void OnCollapseItem(CTreeItem* item) override { Record("OnCollapseItem", item); }
    void OnItemContextMenu(CTreeItem* item) override { Record("OnItemContextMenu", item); }
    void OnHeaderContextMenu() override { Record("OnHeaderContextMenu"); }
    void BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect) override
    {
        Record("BeginEdit", item, columnId).rect = cellRect;
        if (beginEdit) beginEdit(item, columnId, cellRect);
    }
    bool DrawCell(QPainter&, int columnId, const QRect&, const CTreeItem& item) override
    {
        if (recordQueries) Record("DrawCell", &item, columnId);
        return false;
    }
    int GetColumnCount(const CTreeItem& item) override
    {
        if (recordQueries) Record("GetColumnCount", &item);
        return static_cast<int>(ColumnSet().Count());
    }
    int GetCellColors(const CTreeItem& item, int columnId, bool, bool, QColor& background, QColor&,
                      QColor&) override
    {
        if (recordQueries) Record("GetCellColors", &item, columnId);
        if (readOnlyColumns.count(columnId) > 0) background = QColor(234, 234, 234);
        return 0;
    }

    static constexpr std::uint64_t kSourceListId = 7;

private:
    static Qt::DropAction DropActionOf(RowTransferEffect effect)
    {
        return effect == RowTransferEffect::Move ? Qt::MoveAction : Qt::CopyAction;
    }

    TreeHookCall& Record(const std::string& name, const CTreeItem* item = nullptr, int columnId = -1)
    {
        calls.push_back({name, item, columnId, {}, Qt::IgnoreAction, {}, std::nullopt, false});
        return calls.back();
    }

    ItemHandle NewHandle(const std::wstring& name)
    {
        const std::uint64_t id = nextId_++;
        names_[id] = name;
        return ItemHandle{1, ItemClass, id};
    }

    void FillFixture()
    {
        for (int r = 1; r <= 3; ++r) {
            const std::wstring root = L"r" + std::to_wstring(r);
            CTreeItem* top = AddRoot(root);
            for (int c = 1; c <= 3; ++c) {
                const std::wstring child = root + L".c" + std::to_wstring(c);
                CTreeItem* middle = AddChild(top, child);
                for (int g = 1; g <= 2; ++g) AddChild(middle, child + L".g" + std::to_wstring(g));
            }
        }
    }

    std::map<std::uint64_t, std::wstring> names_;
    std::uint64_t nextId_ = 1;
};

} // namespace vxtest
