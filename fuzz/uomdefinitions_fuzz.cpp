// Feeds arbitrary bytes as a UOM definitions file to the loader, the reader and
// the post-processing of its quantity types included, and walks what it built
// so that the sanitizers check every definition left behind.
#include "objectmodel/classstore_loaduomxml.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzzfiles.h"

namespace {

const char* InputPath()
{
    static const char* const path = MakeFuzzFile(".xml");
    return path;
}

std::size_t Walk(const COMVXClassLibrary& library)
{
    std::size_t total = library.UnitSets.size();
    for (const auto& type : library.QuantityTypes) {
        total += type->Name.length() + type->BaseTypeName.length() + type->UOMDisplayOrder.size();
        total += type->UnitSetUOMs.size();
        for (const auto& uom : type->UOMs) total += uom->Name.length() + uom->DisplayName.length();
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Sequential GUIDs: the spacing of real item GUIDs would only slow the run.
    static SequentialGuidSource guids;
    static ScopedGuidSource guidScope(guids);
    WriteFuzzFile(InputPath(), data, size);
    const std::wstring path = vx::Utf8ToWide(InputPath());
    std::unique_ptr<COMVXClassLibrary> library;
    (void)LoadUOMDefinitionsLibrary(nullptr, path.c_str(), nullptr, library);  // failing is a valid outcome
    if (library != nullptr && Walk(*library) == static_cast<std::size_t>(-1)) std::abort();
    vx::com::SetErrorInfo(nullptr);
    return 0;
}
