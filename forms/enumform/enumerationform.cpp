/*
 * Shows the options of one enumeration as a flat list and reacts to the program's hints about it.
 * The constructor wires the row menu, the commands and a properties shortcut. Fill points the row
 * source at the shown handle and adds a root row per key; the rows hold only that key, so texts
 * and edits go through the row source. OnHint then closes the form, renews its title or highlights
 * rows by option name.
 */
#include "forms/enumform/enumerationform.h"

#include "forms/enumform/enumerationformmenus.h"
#include "shell/librarydocument.h"
#include "shell/updatehint.h"
#include "viewsunits/csenumeration.h"

#include <QAction>
#include <QKeySequence>

#include <variant>

// The list is handed rows_, so rows_ has to be constructed first; the order of the members in the
// class sees to that.
CEnumerationForm::CEnumerationForm(const FormContext& context, QWidget* parent)
    : CItemForm(context, ItemEnumeration, parent), rows_(context.document.GetClassStore()),
      list_(new CEnumerationViewTreeList(rows_, this))
{
    list_->SetRowMenu([this] { ShowContextMenu(kEnumerationRowMenu); });
    AddEnumerationCommands();
    // The row menu's key for the enumeration's properties.
    auto* properties = new QAction(this);
    // Qt tells the main Return key from the keypad's Enter, so both are bound.
    properties->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter)});
    properties->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(properties);
    connect(properties, &QAction::triggered, this, [this] { Execute(Cmd::ItemFormProperties); });
}

CEnumerationForm::~CEnumerationForm() = default;

std::wstring CEnumerationForm::Title() const
{
    const CCSEnumeration* enumeration = ShownItem<CCSEnumeration>();
    return enumeration != nullptr ? std::wstring(enumeration->GetName()) : std::wstring();
}

void CEnumerationForm::Fill()
{
    // The handle must be set first, as the row source resolves it to find the options.
    rows_.SetEnumeration(ShownHandle());
    for (std::int64_t key : rows_.Fill()) list_->InsertRootItem({}, 0, key);
}

// Besides its own enumeration's, a library's removal closes the form: the
// rows name options that a removed include takes with it.
void CEnumerationForm::OnHint(const UpdateHint& hint)
{
    if (hint.number == UpdateHint::ItemsAddedRemoved && hint.kind == ItemLibrary) {
        CloseForm();
        return;
    }
    // This comes before the enumeration check below, which would drop a hint of the option kind.
    if (hint.kind == ItemEnumerationOption && hint.number == UpdateHint::LocateItem) {
        if (hint.location) Locate(hint.location->subName);
        return;
    }
    const auto* enumeration = std::get_if<CCSEnumeration*>(&hint.item);
    // A null item is dropped here; otherwise it would equal shown once the form's own enumeration
    // no longer resolves.
    if (hint.kind != ItemEnumeration || enumeration == nullptr || *enumeration == nullptr) return;
    const CCSEnumeration* shown = ShownItem<CCSEnumeration>();
    if (hint.number == UpdateHint::ItemChanged && *enumeration == shown) Retitle();
    // Removed before the hint went out, the enumeration no longer resolves.
    if (hint.number == UpdateHint::ItemsAddedRemoved && (*enumeration == shown || shown == nullptr)) CloseForm();
}

void CEnumerationForm::Locate(const std::wstring& optionName)
{
    for (CTreeItem* row : list_->VisibleRows()) {
        if (rows_.NameEquals(*row, optionName)) list_->HighlightTreeItem(row);
    }
}

CItemForm* CreateEnumerationForm(const FormContext& context) { return new CEnumerationForm(context); }
