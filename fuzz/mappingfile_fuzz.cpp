// Feeds arbitrary bytes to the readers of the project's migration service: as a
// mapping file to the strict schema-driven reader, and as a list file to the
// list reader. The first byte picks the reader. Only the named input is read:
// the list's entries are not opened, as they could name any file or device.
#include "import/mappingfilereader.h"
#include "import/mappinglistfile.h"
#include "import/migrationmappings.h"
#include "platform/errorinfo.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzfiles.h"

namespace {

const char* InputPath()
{
    static const char* const path = MakeFuzzFile(".xml");
    return path;
}

// Reads every entry so that the sanitizers see what the reader kept.
std::size_t Walk(const MigrationMappings& mappings, const std::vector<std::wstring>& files)
{
    std::size_t total = mappings.ClassCount() + mappings.RouteCount();
    for (const std::wstring& file : files) total += file.size();
    if (const std::wstring* mapped = mappings.FindClass(L"Pump")) total += mapped->size();
    if (const std::wstring* mapped = mappings.FindRoute(L"Pump", L"Flow")) total += mapped->size();
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool asList = (data[0] & 1) != 0;
    WriteFuzzFile(InputPath(), data + 1, size - 1);
    const std::wstring path = vx::Utf8ToWide(InputPath());
    MigrationMappings mappings;
    std::vector<std::wstring> files;
    if (asList) {
        (void)ReadMappingList(path, files);  // failing is a valid outcome
    } else {
        (void)ReadMappingFile(path, mappings);  // failing is a valid outcome
    }
    if (Walk(mappings, files) == static_cast<std::size_t>(-1)) std::abort();
    vx::com::SetErrorInfo(nullptr);
    return 0;
}
