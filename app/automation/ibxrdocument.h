#pragma once

#include "classstore/ibxrclassstore.h"
#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"

#include <string_view>

class IBXRApplication;

// The dual interface of the open library for automation clients: the
// application, the class store, saving, and where the root library lies.
class IBXRDocument : public vx::com::IDispatchBase {
public:
    // {38000121-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000121, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRDocument";

    [[nodiscard]] virtual HRESULT get_Application(IBXRApplication** application) = 0;
    [[nodiscard]] virtual HRESULT get_ClassStore(IBXRClassStore** classStore) = 0;
    [[nodiscard]] virtual HRESULT Save() = 0;
    [[nodiscard]] virtual HRESULT get_FileName(vx::com::Bstr* fileName) = 0;
    [[nodiscard]] virtual HRESULT get_FolderName(vx::com::Bstr* folderName) = 0;

    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    ~IBXRDocument() override = default;
};
