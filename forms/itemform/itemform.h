#pragma once

#include "classstore/csitemtype.h"
#include "classstore/itemhandle.h"
#include "forms/itemform/formcontext.h"
#include "shell/cmd.h"
#include "shell/commandrouter.h"
#include "shell/icommandtarget.h"
#include "shell/iitemviews.h"
#include "shell/itemref.h"
#include "shell/menuentry.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

class CTreeList;
class CVXClassStore;
class CCSBase;
class QMdiSubWindow;
class QMenu;

// The pattern every item form follows: it shows one item of the open store,
// which it names by handle and resolves whenever it uses it; its list fills
// the whole form; it titles its frame with the item's name; it hears the
// document's hints but its own; and it is the command target of its frame's
// menu and of its list's context menus. A form closes by closing its frame,
// which goes once the event loop is back, so a form may close while a hint
// is being sent.
//
// A form made by the factory is handed its item (SetItem) before its frame
// shows; SetItem runs the initial update: the list (Body()) laid over the
// whole form in "Tahoma" 8.5 pt, the title, the list's columns from the
// application's set of the column kind (fixed-column scrolling as the context
// says), the last column fitted, then Fill and the fixed column synchronised.
// While its frame is the active subwindow the list is active.
//
// A form's list is best made as a child (new) that the form's QWidget part
// deletes: the base's destructor then ends an edit still open in it and lets
// go of the form's row source before the list goes.
class CItemForm : public QWidget, public IItemView, public ICommandTarget {
    Q_OBJECT

public:
    // columnKind: the application column set the list copies (ItemClass,
    // ItemClassView, ItemCompositeView, ItemEnumeration); ItemLibrary for a
    // form without a column set.
    CItemForm(const FormContext& context, CSItemType columnKind, QWidget* parent = nullptr);
    // Ends an edit still open in the list, storing nothing.
    ~CItemForm() override;
    CItemForm(const CItemForm&) = delete;
    CItemForm& operator=(const CItemForm&) = delete;

    // IItemView
    QWidget& GetWidget() override { return *this; }
    ICommandTarget* GetCommandTarget() override { return this; }
    // The first item runs the initial update; another one retitles and refills.
    void SetItem(const ItemHandle& item) override;
    // A plain update, or a hint reaching a form that is closing, does
    // nothing; any other goes to OnHint, with or without its item.
    void OnUpdate(const UpdateHint& hint) override;

    // ICommandTarget: the commands the form added.
    bool Handles(Cmd id) const override;
    void Update(Cmd id, CommandState& state) const override;
    void Execute(Cmd id) override;

    const ItemHandle& ShownHandle() const { return shown_; }
    // The shown item while it lives; null once it is gone.
    template <class T>
    T* ShownItem() const
    {
        return static_cast<T*>(ResolveShown());
    }
    // The form's list; null for a form without one.
    virtual CTreeList* List() = 0;

protected:
    // The item's name, the frame's caption.
    virtual std::wstring Title() const = 0;
    // "Class - ", "Class View - "...: what a printed page's title starts with.
    virtual std::wstring PrintTitlePrefix() const { return {}; }
    // Adds the rows of the shown item to the empty list.
    virtual void Fill() = 0;
    virtual void OnHint(const UpdateHint& hint) = 0;
    // The widget that fills the form: the list, unless the form has another.
    virtual QWidget* Body();

    const FormContext& Context() const { return context_; }
    CVXClassStore& Store() const;
    CSItemType ColumnKind() const { return columnKind_; }

    // A command the form handles: its update rule (the state starts enabled)
    // and its action.
    using UpdateRule = std::function<void(CommandState&)>;
    using Action = std::function<void()>;
    void AddCommand(Cmd id, UpdateRule update, Action action);
    // Cut, Copy or Paste of the form's list. While listCanAct answers false
    // the form does not handle the command, which then goes on to the main
    // frame and the workspace's library tree; otherwise update and action
    // serve it as they serve any command.
    struct ClipboardCommand {
        std::function<bool()> listCanAct;
        UpdateRule update;
        Action action;
    };
    void AddClipboardCommands(ClipboardCommand cut, ClipboardCommand copy, ClipboardCommand paste);
    // Print (57607), the column toggles of the column kind, Save Columns and
    // Reset Columns.
    void AddListCommands();
    // Expand All and Collapse All of the list's rows.
    void AddExpandCommands();
    // Stop Sorting: the list back in the stored order, while it is sorted.
    void AddStopSortingCommand();

    // The frame's caption: Title(), or the given text.
    void Retitle();
    void Retitle(const std::wstring& caption);
    // Deletes every row and fills again, then re-synchronises the fixed column.
    void Refill();
    // Closes the form's frame (or the form without one) once the event loop
    // is back.
    void CloseForm();
    // The list's pages on the shared printer, titled PrintTitlePrefix() + name,
    // after the print dialog.
    void PrintList();
    // A context menu of the form's commands at the cursor.
    void ShowContextMenu(std::span<const MenuEntry> entries);
    // The column header's menu of the column kind (toggles, Reset, Save).
    void ShowHeaderMenu();
    // The two menus above as they would open, for a look before they do.
    std::unique_ptr<QMenu> MakeContextMenu(std::span<const MenuEntry> entries);
    std::unique_ptr<QMenu> MakeHeaderMenu();
    // Status bar pane 123.
    void SetStatusText(const std::wstring& text);

    // Hints the form sends as their sender; SendAddedRemovedToAll sends
    // without sender, so that this form hears it too.
    void SendItemChanged(std::int32_t kind, ItemPtr item);
    void SendAddedRemoved(std::int32_t kind, ItemPtr item);
    void SendAddedRemovedToAll(std::int32_t kind, ItemPtr item);

    // A new parent: the form follows the activation of the frame it lies in.
    void changeEvent(QEvent* event) override;
    // A form that closes, with its frame or alone, ends an open edit storing
    // nothing, before the focus leaving the editor could store it.
    void closeEvent(QCloseEvent* event) override;

private:
    CCSBase* ResolveShown() const;
    void InitialUpdate();
    void CreateListColumns(CTreeList& list);
    void FollowFrame();
    void FollowActivation(bool active);
    void DiscardInPlaceEdit();

    FormContext context_;
    CSItemType columnKind_;
    ItemHandle shown_;
    bool updated_ = false;
    bool closing_ = false;
    // The list of the initial update; the frame whose activation it follows.
    QPointer<CTreeList> list_;
    QPointer<QMdiSubWindow> frame_;
    struct Command {
        UpdateRule update;
        Action action;
    };
    std::map<Cmd, Command> commands_;
    std::map<Cmd, std::function<bool()>> listCanAct_;
};
