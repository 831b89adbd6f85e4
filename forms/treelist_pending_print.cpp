/*
 * Draws no page; preparing one only clears continuePrinting and leaves the other state fields
 * alone.
 */
#include "forms/treelist.h"

void CTreeList::PreparePrinting(QPrinter&, int, TreeListPrintState& state)
{
    state.continuePrinting = false;
}

void CTreeList::PrintPage(QPainter&, QPrinter&, int, const TreeListPrintState&, const std::wstring&) {}

void CTreeList::Print(QPrinter&, const std::wstring&) {}
