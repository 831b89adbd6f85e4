#pragma once

#include "classstore/itemhandle.h"
#include "shell/itemref.h"

#include <QTreeView>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CVXClassStore;
class ICommandTarget;
class ItemListModel;
class ItemListSortProxy;
class QMenu;

// One of the pane's five item lists (classes, associations, enumerations,
// class views, composite views): a flat list sortable by a header click,
// whose name column is edited in place. What it asks of the pane goes
// through handlers: opening an item on a double click and renaming it at the
// end of an edit; its context menu's commands go to the owner.
class ItemListCtrl final : public QTreeView {
public:
    // The kind the item opens as (the list's double-click kind) and the item.
    using OpenHandler = std::function<void(std::int32_t kind, ItemPtr item)>;
    // The list's kind, the item and the new name.
    using RenameHandler = std::function<void(std::int32_t kind, ItemPtr item, const std::wstring& name)>;

    // kind: 1, 3, 4, 5 or 6.
    ItemListCtrl(std::int32_t kind, ICommandTarget& owner, QWidget* parent = nullptr);
    ~ItemListCtrl() override;

    std::int32_t Kind() const { return kind_; }
    void SetOpenHandler(OpenHandler handler) { open_ = std::move(handler); }
    void SetRenameHandler(RenameHandler handler) { rename_ = std::move(handler); }

    // The store's items in index order, unsorted; null empties the list. The
    // store is not owned: the list is emptied or filled again before it goes.
    void Fill(const CVXClassStore* store);
    void Clear();
    // A row for the item showing the name given until it is updated.
    void AddRow(std::wstring_view name, const ItemPtr& item);
    void UpdateRow(const ItemHandle& item);
    void DeleteRow(const ItemHandle& item);

    // The item of the current row; none without a current row, even when
    // rows are selected.
    ItemPtr CurrentItem() const;
    // Edits the current row's name; nothing without a current row.
    void StartRename();
    // The end of an edit of the item's name: a name given that differs from
    // the item's goes to the rename handler; then the row shows the item
    // again, so that a refused name shows the old one.
    void EndLabelEdit(const ItemHandle& item, const std::wstring& text);
    // The double click: opens the item of the current row.
    void OnDblClk();
    // The list's context menu, its commands going to the owner.
    std::unique_ptr<QMenu> CreateContextMenu();

    // The cells of every row in the order shown.
    std::vector<std::vector<std::wstring>> ShownRows() const;
    ItemListModel& Model() { return *model_; }
    ItemListSortProxy& SortProxy() { return *proxy_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const std::int32_t kind_;
    ICommandTarget& owner_;
    std::unique_ptr<ItemListModel> model_;
    ItemListSortProxy* proxy_;
    OpenHandler open_;
    RenameHandler rename_;
};
