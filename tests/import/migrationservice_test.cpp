/*
 * Drives the migration service through its interface: a list file names the mapping files, loading
 * them fills the class and route tables, and the translate calls answer from those tables. Tests
 * load first and ask afterwards, since a translation can only find what the last successful load
 * left. Route lookups that go past the class itself need a callback that names superclasses; one
 * group of tests uses a callback with a fixed table that records its questions, another asks a
 * loaded class store. The failure tests load good tables first, so that they can tell whether a
 * failed load left them alone.
 */
#include "classstore/loadfixture.h"
#include "import/impsvctestsupport.h"
#include "import/migrationservice.h"
#include "import/vxmigrationservice.h"
#include "support/threaderror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using vx::com::Bstr;
using vx::com::ComPtr;
using vxtest::ThreadErrorDescription;
using ::testing::HasSubstr;

// The project's service over the mapping files of the import_service set,
// copied so that a test may write list files beside them.
class OwnService : public ::testing::Test {
protected:
    OwnService()
    {
        // Uses EXPECT because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        ComPtr<IVXMigrationService> made;
        EXPECT_EQ(CreateMigrationService(made), S_OK);
        service = made;
    }

    // The list is named relative to the Mappings folder of the copy.
    HRESULT Load(const std::string& list) { return service->LoadMappingFiles(Bstr(set.WideFile("Mappings/" + list))); }

    // A list file of the given lines beside the mapping files.
    HRESULT LoadLines(const std::string& lines)
    {
        // Binary mode keeps the line ends exactly as the test gives them. The stream is a
        // temporary, so it is closed and its content written before Load opens the file. A second
        // call in one test overwrites the earlier list.
        std::ofstream(set.File("Mappings/Test.txt"), std::ios::binary) << lines;
        return Load("Test.txt");
    }

    std::wstring Class(const wchar_t* name)
    {
        // The text "unset" shows up in the result if the service returns S_OK without writing its
        // answer. A name without a mapping must give an empty string that is not null.
        Bstr translated(L"unset");
        EXPECT_EQ(service->TranslateClass(Bstr(name), &translated), S_OK);
        EXPECT_FALSE(translated.IsNull());
        return std::wstring(translated.View());
    }

    // Takes Bstr rather than plain pointers, so that a case can hand in a null route. The error
    // text is printed with a failure because the HRESULT alone does not say what went wrong.
    std::wstring Route(const Bstr& className, const Bstr& route)
    {
        Bstr translated(L"unset");
        EXPECT_EQ(service->TranslateRoute(className, route, &translated), S_OK) << ThreadErrorDescription();
        EXPECT_FALSE(translated.IsNull());
        return std::wstring(translated.View());
    }

    // Declared before the service, so the copied files are destroyed after it.
    vxtest::StoreFixtureCopy set{"import_service"};
    ComPtr<IVXMigrationService> service;
};

TEST_F(OwnService, IsTheProgramsFactoryDefaultAndAnswersForItsInterface)
{
    void* asked = nullptr;
    ASSERT_EQ(service->QueryInterface(kIID_IVXMigrationService, &asked), S_OK);
    EXPECT_EQ(asked, static_cast<void*>(service.Get()));
    // A successful QueryInterface adds a reference for the caller, which is given back here. The
    // fixture's own pointer keeps the service alive.
    static_cast<IVXMigrationService*>(asked)->Release();
    // The variable still holds the old pointer at this point, so the null check after it proves
    // that a refused request clears the out parameter.
    EXPECT_EQ(service->QueryInterface(kIID_IVXMigrationCB, &asked), E_NOINTERFACE);
    EXPECT_EQ(asked, nullptr);
}

// The list has a byte-order mark, CR LF line ends, a comment, blank lines and
// a path with blanks around it in a sub-folder.
TEST_F(OwnService, ReadsTheListBesideItAndMapsClassesIgnoringCase)
{
    ASSERT_EQ(Load("LoadMappingFiles.txt"), S_OK) << ThreadErrorDescription();

    struct Case {
        const wchar_t* oldName;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"oldpump", L"CentrifugalPump"},  // the later entry of a key wins
        {L"OldPump", L"CentrifugalPump"},
        {L"Blower", L"Fan"},
        {L"Compressor", L""},
        {L"", L""},
        {nullptr, L""},
    };
    // A null name is a case of its own, and it must not be streamed as a string when the
    // expectation fails.
    for (const Case& c : cases) EXPECT_EQ(Class(c.oldName), c.expected) << (c.oldName ? c.oldName : L"(null)");
    // The counts are not part of the interface, so the test casts down to the class behind it.
    const MigrationMappings& tables = static_cast<VXMigrationService*>(service.Get())->GetMappings();
    // OldPump and Blower are the two classes; the repeated OldPump entry replaces the earlier one
    // instead of adding a third.
    EXPECT_EQ(tables.ClassCount(), 2u);
    EXPECT_EQ(tables.RouteCount(), 6u);
}

TEST_F(OwnService, AnAbsolutePathInTheListIsTakenAsItIs)
{
    // If the list's folder were put in front of this path too, the file would not be found and the
    // load would fail.
    ASSERT_EQ(LoadLines(set.File("Mappings/Classes.xml") + "\n"), S_OK) << ThreadErrorDescription();
    EXPECT_EQ(Class(L"Blower"), L"Fan");
}

TEST_F(OwnService, ABackslashInARelativePathCountsAsASeparator)
{
    // The line has no line end, so this also covers a last line that stops at the end of the file.
    // The path must lead to Routes.xml in the sub-folder Routes.
    ASSERT_EQ(LoadLines("Routes\\Routes.xml"), S_OK) << ThreadErrorDescription();
    EXPECT_EQ(Route(L"Equipment", L"X"), L"Process.X");
}

TEST_F(OwnService, AnEmptyListLeavesEmptyTables)
{
    // Filling the tables first gives the empty answer below its meaning: Blower was mapped to Fan
    // and the empty list took that away.
    ASSERT_EQ(Load("LoadMappingFiles.txt"), S_OK);
    ASSERT_EQ(LoadLines("# nothing yet\n\n"), S_OK) << ThreadErrorDescription();
    EXPECT_EQ(Class(L"Blower"), L"");
}

TEST_F(OwnService, ASecondLoadReplacesTheTablesWhole)
{
    ASSERT_EQ(Load("LoadMappingFiles.txt"), S_OK);
    ASSERT_EQ(LoadLines("Replacement.xml"), S_OK) << ThreadErrorDescription();

    // Blower is in both sets and must give the new answer, Compressor instead of Fan. OldPump and
    // the route OldWeight were only in the first set, so a load that merged tables would still
    // answer for them.
    EXPECT_EQ(Class(L"Blower"), L"Compressor");
    EXPECT_EQ(Class(L"OldPump"), L"");
    EXPECT_EQ(Route(L"Equipment", L"OldWeight"), L"");
}

struct FailedLoad {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::string lines;  // of the list file; "" loads a list that does not exist
    // The marker <dir> stands for the Mappings folder, whose path is known only when the test
    // runs.
    std::wstring description;
};

// Uses WithParamInterface because OwnService already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class OwnServiceFailedLoad : public OwnService, public ::testing::WithParamInterface<FailedLoad> {};

// Whatever fails, nothing of the new files is kept and the old tables answer
// as before; the error text names the file and, where there is one, the line.
TEST_P(OwnServiceFailedLoad, KeepsTheOldTablesAndNamesTheFile)
{
    const FailedLoad& run = GetParam();
    // These are the old tables that must survive the failing load that follows.
    ASSERT_EQ(Load("LoadMappingFiles.txt"), S_OK);

    const HRESULT loaded = run.lines.empty() ? Load("Missing.txt") : LoadLines(run.lines);

    EXPECT_TRUE(Failed(loaded));
    const std::wstring folder = set.WideFile("Mappings/");
    std::wstring expected = run.description;
    // The 5 is the length of the marker. Each search starts again from the front, so the loop ends
    // only because the folder's path does not contain the marker itself.
    for (std::size_t at = expected.find(L"<dir>"); at != std::wstring::npos; at = expected.find(L"<dir>"))
        expected.replace(at, 5, folder);
    EXPECT_EQ(ThreadErrorDescription(), expected);
    // Replacement.xml maps Blower to Compressor, and some cases list it before the file that
    // fails. Getting Fan here shows that a good file ahead of the bad one was not kept either.
    EXPECT_EQ(Class(L"Blower"), L"Fan");
    EXPECT_EQ(Class(L"Pump"), L"");
    EXPECT_EQ(Route(L"Equipment", L"OldWeight"), L"Weight.Dry");
}

// The cases MissingMappingFile and Truncated put a good file first, so the failure comes after
// some mappings could have been read. Files that cannot be opened or read report the system's text
// without a position, while errors in the content give line and column.
INSTANTIATE_TEST_SUITE_P(
    Files, OwnServiceFailedLoad,
    ::testing::Values(
        FailedLoad{"MissingList", "",
                   L"The mapping list file <dir>Missing.txt could not be read: No such file or directory"},
        FailedLoad{"MissingMappingFile", "Replacement.xml\nNowhere.xml\n",
                   L"Error in the mapping file <dir>Nowhere.xml: No such file or directory"},
        FailedLoad{"Folder", "Routes\n", L"Error in the mapping file <dir>Routes: Is a directory"},
        FailedLoad{"Truncated", "Replacement.xml\nTruncated.xml\n",
                   L"Error in the mapping file <dir>Truncated.xml (Ln 4, Col 3): MSXML Fatal error: unclosed token"},
        FailedLoad{"UnknownAttribute", "UnknownAttribute.xml",
                   L"Error in the mapping file <dir>UnknownAttribute.xml (Ln 3, Col 3): Unexpected Attribute Note"},
        FailedLoad{"UnknownElement", "UnknownElement.xml",
                   L"Error in the mapping file <dir>UnknownElement.xml (Ln 4, Col 3): "
                   L"Unexpected element <UnitMapping>"},
        FailedLoad{"MissingAttribute", "MissingTo.xml",
                   L"Error in the mapping file <dir>MissingTo.xml (Ln 3, Col 43): "
                   L"The attribute To is missing or empty"},
        FailedLoad{"WrongRoot", "WrongRoot.xml",
                   L"Error in the mapping file <dir>WrongRoot.xml (Ln 2, Col 1): "
                   L"The root element of a mapping file must be <MigrationMappings>"},
        FailedLoad{"ExternalEntity", "ExternalEntity.xml",
                   L"Error in the mapping file <dir>ExternalEntity.xml (Ln 4, Col 35): "
                   L"MSXML Fatal error: reference to external entity in attribute"}),
    [](const auto& info) { return std::string(info.param.name); });

// Cases over a callback of its own: CentrifugalPump names Pump and Rotating,
// Pump names Equipment, and LoopA and LoopB name each other.
struct RouteCase {
    const char* name;
    const wchar_t* className;
    const wchar_t* route;
    // Empty when neither the class nor a class above it maps the route.
    std::wstring expected;
    // The classes whose superclasses the callback was asked for, in order. A class that maps the
    // route itself is not asked about, so it is missing here.
    std::vector<std::wstring> asked;
};

class OwnServiceRoutes : public OwnService, public ::testing::WithParamInterface<RouteCase> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the cases never run
        // against empty tables.
        ASSERT_EQ(Load("LoadMappingFiles.txt"), S_OK) << ThreadErrorDescription();
        callback = ComPtr<vxtest::TableCallback>(new vxtest::TableCallback());
        // LoopB names LoopA and also itself in lower case. The search must compare visited classes
        // without regard to case, or it would take loopb for a new class and ask again.
        callback->superclasses = {{L"CentrifugalPump", {L"Pump", L"Rotating"}},
                                  {L"Pump", {L"Equipment"}},
                                  {L"LoopA", {L"LoopB"}},
                                  {L"LoopB", {L"LoopA", L"loopb"}}};
        // The fixture holds its own reference to the callback, so its record can be read after the
        // lookup.
        ASSERT_EQ(service->SetCallback(callback.Get()), S_OK);
    }

    ComPtr<vxtest::TableCallback> callback;
};

// For CentrifugalPump and OldWeight, the class has no mapping, so its superclasses Pump and
// Rotating are queued. Pump has none either, and its Equipment goes behind Rotating. Rotating then
// answers Weight.Rotor. A depth-first search would have reached Equipment first and given
// Weight.Dry.
TEST_P(OwnServiceRoutes, LooksUpTheClassThenItsSuperclassesBreadthFirst)
{
    const RouteCase& run = GetParam();
    EXPECT_EQ(Route(run.className, run.route), run.expected);
    EXPECT_EQ(callback->asked, run.asked);
    // Translating a route must only ask for superclasses and never have the callback validate
    // anything.
    EXPECT_EQ(callback->validations, 0);
}

// KnownAndUnchanged shows that a route mapped to itself returns its text, which tells it apart
// from an unmapped one. In Cycle, LoopA leads to LoopB, whose superclasses were both seen already,
// so the search ends with an empty answer. A null or empty route is answered without a single
// question.
INSTANTIATE_TEST_SUITE_P(
    Mappings, OwnServiceRoutes,
    ::testing::Values(RouteCase{"OwnClass", L"Equipment", L"oldweight", L"Weight.Dry", {}},
                      RouteCase{"KnownAndUnchanged", L"pump", L"a.b", L"a.b", {}},
                      RouteCase{"Superclass", L"Pump", L"X", L"Process.X", {L"Pump"}},
                      // Rotating is one step up, Equipment two: breadth first finds Rotating.
                      RouteCase{"NearestSuperclass", L"CentrifugalPump", L"OldWeight", L"Weight.Rotor",
                                {L"CentrifugalPump", L"Pump"}},
                      RouteCase{"Unmapped", L"CentrifugalPump", L"Nothing", L"",
                                {L"CentrifugalPump", L"Pump", L"Rotating", L"Equipment"}},
                      RouteCase{"Cycle", L"LoopA", L"Nothing", L"", {L"LoopA", L"LoopB"}},
                      RouteCase{"ThroughCycle", L"LoopA", L"Flow", L"Loop.Flow", {L"LoopA"}},
                      RouteCase{"NullRoute", L"Pump", nullptr, L"", {}},
                      RouteCase{"EmptyRoute", L"Pump", L"", L"", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnService, WithoutACallbackOnlyTheClassItselfIsLookedUp)
{
    ASSERT_EQ(Load("LoadMappingFiles.txt"), S_OK);
    EXPECT_EQ(Route(L"Equipment", L"X"), L"Process.X");
    // With a callback the same lookup gives Process.X through Equipment; without one it ends at
    // Pump, which is success with an empty answer and not an error.
    EXPECT_EQ(Route(L"Pump", L"X"), L"");
}

TEST_F(OwnService, AFailingCallbackFailsTheTranslation)
{
    ASSERT_EQ(Load("LoadMappingFiles.txt"), S_OK);
    const auto callback = ComPtr<vxtest::TableCallback>(new vxtest::TableCallback());
    // Pump has no mapping of its own for X, so the service has to ask the callback and meets this
    // failure.
    callback->failure = E_UNEXPECTED;
    ASSERT_EQ(service->SetCallback(callback.Get()), S_OK);

    Bstr translated;
    // Called directly because the Route helper expects S_OK. The callback's HRESULT and its error
    // text must both reach the caller unchanged.
    EXPECT_EQ(service->TranslateRoute(Bstr(L"Pump"), Bstr(L"X"), &translated), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), L"The working store is gone");
}

TEST_F(OwnService, ANewCallbackReplacesTheOldOneAndNullDropsIt)
{
    ASSERT_EQ(Load("LoadMappingFiles.txt"), S_OK);
    const auto first = ComPtr<vxtest::TableCallback>(new vxtest::TableCallback());
    const auto second = ComPtr<vxtest::TableCallback>(new vxtest::TableCallback());
    second->superclasses = {{L"Pump", {L"Equipment"}}};
    ASSERT_EQ(service->SetCallback(first.Get()), S_OK);
    ASSERT_EQ(service->SetCallback(second.Get()), S_OK);

    EXPECT_EQ(Route(L"Pump", L"X"), L"Process.X");
    // The replaced callback must not be consulted, not even as a fallback.
    EXPECT_TRUE(first->asked.empty());
    ASSERT_EQ(service->SetCallback(nullptr), S_OK);
    EXPECT_EQ(Route(L"Pump", L"X"), L"");
    // The one question comes from the lookup before the callback was dropped; a second would mean
    // that the service still used it.
    EXPECT_EQ(second->asked.size(), 1u);
}

TEST_F(OwnService, NullOutPointersAreRefused)
{
    // No mapping file is loaded here, so the refusal does not depend on the tables. Each text is
    // read right after its call, because the next refusal replaces it.
    EXPECT_EQ(service->TranslateClass(Bstr(L"Pump"), nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), L"Invalid pointer passed to method VXMigrationService::TranslateClass");
    EXPECT_EQ(service->TranslateRoute(Bstr(L"Pump"), Bstr(L"X"), nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), L"Invalid pointer passed to method VXMigrationService::TranslateRoute");
}

// The working store's own answers: Pump's definitions name Equipment in the
// root and Equipment and Rotating in the include, and LoopA and LoopB name
// each other.
class OwnServiceOverAStore : public vxtest::FixtureStoreTest {
protected:
    // The mapping files and the store are loaded before a route is asked for. The store belongs to
    // the base fixture and is therefore destroyed after the callback that reads from it.
    OwnServiceOverAStore() : FixtureStoreTest("import_service")
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("Project/Service.vxcl")).GetRootResult(), S_OK);
        ComPtr<IVXMigrationService> made;
        EXPECT_EQ(CreateMigrationService(made), S_OK);
        service = made;
        EXPECT_EQ(service->LoadMappingFiles(Bstr(set.WideFile("Mappings/LoadMappingFiles.txt"))), S_OK);
        callback = ComPtr<vxtest::StoreCallback>(new vxtest::StoreCallback(store));
        EXPECT_EQ(service->SetCallback(callback.Get()), S_OK);
    }

    std::wstring Route(const wchar_t* className, const wchar_t* route)
    {
        Bstr translated;
        EXPECT_EQ(service->TranslateRoute(Bstr(className), Bstr(route), &translated), S_OK) << ThreadErrorDescription();
        return std::wstring(translated.View());
    }

    ComPtr<IVXMigrationService> service;
    ComPtr<vxtest::StoreCallback> callback;
};

TEST_F(OwnServiceOverAStore, TranslatesThroughTheStoresSuperclasses)
{
    EXPECT_EQ(Route(L"Pump", L"X"), L"Process.X");
    EXPECT_EQ(Route(L"CentrifugalPump", L"Tag"), L"TAG");
    // Both superclasses map OldWeight, Equipment to Weight.Dry and Rotating to Weight.Rotor, so
    // the order in which the store names them decides the answer.
    EXPECT_EQ(Route(L"Pump", L"OldWeight"), L"Weight.Dry") << "Equipment comes before Rotating";
    EXPECT_EQ(Route(L"LoopA", L"Flow"), L"Loop.Flow");
    EXPECT_EQ(Route(L"LoopA", L"Nothing"), L"");
    // A class the store does not know is no error; the helper still expects S_OK and the answer is
    // empty.
    EXPECT_EQ(Route(L"Unknown", L"X"), L"");
}

} // namespace
