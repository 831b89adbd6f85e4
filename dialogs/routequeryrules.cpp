/*
 * Checks a route query, passes it to the migration service and turns the answer into a message and
 * a new field text. Input errors return early with a message only. The service is called inside
 * RunMethod, so its failure arrives as a result code with a filled record and is reported here,
 * not by the dialog.
 */
#include "dialogs/routequeryrules.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "import/migrationservice.h"
#include "platform/nocase.h"

namespace {

// The service's answer for the class as typed, logged; empty when it knows no mapping.
std::wstring TranslateQueriedRoute(IVXMigrationService& service, std::wstring_view className, std::wstring_view route)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Detail, L"    Query Route = \"%ls\"   ", route);
    VXComException record;
    vx::com::Bstr translated;
    RaiseOnFailure(record, service.TranslateRoute(vx::com::Bstr(className), vx::com::Bstr(route), &translated));
    std::wstring found(translated.View());
    if (found.empty()) return found;
    // An answer that differs from the query only in case counts as the same route: \"a.b\"
    // answered by \"A.B\" is logged as found, not as translated. The service's spelling is
    // returned either way.
    if (vx::EqualNoCase(found, route)) {
        module.LogMessage(LogSeverity::Detail, L"    Queried Route Found = \" %ls \" \n", found);
    } else {
        module.LogMessage(LogSeverity::Detail, L"    Translated Route Found = \" %ls \" \n", found);
    }
    return found;
}

} // namespace

RouteQueryOutcome FindRouteMapping(const CVXClassStore& store, IVXMigrationService* service,
                                   std::wstring_view className, std::wstring_view route, WindowHandle errorOwner)
{
    // The order decides which message comes first: with both fields empty the user is asked for
    // the class.
    if (className.empty()) return {std::wstring(kRouteQueryNoClass), std::nullopt};
    if (store.FindClass(std::wstring(className).c_str()) == nullptr) {
        return {std::wstring(kRouteQueryUnknownClass), std::nullopt};
    }
    if (route.empty()) return {std::wstring(kRouteQueryNoRoute), std::nullopt};
    // Without a service the outcome is empty: no message, and the field keeps its text.
    if (service == nullptr) return {};

    RouteQueryOutcome outcome;
    VXComException record;
    record.methodName = L"OnBnClickedFindmapping";
    const HRESULT asked = RunMethod(record, [&] {
        std::wstring found = TranslateQueriedRoute(*service, className, route);
        // Tested before the move below empties found. The empty text is still handed on, so that
        // an earlier translation is cleared.
        if (found.empty()) outcome.message = kRouteQueryNotFound;
        outcome.translated = std::move(found);
    });
    // A failure skips the assignments above, so the outcome carries no second message for the
    // dialog to show.
    if (Failed(asked)) ReportError(record, errorOwner);
    return outcome;
}
