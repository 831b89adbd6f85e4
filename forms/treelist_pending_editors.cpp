/*
 * Empty bodies for both in-place editors: a call places no editor.
 */
#include "forms/treelist.h"

void CTreeList::ShowInPlaceEdit(const QRect&, const std::wstring&) {}

void CTreeList::ShowInPlaceCombo(const QRect&, const std::vector<std::wstring>&, bool, const std::wstring&) {}
