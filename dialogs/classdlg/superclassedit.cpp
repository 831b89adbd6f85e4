/*
 * Lets the user fill a superclass entry by choosing a class instead of typing its name.
 */
#include "dialogs/classdlg/superclassedit.h"

#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"

CSuperClassEdit::CSuperClassEdit(const QString& title, const CVXClassStore& store, IUiDialogs& dialogs,
                                 QWidget* parent)
    : EditableListBox(title, parent), store_(store), dialogs_(dialogs)
{
    EnableBrowseButton(true);
}

void CSuperClassEdit::onBrowse()
{
    // Read before the chooser runs, so that the choice goes to the entry that was selected when
    // the button was pressed.
    const int selected = SelectedIndex();
    const std::optional<ItemHandle> chosen = dialogs_.ChooseItem(ChooseItemKind::Class, {}, this);
    if (!chosen) return;
    const CCSBase* item = store_.Resolve(*chosen).item;
    // The chooser returns a handle, which need not resolve to a named item; the list then stays as
    // it is.
    if (item == nullptr || item->GetName() == nullptr) return;
    const QString name = ToQString(item->GetName());
    if (selected >= 0) {
        SetText(selected, name);
        return;
    }
    Select(AddText(name));
}
