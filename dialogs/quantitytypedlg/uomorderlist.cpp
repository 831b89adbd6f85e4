/*
 * Forwards the list's New, Edit and browse actions to chooseName, and ignores them while it is
 * unset.
 */
#include "dialogs/quantitytypedlg/uomorderlist.h"

void CEditUOMOrder::createNewItem()
{
    if (chooseName) chooseName(-1, false);
}

void CEditUOMOrder::editItem(int index)
{
    if (chooseName) chooseName(index, true);
}

void CEditUOMOrder::onBrowse()
{
    if (chooseName) chooseName(SelectedIndex(), false);
}
