#pragma once

#include "objectmodel/iincludeloader.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "platform/guid.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vxtest {

// The fixture sets of library files: the shared one and the reader's own.
inline std::wstring LibraryFixture(std::string_view name)
{
    return vx::Utf8ToWide(std::string(VX_FIXTURES_DIR "/libraries/") + std::string(name));
}

inline std::wstring ReaderFixture(std::string_view name)
{
    return vx::Utf8ToWide(std::string(VX_FIXTURES_DIR "/libraries-reader/") + std::string(name));
}

inline vx::com::Guid GuidOf(std::wstring_view text)
{
    const auto guid = vx::com::GuidFromText(text);
    EXPECT_TRUE(guid.has_value()) << vx::WideToUtf8(text);
    return guid.value_or(vx::com::Guid());
}

// The whole error text that the last failed call left on the thread.
inline std::wstring TakeErrorText()
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    if (!info) return L"<no error info>";
    return std::wstring(info->GetDescription().View());
}

// Records every include handed over, with how many classes the including
// library held at that moment.
class RecordingIncludeLoader final : public IIncludeLoader {
public:
    struct Call {
        COMVXClassLibrary* library;
        std::wstring fileName;
        std::size_t classesSoFar;
    };

    void LoadInclude(COMVXClassLibrary& includingLibrary, std::wstring_view fileName) override
    {
        calls.push_back({&includingLibrary, std::wstring(fileName), includingLibrary.Classes.size()});
    }

    std::vector<Call> calls;
};

// Loads every include from one folder into libraries of its own, depth first,
// each file once, as the class store does with its search path.
class FolderIncludeLoader final : public IIncludeLoader {
public:
    explicit FolderIncludeLoader(std::wstring folder) : folder_(std::move(folder)) {}

    void LoadInclude(COMVXClassLibrary&, std::wstring_view fileName) override
    {
        for (const auto& loaded : libraries) {
            if (loaded->GetFileName().view() == fileName) return;
        }
        COMVXClassLibrary& library = *libraries.emplace_back(std::make_unique<COMVXClassLibrary>());
        results.push_back(library.Load(folder_ + std::wstring(fileName), this));
    }

    std::vector<std::unique_ptr<COMVXClassLibrary>> libraries;
    std::vector<HRESULT> results;

private:
    std::wstring folder_;
};

} // namespace vxtest
