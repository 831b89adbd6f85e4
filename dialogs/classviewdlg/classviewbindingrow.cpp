/*
 * Holds a binding's switches as display texts and compares them with the texts at opening.
 */
#include "dialogs/classviewdlg/classviewbindingrow.h"

#include "platform/nocase.h"
#include "viewsunits/csclassviewbinding.h"

namespace {

const wchar_t* CvDlgYesNo(bool on) { return on ? kBindingYes : kBindingNo; }

} // namespace

ClassViewBindingRow ClassViewBindingRow::Of(const CCSClassViewBinding& binding)
{
    ClassViewBindingRow row;
    const COMClassViewBinding* primary = binding.GetPrimaryDefinition();
    if (primary == nullptr) return row;
    row.compositeName = primary->CompositeName.view();
    row.cells = {CvDlgYesNo(primary->Read), CvDlgYesNo(primary->Write), CvDlgYesNo(primary->MultiMap)};
    // Copied before any edit, so a switch toggled twice, from No to Yes and back, counts as
    // unchanged.
    row.opening = row.cells;
    return row;
}

void ClassViewBindingRow::Toggle(BindingSwitch column)
{
    // An empty cell, as in a row without a primary definition, becomes No first and Yes on the
    // next toggle.
    Set(column, Cell(column) == kBindingNo);
}

bool ClassViewBindingRow::Changed(BindingSwitch column) const
{
    const auto index = static_cast<std::size_t>(column);
    return !vx::EqualNoCase(cells[index], opening[index]);
}
