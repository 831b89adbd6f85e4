/*
 * Composes the main window's summary lines and titles, and sorts item kinds by the form and dialog
 * in their kind table row. The kind tests share FindKindRow, and a kind without a row counts as
 * having neither form nor dialog.
 */
#include "app/frame/mainframerules.h"

#include "shell/itemkindtable.h"
#include "platform/format.h"

std::wstring CheckSummaryText(std::int32_t errors, std::size_t entries, bool showWarnings)
{
    if (!showWarnings) return vx::Format(L"%d errors found. Warnings surpressed.", errors);
    // The entries include the errors: 10 entries with 3 errors leave 7 warnings. The cast makes
    // the subtraction signed, so it cannot wrap round.
    const auto warnings = static_cast<std::int64_t>(entries) - errors;
    return vx::Format(L"%d errors found. %d warnings", errors, warnings);
}

std::wstring UsageSummaryText(std::size_t usages)
{
    if (usages == 0) return L"No usages found";
    return vx::Format(L"%ld usages found", usages);
}

std::optional<int> StatusLabelIndex(std::int32_t paneId)
{
    if (paneId == 0) return 0;
    if (paneId == 123) return 1;
    return std::nullopt;
}

std::wstring MainFrameTitle(std::wstring_view documentTitle)
{
    const std::wstring program = vx::Format(L"%s", kMainFrameTitle);
    if (documentTitle.empty()) return program;
    return std::wstring(documentTitle) + L" - " + program;
}

// Title "A - B" with caption "C" gives "A - B - [C]".
std::wstring MaximisedFrameTitle(std::wstring_view title, std::wstring_view frameCaption)
{
    if (frameCaption.empty()) return std::wstring(title);
    return std::wstring(title) + L" - [" + std::wstring(frameCaption) + L"]";
}

// A form takes precedence: a kind whose row has both a form and a dialog is refused here, yet
// accepted by IsFormViewKind and IsPropertiesDialogKind.
bool IsItemPropertiesDialogKind(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr && row->form == FormView::None && row->dialog != PropertiesDialog::None &&
           row->dialog != PropertiesDialog::LibraryDlg;
}

FormView FormViewOf(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr ? row->form : FormView::None;
}

bool IsFormViewKind(std::int32_t kind)
{
    return FormViewOf(kind) != FormView::None;
}

bool IsPropertiesDialogKind(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr && row->dialog != PropertiesDialog::None;
}
