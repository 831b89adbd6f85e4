/*
 * Checks how a document loads migration mapping files through a service, how it cuts that service
 * off on destruction, and how it treats the result of a datasheet import. The document gets its
 * service from a factory on the first load and keeps it for later ones, handing over a new
 * callback each time. Stubs write to a shared event list, which shows the order of the teardown.
 * The datasheet cases replace the reader with a callback, so that each outcome can be produced
 * without a real file.
 */
#include "shell/documenttestsupport.h"

#include "shell/documentautomationlink.h"
#include "shell/librarydocument.h"
#include "import/migrationservice.h"
#include "shell/vxbxrmigrationcb.h"
#include "platform/errnohresult.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace doctest;
using vx::com::ComPtr;

// A service that keeps every callback it is given and records what happens to it.
class StubService final : public vx::com::RefCounted<IVXMigrationService> {
public:
    // The list is held by reference and written to again in the destructor, so it must outlive the
    // last reference to the service.
    explicit StubService(std::vector<std::string>& events) : events_(events) {}
    ~StubService() override { events_.push_back("service released"); }

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    [[nodiscard]] HRESULT SetCallback(IVXMigrationCB* callback) override
    {
        // Earlier callbacks are kept beside the latest, so a test can count the hand-overs and
        // still reach a callback from a past load.
        callbacks.push_back(ComPtr<IVXMigrationCB>(callback));
        return S_OK;
    }
    [[nodiscard]] HRESULT LoadMappingFiles(const vx::com::Bstr& path) override
    {
        // The path is recorded before the preset result is returned, so a load that is made to
        // fail appears in the list as well.
        loaded.emplace_back(path.View());
        return loadResult;
    }
    [[nodiscard]] HRESULT TranslateClass(const vx::com::Bstr&, vx::com::Bstr* newName) override
    {
        *newName = vx::com::Bstr(L"");
        return S_OK;
    }
    [[nodiscard]] HRESULT TranslateRoute(const vx::com::Bstr&, const vx::com::Bstr&, vx::com::Bstr* translated) override
    {
        *translated = vx::com::Bstr(L"");
        return S_OK;
    }

    std::vector<ComPtr<IVXMigrationCB>> callbacks;
    std::vector<std::wstring> loaded;
    HRESULT loadResult = S_OK;

private:
    std::vector<std::string>& events_;
};

class StubAutomationLink final : public IDocumentAutomationLink {
public:
    explicit StubAutomationLink(std::vector<std::string>& events) : events_(events) {}
    void DisconnectDocument() override { events_.push_back("automation disconnected"); }

private:
    std::vector<std::string>& events_;
};

class MappingFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        document = std::make_unique<LibraryDocument>();
        // The service is made inside the factory, not in SetUp, so factoryCalls shows whether and
        // how often the document asked for one.
        document->SetMigrationServiceFactory([this](ComPtr<IVXMigrationService>& out) {
            ++factoryCalls;
            service = new StubService(events);
            out = ComPtr<IVXMigrationService>(service);
            return S_OK;
        });
    }

    HRESULT LoadChosen(const std::wstring& path)
    {
        prompt.files = {path};
        return document->ImportMigrationMappingFile(nullptr);
    }

    ScriptedPrompt prompt;
    CapturedErrors errors;
    CapturedLog log;
    // Declared before document, so it is destroyed after it: the stub service adds its last event
    // while the document is being torn down.
    std::vector<std::string> events;
    int factoryCalls = 0;
    // A plain pointer that holds no reference. It may be used while the document keeps the
    // service, and not after document.reset().
    StubService* service = nullptr;
    std::unique_ptr<LibraryDocument> document;
};

TEST_F(MappingFiles, ASecondLoadReusesTheServiceAndHandsANewCallback)
{
    EXPECT_EQ(LoadChosen(L"/m/LoadMappingFiles.txt"), S_OK);
    EXPECT_EQ(LoadChosen(L"/m/More.txt"), S_OK);

    EXPECT_EQ(factoryCalls, 1);
    ASSERT_NE(service, nullptr);
    // Two callbacks against one factory call: the service is reused, but each load connects a
    // callback of its own.
    EXPECT_EQ(service->callbacks.size(), 2u);
    EXPECT_EQ(service->loaded, (std::vector<std::wstring>{L"/m/LoadMappingFiles.txt", L"/m/More.txt"}));
    EXPECT_EQ(log.Count(L"    \nLoading Migration Mapping Files /m/LoadMappingFiles.txt\n"), 1);
    EXPECT_EQ(log.Count(L"Finished Loading Migration Mapping Files\n"), 2);
    // The second proposal is still the fixed default name, not the More.txt or the earlier path
    // that the user picked.
    EXPECT_EQ(prompt.chosenNames, (std::vector<std::wstring>{L"LoadMappingFiles.txt", L"LoadMappingFiles.txt"}));
    EXPECT_EQ(prompt.chosenFilters[0], L"VX Migration Files Load File (*.txt)");
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(prompt.waitDepth, 0);
}

TEST_F(MappingFiles, ACancelledChoiceOrAnEmptyPathLoadsNothing)
{
    // No file has been scripted yet, so this is the cancelled chooser; the next call chooses an
    // empty path. Both answer S_FALSE, which counts as success in COM, so the exact value is
    // compared. Neither gets as far as asking for a service.
    EXPECT_EQ(document->ImportMigrationMappingFile(nullptr), S_FALSE);
    EXPECT_EQ(LoadChosen(L""), S_FALSE);

    EXPECT_EQ(factoryCalls, 0);
    EXPECT_EQ(log.Count(L"Loading Migration Mapping Files"), 0);
}

TEST_F(MappingFiles, WithoutAServiceTheFailureIsShownOnce)
{
    document->SetMigrationServiceFactory([](ComPtr<IVXMigrationService>&) {
        VXComException record;
        // The reason is left on the thread along with the result code, and the document is
        // expected to show that text and pass the code on.
        record.SetErrorFormat(E_NOTIMPL, L"The migration service is not available");
        return record.GetResult();
    });

    EXPECT_EQ(LoadChosen(L"/m/LoadMappingFiles.txt"), E_NOTIMPL);

    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"The migration service is not available"});
    EXPECT_EQ(log.Count(L"Finished Loading Migration Mapping Files\n"), 0);
    EXPECT_EQ(document->GetMigrationService(), nullptr);
}

TEST_F(MappingFiles, AFailedLoadIsShownAndKeepsTheService)
{
    EXPECT_EQ(LoadChosen(L"/m/First.txt"), S_OK);
    // Switched after one good load, so the failure meets a service that is already in use. The
    // single finished line in the log then belongs to the first load.
    service->loadResult = E_FAIL;

    EXPECT_EQ(LoadChosen(L"/m/Second.txt"), E_FAIL);

    EXPECT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(log.Count(L"Finished Loading Migration Mapping Files\n"), 1);
    EXPECT_EQ(document->GetMigrationService(), service);
}

// The service and a client may hold their objects past the document: both are
// cut off before the store goes, and a callback the service still calls answers
// E_UNEXPECTED instead of reaching a destroyed document.
TEST_F(MappingFiles, TheDocumentCutsOffItsCallbacksServiceAndAutomationObjectWhenItGoes)
{
    StubAutomationLink link(events);
    document->SetAutomationLink(&link);
    ASSERT_EQ(LoadChosen(L"/m/LoadMappingFiles.txt"), S_OK);
    // An extra reference taken before the reset, because the service and its callback list are
    // destroyed with the document.
    const ComPtr<IVXMigrationCB> kept = service->callbacks.at(0);
    vx::com::SafeArrayPtr names;
    // The answer before the reset gives the later E_UNEXPECTED its meaning: the same call on the
    // same object succeeds while the document lives, even for an unknown class.
    EXPECT_EQ(kept->get_SuperClasses(vx::com::Bstr(L"Pump"), &names), S_OK) << "connected: no such class yet";
    const std::int32_t locks = CVXBXRModule::Instance().GetLockCount();

    document.reset();

    // The order matters: the service goes first, then the automation object is disconnected.
    EXPECT_EQ(events, (std::vector<std::string>{"service released", "automation disconnected"}));
    EXPECT_EQ(kept->get_SuperClasses(vx::com::Bstr(L"Pump"), &names), E_UNEXPECTED);
    vx::com::VARIANT_BOOL valid = 0;
    EXPECT_EQ(kept->ValidateAttribute(L"Pump", L"Seal", L"1", &valid, nullptr), E_UNEXPECTED);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"The library document of the migration callback has been closed");
    EXPECT_EQ(CVXBXRModule::Instance().GetLockCount(), locks) << "the callback still holds the lock";
}

// The program's own factory makes the project's service, which reports a
// list file it cannot read.
TEST_F(MappingFiles, TheOwnServiceIsTheDefaultAndShowsAMissingListOnce)
{
    // A second document, because the one in the fixture already has the stub factory set.
    LibraryDocument plain;
    prompt.files = {L"/nowhere/LoadMappingFiles.txt"};

    EXPECT_EQ(plain.ImportMigrationMappingFile(nullptr), HResultFromWin32(vx::kWin32PathNotFound));

    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"The mapping list file /nowhere/LoadMappingFiles.txt could not "
                                                      L"be read: No such file or directory"});
    // A failed load does not discard the service, so a later load can use it.
    EXPECT_NE(plain.GetMigrationService(), nullptr);
}

TEST(MigrationCallback, HoldsTheApplicationLockWhileItLives)
{
    const std::int32_t before = CVXBXRModule::Instance().GetLockCount();
    {
        // The callback is declared after the document and so is released first, while the document
        // still exists. The lock count rises by one inside the block and must be back at its old
        // value behind it.
        LibraryDocument document;
        const ComPtr<VXBXRMigrationCB> callback = VXBXRMigrationCB::CreateForDocument(&document);
        EXPECT_EQ(CVXBXRModule::Instance().GetLockCount(), before + 1);
        EXPECT_EQ(callback->GetDocument(), &document);
    }
    EXPECT_EQ(CVXBXRModule::Instance().GetLockCount(), before);
}

struct DatasheetCase {
    const char* name;
    HRESULT readerResult;
    // Null makes the stub reader return its bare result and leave no text behind.
    const wchar_t* readerText;  // the reason a failing reader leaves on the thread
    std::vector<std::wstring> shown;
    int plainUpdates;
};

class DatasheetImport : public ::testing::TestWithParam<DatasheetCase> {};

// A reader that told the user itself (E_ABORT) is not shown again; any other
// failure is shown; only a successful import refreshes the views.
TEST_P(DatasheetImport, ShowsAFailedReadOnceAndRefreshesOnlyAfterSuccess)
{
    const DatasheetCase& run = GetParam();
    ScriptedPrompt prompt;
    CapturedErrors errors;
    CapturedLog log;
    LibraryDocument document;
    std::vector<std::wstring> read;
    document.SetDatasheetReader([&](std::wstring_view path, COMVXClassLibrary&) {
        read.emplace_back(path);
        // The early return covers success and the reader that has already told the user; neither
        // has a reason to record.
        if (run.readerText == nullptr) return run.readerResult;
        VXComException record;
        record.SetErrorFormat(run.readerResult, run.readerText);
        return record.GetResult();
    });
    int plainUpdates = 0;
    QObject::connect(&document, &LibraryDocument::updateHint, [&](const UpdateHint& hint, QObject*) {
        if (hint.number == LibraryDocument::PlainUpdate) ++plainUpdates;
    });
    prompt.files = {L"/d/Sheet.vxmf"};

    document.ImportDatasheetMigrationFile(*document.GetClassStore().GetRootLibrary());

    EXPECT_EQ(read, std::vector<std::wstring>{L"/d/Sheet.vxmf"});
    EXPECT_EQ(prompt.chosenFilters, std::vector<std::wstring>{L"Tolvik Ferrano Class Library Files (*.vxmf)"});
    EXPECT_EQ(log.Count(L"    Importing Datasheet Migration File /d/Sheet.vxmf\n"), 1);
    EXPECT_EQ(errors.shown, run.shown);
    EXPECT_EQ(plainUpdates, run.plainUpdates);
}

// Malformed returns E_FAIL with a text, so that text is shown once and nothing is refreshed.
// ToldTheUser returns E_ABORT, so nothing is shown and nothing is refreshed. Imported expects one
// update, the document's own, because the stub reader sends none.
INSTANTIATE_TEST_SUITE_P(
    Readers, DatasheetImport,
    ::testing::Values(DatasheetCase{"Imported", S_OK, nullptr, {}, 1},
                      DatasheetCase{"ToldTheUser", E_ABORT, nullptr, {}, 0},
                      DatasheetCase{"Malformed", E_FAIL, L"The datasheet file is not valid",
                                    {L"The datasheet file is not valid"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
