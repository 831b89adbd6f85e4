/*
 * Registers the class form's commands as pairs of callbacks, one setting the command's state and
 * one running it. The state callbacks look at the list when they are called, not when they are
 * registered, so they follow the current row and selection without being told of changes.
 * AddClassCommands is the entry point, which the constructor calls once the list exists. A null
 * state callback means that no state is set here, so the action has to do its own checks.
 */
#include "forms/classform/classform.h"

#include "classstore/csclass.h"
#include "forms/classform/classtreelist.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"

void CClassForm::AddClassCommands()
{
    AddEditCommands();
    AddDialogCommands();
    AddTransferCommands();
    AddListCommands();
    // The status bar asks the active view for pane 123's text at every update.
    AddCommand(Cmd::StatusPane, [this](CommandState& state) { state.text = StatusText(); }, [] {});
}

void CClassForm::AddEditCommands()
{
    // These four commands share two actions, told apart by the flag: false inserts before or moves
    // up, true inserts after or moves down.
    AddCommand(
        Cmd::InsertBefore, [this](CommandState& state) { state.enabled = MayInsertBefore(CurrentCell()); },
        [this] { InsertAttribute(false); });
    AddCommand(
        Cmd::InsertAfter, [this](CommandState& state) { state.enabled = MayInsertAfter(CurrentCell()); },
        [this] { InsertAttribute(true); });
    AddCommand(
        Cmd::MoveUp, [this](CommandState& state) { state.enabled = MayMoveUp(CurrentCell()); },
        [this] { MoveAttribute(false); });
    AddCommand(
        Cmd::MoveDown, [this](CommandState& state) { state.enabled = MayMoveDown(CurrentCell()); },
        [this] { MoveAttribute(true); });
    AddExpandCommands();
    AddStopSortingCommand();
    AddCommand(
        Cmd::Delete, [this](CommandState& state) { state.enabled = MayDeleteAttribute(CurrentCell()); },
        [this] { DeleteAttribute(); });
}

void CClassForm::AddDialogCommands()
{
    AddCommand(
        Cmd::OpenClass,
        [this](CommandState& state) {
            state.text = ClassFormOpenText(FindClassFormOpenTarget(CurrentCell(), Store()));
            // The text itself tells whether there is something to open: a bare "Open " has 5
            // characters and disables the command, while "Open Pump" has 9 and enables it.
            state.enabled = state.text.size() > std::wstring_view(L"Open ").size();
        },
        [this] { OpenClass(); });
    // This and OpenSubclass follow the same rule and run the same chooser; true shows the chosen
    // subclass's attributes below the row, false opens the subclass instead.
    AddCommand(
        Cmd::ExpandSubclass, [this](CommandState& state) { state.enabled = MayChooseSubclass(CurrentCell()); },
        [this] { ChooseSubclass(true); });
    AddCommand(
        Cmd::OpenSubclass, [this](CommandState& state) { state.enabled = MayChooseSubclass(CurrentCell()); },
        [this] { ChooseSubclass(false); });
    // Enabled on any current row, even one without a live attribute; EditCustomProperties then
    // returns without opening the dialog.
    AddCommand(
        Cmd::CustomProperties, [this](CommandState& state) { state.enabled = list_->CurrentItem() != nullptr; },
        [this] { EditCustomProperties(); });
    AddCommand(Cmd::ItemFormProperties, nullptr, [this] {
        if (CCSClass* shown = ShownItem<CCSClass>(); shown != nullptr) {
            Context().services.ShowItemProperties(ItemClass, shown);
        }
    });
    AddCommand(
        Cmd::Properties, [this](CommandState& state) { state.enabled = MayEditAttributeProperties(CurrentCell()); },
        [this] { EditAttributeProperties(); });
    AddCommand(
        Cmd::AssignDiscipline,
        [this](CommandState& state) {
            const std::vector<CCSClassAttribute*> selected = SelectedAttributes();
            // The emptiness test must come first, as back() on an empty vector is undefined. Only
            // the last selected row is judged: with A, B and C selected, C decides. It may be
            // null, for a row without a live attribute.
            state.enabled = !selected.empty() && MayAssignDisciplines(ShownItem<CCSClass>(), selected.back());
        },
        [this] { AssignDiscipline(); });
    AddCommand(
        Cmd::CheckConstruct, [this](CommandState& state) { state.enabled = MayCheckAttribute(CurrentCell()); },
        [this] {
            // The class is checked only when there is no current row at all. A row without a live
            // attribute checks nothing, rather than quietly checking the whole class.
            const ClassFormCell cell = CurrentCell();
            if (cell.attribute != nullptr) {
                Context().services.CheckConstruct(ItemAttribute, cell.attribute);
            } else if (!cell.row && cell.shown != nullptr) {
                Context().services.CheckConstruct(ItemClass, cell.shown);
            }
        });
    AddCommand(Cmd::ShowUsage, nullptr, [this] {
        // Here, unlike in CheckConstruct, a row without a live attribute falls back to the class.
        const ClassFormCell cell = CurrentCell();
        if (cell.attribute != nullptr) {
            Context().services.ShowUsage(ItemAttribute, cell.attribute);
        } else if (cell.shown != nullptr) {
            Context().services.ShowUsage(ItemClass, cell.shown);
        }
    });
    AddCommand(Cmd::FindAttribute, nullptr,
               [this] { Context().dialogs.RunFindAttributeDialog(ItemClass, ShownHandle(), this); });
}

// Cut, Copy and Paste that the list cannot act on go on to the library tree.
void CClassForm::AddTransferCommands()
{
    // The three groups are Cut, Copy and Paste in that order, each with its test first and its
    // action last.
    AddClipboardCommands(
        {[this] { return list_->Rows().CanCutCell(list_->CurrentItem(), list_->GetCurrentColumnId()); }, nullptr,
         [this] { list_->Cut(); }},
        {[this] { return list_->CanCopy(); }, nullptr, [this] { list_->Copy(); }},
        {[this] {
             const ClassRows& rows = list_->Rows();
             // CanPaste is the first gate; the clipboard then picks the rule. Text is judged
             // against the current row and column, anything else as whole rows, for which no cell
             // is passed.
             if (!list_->CanPaste()) return false;
             return list_->ClipboardHasText()
                        ? rows.CanPasteText(list_->CurrentItem(), list_->GetCurrentColumnId())
                        : rows.CanPasteRows();
         },
         nullptr, [this] { list_->Paste(); }});
    AddCommand(
        Cmd::CopyAttribute, [this](CommandState& state) { state.enabled = list_->CanCopy(); },
        [this] { CopyAttribute(); });
}
