/*
 * Runs the walk that asks a migration service about the route of each composite view attribute and
 * logs what it finds. The walk reports only: the tests check that the store stays as it was. Most
 * of them use a stub service that answers from a small table and can fail at a chosen question,
 * and one uses the project's own service with superclasses from the store. Log lines are compared
 * whole, so their order and spacing count, and an extra error display records when an error is
 * shown in relation to them.
 */
#include "classstore/loadfixture.h"
#include "globalinclude/errordisplayregistry.h"
#include "import/impsvctestsupport.h"
#include "import/migrationservice.h"
#include "import/translatemappedroutes.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using vx::com::Bstr;
using vx::com::ComPtr;

// A service that answers routes from a table, records every question and can
// be told to fail at one of them.
class StubService final : public vx::com::RefCounted<IVXMigrationService> {
public:
    // Clears the out pointer on refusal, as callers of QueryInterface may rely on it.
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    [[nodiscard]] HRESULT SetCallback(IVXMigrationCB*) override { return S_OK; }
    [[nodiscard]] HRESULT LoadMappingFiles(const Bstr&) override { return S_OK; }
    [[nodiscard]] HRESULT TranslateClass(const Bstr&, Bstr* newName) override
    {
        *newName = Bstr(L"");
        return S_OK;
    }
    [[nodiscard]] HRESULT TranslateRoute(const Bstr& className, const Bstr& route, Bstr* translated) override
    {
        // The question is recorded before anything else, so one that fails is in the list too. A
        // null route is written as (null), which keeps it apart from an empty one.
        asked.push_back(std::wstring(className.View()) + L"|" + (route.IsNull() ? L"(null)" : route.c_str()));
        // Counts from 1. The list already has the current question, so the default 0 never matches
        // and the stub does not fail.
        if (static_cast<int>(asked.size()) == failAt) {
            // Sets the error text along with the result, so that there is a description to show.
            // The out parameter is left untouched on this path.
            VXComException record;
            record.SetErrorFormat(E_FAIL, L"The service lost its tables");
            return record.GetResult();
        }
        // A question without an entry succeeds with an empty string, which is how a service says
        // that it has no mapping.
        const auto found = answers.find(asked.back());
        *translated = Bstr(found != answers.end() ? found->second : L"");
        return S_OK;
    }

    // Keyed like the recorded questions, class and route with a bar between them, as in Pump|X.
    std::map<std::wstring, std::wstring> answers;
    std::vector<std::wstring> asked;
    int failAt = 0;
};

// An error display that notes how many log lines were there when it was shown.
class OrderedErrors final : public IErrorDisplay {
public:
    // Takes the place of the current display and remembers it. The log is held by reference, so it
    // must outlive this object.
    explicit OrderedErrors(const vxtest::LogTranscript& log)
        : log_(log), previous_(ErrorDisplayRegistry::Install(this))
    {
    }
    // Puts the earlier display back, so objects of this class must end in the reverse order of
    // their creation.
    ~OrderedErrors() { ErrorDisplayRegistry::Install(previous_); }
    // A copy would put the earlier display back a second time when it is destroyed.
    OrderedErrors(const OrderedErrors&) = delete;
    OrderedErrors& operator=(const OrderedErrors&) = delete;

    void Show(std::wstring_view description, WindowHandle) override
    {
        shown.emplace_back(GetVXErrorDescription(Bstr(description)).View());
        // Stored in step with shown, so the same index in both belongs to one error.
        linesBefore.push_back(log_.Lines().size());
    }

    std::vector<std::wstring> shown;
    std::vector<std::size_t> linesBefore;

private:
    const vxtest::LogTranscript& log_;
    IErrorDisplay* previous_;
};

// The import_service store: EquipmentComposite (Mass: Weight), MotorComposite
// (Speed: Rpm) and PumpComposite (Known: A.B, Old: X, Unmapped: Z, NoRoute).
class RouteTranslation : public vxtest::FixtureStoreTest {
protected:
    RouteTranslation() : FixtureStoreTest("import_service")
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("Project/Service.vxcl")).GetRootResult(), S_OK);
        // Drops lines written while the store was loaded; the tests compare the whole log.
        log.Clear();
        // Three kinds of answer: Weight comes back in another case, A.B comes back as it is, and X
        // becomes Y. Motor|Rpm and Pump|Z have no entry and count as unmapped.
        service->answers = {{L"Equipment|Weight", L"weight"}, {L"Pump|A.B", L"A.B"}, {L"Pump|X", L"Y"}};
    }

    // Looks at the modified flags and also at one route that has a translation, since a changed
    // route without a set flag would otherwise go unnoticed.
    void ExpectStoreUnchanged()
    {
        for (const COMVXClassLibrary* library : store.GetPrecedenceList()) EXPECT_FALSE(library->IsModified());
        const CCSCompositeView* pump = store.FindItem<CCSCompositeView>(L"PumpComposite");
        ASSERT_NE(pump, nullptr);
        EXPECT_STREQ(pump->FindAttribute(L"Old")->GetRoute(), L"X");
    }

    ComPtr<StubService> service{new StubService()};
};

TEST_F(RouteTranslation, LogsEveryKnownOrTranslatedRouteAndCountsTheTranslations)
{
    TranslateMappedRoutes(store, service.Get());

    // An attribute without a route is asked about as well, with a null route.
    EXPECT_EQ(service->asked, (std::vector<std::wstring>{L"Equipment|Weight", L"Motor|Rpm", L"Pump|A.B", L"Pump|X",
                                                         L"Pump|Z", L"Pump|(null)"}));
    // MotorComposite is missing because its only route is unmapped: a view's heading is written
    // only with the first route that has an answer. Weight and weight differ just in case, so that
    // route is reported as found and not as translated. Only X to Y raises the count to 1.
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[1] ",
                               L"[1] Composite View = \"EquipmentComposite\"   ",
                               L"[1]     Attribute  \"Mass\" ",
                               L"[1]         Route =             \"Weight\"   ",
                               L"[1]         Queried Route Found = \"weight\" ",
                               L"[1] ",
                               L"[1] Composite View = \"PumpComposite\"   ",
                               L"[1]     Attribute  \"Known\" ",
                               L"[1]         Route =             \"A.B\"   ",
                               L"[1]         Queried Route Found = \"A.B\" ",
                               L"[1]     Attribute  \"Old\" ",
                               L"[1]         Route =             \"X\"   ",
                               L"[1]         Translated To = \"Y\" ",
                               L"[2] Routes Translated = \"1\" ",
                           }));
    EXPECT_TRUE(errors.shown.empty());
    ExpectStoreUnchanged();
}

TEST_F(RouteTranslation, AFailingServiceStopsTheWalkAndIsShownAfterTheCount)
{
    // Replaces the base fixture's display until the end of this test.
    OrderedErrors shown(log);
    // The third question is Pump|A.B, so the walk fails inside PumpComposite, after two views went
    // well.
    service->failAt = 3;

    TranslateMappedRoutes(store, service.Get());

    EXPECT_EQ(service->asked.size(), 3u);
    // PumpComposite leaves no line, as its first question failed. The count line is still written,
    // with 0, because Weight was found but not translated.
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[1] ",
                               L"[1] Composite View = \"EquipmentComposite\"   ",
                               L"[1]     Attribute  \"Mass\" ",
                               L"[1]         Route =             \"Weight\"   ",
                               L"[1]         Queried Route Found = \"weight\" ",
                               L"[2] Routes Translated = \"0\" ",
                           }));
    EXPECT_EQ(shown.shown, std::vector<std::wstring>{L"The service lost its tables"});
    // All 6 lines, the count among them, were there when the error was shown.
    EXPECT_EQ(shown.linesBefore, std::vector<std::size_t>{6});
    ExpectStoreUnchanged();
}

TEST_F(RouteTranslation, WithoutAServiceOnlyTheCountIsLogged)
{
    // A null service is allowed: no view is logged and no error shown, but the closing count still
    // appears.
    TranslateMappedRoutes(store, nullptr);

    EXPECT_EQ(log.Lines(), std::vector<std::wstring>{L"[2] Routes Translated = \"0\" "});
    EXPECT_TRUE(errors.shown.empty());
    ExpectStoreUnchanged();
}

// The project's service over the mapping files, asking the store for
// superclasses: X is mapped on Equipment, which Pump inherits from.
TEST_F(RouteTranslation, TheOwnServiceTranslatesThroughTheStoresSuperclasses)
{
    ComPtr<IVXMigrationService> own;
    ASSERT_EQ(CreateMigrationService(own), S_OK);
    const auto callback = ComPtr<vxtest::StoreCallback>(new vxtest::StoreCallback(store));
    // The callback is set before the mapping files are loaded, the other way round than in the
    // service's own tests; loading must not drop it.
    ASSERT_EQ(own->SetCallback(callback.Get()), S_OK);
    ASSERT_EQ(own->LoadMappingFiles(Bstr(set.WideFile("Mappings/LoadMappingFiles.txt"))), S_OK);

    TranslateMappedRoutes(store, own.Get());

    // EquipmentComposite is missing here because the mapping files know OldWeight but not its
    // route Weight. A.B is mapped on Pump itself as a.b, which differs only in case and so counts
    // as found. X is found one step up on Equipment and is the single translation.
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[1] ",
                               L"[1] Composite View = \"PumpComposite\"   ",
                               L"[1]     Attribute  \"Known\" ",
                               L"[1]         Route =             \"A.B\"   ",
                               L"[1]         Queried Route Found = \"a.b\" ",
                               L"[1]     Attribute  \"Old\" ",
                               L"[1]         Route =             \"X\"   ",
                               L"[1]         Translated To = \"Process.X\" ",
                               L"[2] Routes Translated = \"1\" ",
                           }));
    ExpectStoreUnchanged();
}

} // namespace
