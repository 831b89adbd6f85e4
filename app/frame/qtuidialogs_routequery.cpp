/*
 * Runs the route query dialog inside RunMethod, which yields an HRESULT.
 */
#include "app/frame/qtuidialogs.h"

#include "dialogs/routequerydlg.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"

void QtUiDialogs::RunRouteQueryDialog(LibraryDocument& document, QWidget* parent)
{
    VXComException record;
    record.methodName = L"CWorkspaceBar::OnNavigationviewQueryRouteMapping";
    const HRESULT shown = RunMethod(record, [&] {
        QueryRouteMappingDialog dialog(document, parent);
        dialog.exec();
    });
    // A failure is reported from the record, over the top-level window holding the parent, or with
    // no owner when there is no parent.
    if (Failed(shown)) ReportError(record, parent != nullptr ? parent->window() : nullptr);
}
