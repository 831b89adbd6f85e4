#pragma once

#include "globalinclude/classstorehost.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/ilibraryfilewriter.h"
#include "objectmodel/ilibraryowner.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/safefile.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vxtest {

// The document's side of a class store: records every modified-flag notice.
class RecordingHost final : public IClassStoreHost {
public:
    void OnModifiedChanged(bool modified) override { flags.push_back(modified); }
    void OnItemAdded(std::int32_t, COMVXClassLibrary*, std::wstring_view, CCSBase*) override {}
    void OnItemRemoved(std::int32_t, const ItemHandle&) override {}
    void OnStoreClosing() override {}
    // The libraries alone never ask for it.
    void OnWorkspaceRefresh() override {}

    std::vector<bool> flags;
};

// A class store as far as its libraries see it.
class FakeLibraryOwner final : public ILibraryOwner {
public:
    explicit FakeLibraryOwner(IClassStoreHost* host = nullptr) : host_(host) {}

    COMVXClassLibrary* GetRootLibrary() const override { return root_; }
    IClassStoreHost* GetClassStoreHost() const override { return host_; }

    void SetRoot(COMVXClassLibrary* root) { root_ = root; }

private:
    COMVXClassLibrary* root_ = nullptr;
    IClassStoreHost* host_;
};

// Stands in for the library file writer: writes a fixed text safely to the
// path and records each call. A failing write reports the text the file
// writer gives for it.
class RecordingFileWriter final : public ILibraryFileWriter {
public:
    explicit RecordingFileWriter(std::string content = "written") : content_(std::move(content)) {}

    HRESULT WriteLibraryFile(COMVXClassLibrary& library, std::wstring_view path) override
    {
        calls.push_back({&library, std::wstring(path)});
        VXComException record;
        return RunMethod(record, [&] {
            vx::SafeFileWriter file;
            HRESULT hr = file.Open(path);
            if (Succeeded(hr)) hr = file.Write(content_);
            if (Succeeded(hr)) hr = file.Commit();
            if (Failed(hr)) ThrowVXComException(record, hr, L"Can't write to file");
        });
    }

    struct Call {
        COMVXClassLibrary* library;
        std::wstring path;
    };
    std::vector<Call> calls;

private:
    std::string content_;
};

} // namespace vxtest
