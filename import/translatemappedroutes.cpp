/*
 * Asks the migration service about the route of each composite view attribute and logs the
 * answers, as a dry run. TranslateMappedRoutes drives one walk object over the store's composite
 * views; the walk writes the log lines and keeps the count, while the record carries a failure
 * from the service back out. The count is logged first and the failure shown after it.
 */
#include "import/translatemappedroutes.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/waitcursor.h"
#include "import/migrationservice.h"
#include "platform/nocase.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <cstdint>
#include <vector>

namespace {

// The walk over the views, with what it has logged and counted so far.
class RouteTranslationWalk {
public:
    explicit RouteTranslationWalk(IVXMigrationService& service) : service_(service) {}

    // False when the service failed; the failure is then in the record.
    bool Translate(const CCSCompositeView& view, VXComException& record)
    {
        const COMCompositeView* primary = view.GetPrimaryDefinition();
        // A view without a primary definition is still walked; its routes are asked with a null
        // class name.
        const vx::com::Bstr className(primary != nullptr ? primary->ClassName.c_str() : nullptr);
        std::vector<CCSCompositeViewAttribute*> attributes;
        view.GetAttributes(attributes);
        bool headed = false;
        for (const CCSCompositeViewAttribute* attribute : attributes) {
            const vx::com::Bstr route(attribute->GetRoute());
            vx::com::Bstr translated;
            record.SetResult(service_.TranslateRoute(className, route, &translated));
            // Ends this view at once; the failure stays in the record, where the caller finds it.
            if (Failed(record.hr)) return false;
            // An empty answer means an unknown route, which gets no lines. The heading waits for
            // the first known route, so a view without one leaves no trace in the log.
            if (translated.IsEmpty()) continue;
            if (!headed) Log(LogSeverity::Detail, L"\nComposite View = \"%ls\"   \n", TextRef(view.GetName()).view());
            headed = true;
            LogAttribute(*attribute, route, translated);
        }
        return true;
    }

    std::int32_t TranslatedCount() const { return translated_; }

private:
    template <class... Args>
    static void Log(LogSeverity severity, const wchar_t* format, const Args&... args)
    {
        CVXBXRModule::Instance().LogMessage(severity, format, args...);
    }

    void LogAttribute(const CCSCompositeViewAttribute& attribute, const vx::com::Bstr& route,
                      const vx::com::Bstr& translated)
    {
        Log(LogSeverity::Detail, L"    Attribute  \"%ls\" \n        Route =             \"%ls\"   \n",
            TextRef(attribute.GetName()).view(), route.c_str());
        // An answer equal but for case means the route is known and unchanged, so it is logged but
        // not counted. For route "a/b", the answer "A/B" is only found, while "a/c" adds one to
        // the count.
        if (vx::EqualNoCase(translated.View(), route.View())) {
            Log(LogSeverity::Detail, L"        Queried Route Found = \"%ls\" \n", translated.c_str());
            return;
        }
        Log(LogSeverity::Detail, L"        Translated To = \"%ls\" \n", translated.c_str());
        ++translated_;
    }

    IVXMigrationService& service_;
    std::int32_t translated_ = 0;
};

} // namespace

void TranslateMappedRoutes(const CVXClassStore& store, IVXMigrationService* service, WindowHandle owner)
{
    CWaitCursor wait;
    CVXBXRModule::Instance().OutputColoredText(L"", true, kRgbBlack);
    VXComException record;
    // Declared outside the branch so that the count line is also written, with 0, when there is no
    // service.
    std::int32_t translated = 0;
    if (service != nullptr) {
        RouteTranslationWalk walk(*service);
        for (const auto& entry : store.Index<CCSCompositeView>()) {
            // Leaves the loop but not the function, so routes translated before the failure still
            // show up in the count.
            if (!walk.Translate(*entry.item, record)) break;
        }
        translated = walk.TranslatedCount();
    }
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"Routes Translated = \"%d\" \n", translated);
    if (Failed(record.hr)) ReportError(record, owner);
}
