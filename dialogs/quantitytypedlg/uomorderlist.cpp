#include "dialogs/quantitytypedlg/uomorderlist.h"

void CEditUOMOrder::createNewItem()
{
    if (chooseName) chooseName(-1);
}

void CEditUOMOrder::editItem(int index)
{
    if (chooseName) chooseName(index);
}

void CEditUOMOrder::onBrowse()
{
    if (chooseName) chooseName(SelectedIndex());
}
