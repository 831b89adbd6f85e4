#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/vxclasslibraryparser.h"
#include "platform/errorinfo.h"
#include "platform/format.h"

#include <string>

HRESULT COMVXClassLibrary::Load(std::wstring_view path, IIncludeLoader* includeLoader)
{
    // The reader's own errors name the element and position; this names the file.
    const std::wstring activity = vx::Format(L"Reading library file %ls", path);
    VXComException record;
    return RunMethod(record, [&] {
        SetPath(path);
        // Taken before the read: a write that comes while it runs makes the
        // next save ask rather than pass unnoticed.
        fileIdentity_ = vx::ReadFileIdentity(path);
        VXClassLibraryParser parser(*this, includeLoader);
        const std::wstring nativePath(path);
        record.SetResult(parser.Parse(nativePath.c_str()));
        record.activity = activity.c_str();
        if (Failed(record.hr)) {
            MarkLoadFailed();
            Rethrow(record);
        }
        if (!parser.IsLibraryFile()) {
            MarkLoadFailed();
            vx::com::SetErrorInfo(nullptr);
            ThrowVXComException(record, E_FAIL, L"The file %ls is not a class library file", path);
        }
    });
}
