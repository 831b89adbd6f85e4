#pragma once

#include "classstore/loadfixture.h"
#include "import/migrationservice.h"
#include "shell/documenttestsupport.h"
#include "shell/librarydocument.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vxtest {

// The project's migration service with every route question recorded on the
// way through; told to, it fails a question as a broken service would.
class RecordingMigrationService final : public vx::com::RefCounted<IVXMigrationService> {
public:
    explicit RecordingMigrationService(vx::com::ComPtr<IVXMigrationService> real) : real_(std::move(real)) {}

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        return real_->QueryInterface(iid, out);
    }
    [[nodiscard]] HRESULT SetCallback(IVXMigrationCB* callback) override { return real_->SetCallback(callback); }
    [[nodiscard]] HRESULT LoadMappingFiles(const vx::com::Bstr& path) override { return real_->LoadMappingFiles(path); }
    [[nodiscard]] HRESULT TranslateClass(const vx::com::Bstr& oldName, vx::com::Bstr* newName) override
    {
        return real_->TranslateClass(oldName, newName);
    }
    [[nodiscard]] HRESULT TranslateRoute(const vx::com::Bstr& className, const vx::com::Bstr& route,
                                         vx::com::Bstr* translated) override
    {
        asked.emplace_back(className.View(), route.View());
        if (failure.empty()) return real_->TranslateRoute(className, route, translated);
        VXComException record;
        record.SetErrorFormat(E_FAIL, L"%ls", failure);
        return record.GetResult();
    }

    // Each question: the class and the route, as the service got them.
    std::vector<std::pair<std::wstring, std::wstring>> asked;
    // Not empty: the reason each question fails with.
    std::wstring failure;

private:
    vx::com::ComPtr<IVXMigrationService> real_;
};

// The pump station's library open in a document whose mapping files were
// loaded through the document, as the user loads them, with the log, the
// error display and the prompt captured.
class RouteQueryDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.SetMigrationServiceFactory([this](vx::com::ComPtr<IVXMigrationService>& out) {
            vx::com::ComPtr<IVXMigrationService> real;
            const HRESULT made = CreateMigrationService(real);
            if (Failed(made)) return made;
            service = vx::com::ComPtr<RecordingMigrationService>(new RecordingMigrationService(real));
            out = vx::com::ComPtr<IVXMigrationService>(service.Get());
            return S_OK;
        });
        ASSERT_TRUE(document.Open(set.WideFile("Project/Service.vxcl")));
    }

    void LoadMappings()
    {
        prompt.files = {set.WideFile("Mappings/LoadMappingFiles.txt")};
        ASSERT_EQ(document.ImportMigrationMappingFile(nullptr), S_OK);
        ASSERT_NE(service.Get(), nullptr);
    }

    StoreFixtureCopy set{"import_service"};
    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    doctest::CapturedLog log;
    LibraryDocument document;
    vx::com::ComPtr<RecordingMigrationService> service;
};

} // namespace vxtest
