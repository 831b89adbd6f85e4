#include "platform/windows1252.h"

#include "platform/nocase.h"

#include <string_view>

namespace vx::sax {

namespace {

// 0x80 to 0x9F; the rest of the page equals ISO-8859-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Compared byte by byte: the engine calls this from its C frames, where nothing
// may allocate or throw.
bool EqualAsciiNoCase(std::string_view name, std::string_view expected)
{
    if (name.size() != expected.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (FoldAscii(static_cast<unsigned char>(name[i])) != FoldAscii(static_cast<unsigned char>(expected[i])))
            return false;
    return true;
}

bool IsWindows1252Name(std::string_view name)
{
    return EqualAsciiNoCase(name, "windows-1252") || EqualAsciiNoCase(name, "cp1252");
}

} // namespace

char32_t Windows1252ToUnicode(unsigned char byte)
{
    return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : byte;
}

int XMLCALL SupplyUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    if (name == nullptr || !IsWindows1252Name(name)) return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte)
        info->map[byte] = static_cast<int>(Windows1252ToUnicode(static_cast<unsigned char>(byte)));
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

} // namespace vx::sax
