// vxgenlib: writes a generated library set of a given size into a folder, the
// input of the benchmarks and of timing by hand.
//
//   vxgenlib [--classes N] [--seed S] [--includes K] [--attributes A] <folder>
//
// The same arguments always give the same files.

#include "bench/librarysetgenerator.h"
#include "globalinclude/errortext.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "platform/errorinfo.h"
#include "platform/format.h"
#include "platform/utf8.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr const wchar_t* kUsage = L"usage: vxgenlib [--classes N] [--seed S] [--includes K] [--attributes A] <folder>\n"
                                  L"  N classes (1 to 1000000, default 1000), seed S (default 1),\n"
                                  L"  K includes holding classes (0 to 99, default 4),\n"
                                  L"  A own attributes of every class (1 to 31; default 3 to 12 at random)\n";

// The options keep their own defaults unless the command line sets them; an empty folder means
// none has been given yet.
struct Arguments {
    LibrarySetOptions options;
    std::string folder;
};

// Adds no line end, so each message has to bring its own.
void PrintError(const std::wstring& text)
{
    std::fputs(vx::WideToUtf8(text).c_str(), stderr);
}

// The whole text as a decimal number in [low, high]; nothing for anything else.
template <class T>
std::optional<T> ParseNumber(std::string_view text, T low, T high)
{
    // from_chars takes no leading space or plus sign and reports overflow as an error. It stops
    // quietly at the first other character, so the end is compared too: "12x" reads 12 but is
    // refused.
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// On entry i is at the option; it is moved on to the value, so the caller's loop goes on after
// both. On failure the message is already printed and out is unchanged.
template <class T>
bool TakeNumber(int argc, char** argv, int& i, T low, T high, T& out)
{
    const std::string_view option = argv[i];
    // Whatever follows is taken as the value: "--seed --classes" is reported as a bad value for
    // --seed.
    if (++i >= argc) {
        PrintError(vx::Format(L"vxgenlib: %s needs a value\n%ls", option, kUsage));
        return false;
    }
    const std::optional<T> value = ParseNumber<T>(argv[i], low, high);
    if (!value) {
        PrintError(vx::Format(L"vxgenlib: bad value \"%s\" for %s\n%ls", argv[i], option, kUsage));
        return false;
    }
    out = *value;
    return true;
}

// Options and the folder may come in any order, and a repeated option takes its last value.
// Slashes at the end of the folder are dropped, "out//" becoming "out", but a lone "/" is kept.
std::optional<Arguments> ParseArguments(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        bool ok = true;
        if (argument == "--classes") {
            ok = TakeNumber<std::int32_t>(argc, argv, i, 1, 1000000, arguments.options.classes);
        } else if (argument == "--seed") {
            // The range is the whole type, so only malformed or overflowing text is refused.
            ok = TakeNumber<std::uint64_t>(argc, argv, i, 0, UINT64_MAX, arguments.options.seed);
        } else if (argument == "--includes") {
            ok = TakeNumber<std::int32_t>(argc, argv, i, 0, 99, arguments.options.includes);
        } else if (argument == "--attributes") {
            // The upper bound comes from the generator, while the usage text spells it out as a
            // number: keep the two in step.
            ok = TakeNumber<std::int32_t>(argc, argv, i, 1, kAttributeWordCount, arguments.options.attributes);
        } else if (argument.starts_with("-") || !arguments.folder.empty()) {
            // Reached by an unknown option or a second folder. A folder whose name starts with a
            // dash has to be written as "./-name".
            PrintError(vx::Format(L"vxgenlib: unexpected argument \"%s\"\n%ls", argument, kUsage));
            ok = false;
        } else {
            arguments.folder = argument;
        }
        if (!ok) return std::nullopt;
    }
    if (arguments.folder.empty()) {
        PrintError(vx::Format(L"vxgenlib: no output folder given\n%ls", kUsage));
        return std::nullopt;
    }
    while (arguments.folder.size() > 1 && arguments.folder.back() == '/') arguments.folder.pop_back();
    return arguments;
}

// Called after a failed save, to add the text of the current error object to the bare result code;
// without such an object a fixed text fills the message.
std::wstring LastErrorDescription()
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    if (!info) return L"no description";
    return std::wstring(GetVXErrorDescription(info->GetDescription()).View());
}

} // namespace

// Exits with 2 for bad arguments, 1 when the folder or the files cannot be written, and 0 on
// success.
int main(int argc, char** argv)
{
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) return 2;

    std::error_code error;
    // Makes missing parent folders as well, and a folder that already exists is no error.
    std::filesystem::create_directories(arguments->folder, error);
    if (error) {
        PrintError(vx::Format(L"vxgenlib: cannot make the folder %s: %s\n", arguments->folder, error.message()));
        return 1;
    }

    LibrarySet set = LibrarySetGenerator(arguments->options).Generate();
    set.PlaceIn(arguments->folder);
    OMLibraryFileWriter writer;
    const HRESULT hr = set.Save(writer);
    if (Failed(hr)) {
        PrintError(vx::Format(L"vxgenlib: writing into %s failed (0x%08lX): %ls\n", arguments->folder, hr,
                              LastErrorDescription()));
        return 1;
    }
    // The class count is the number asked for, not one counted from the set.
    const std::wstring summary = vx::Format(L"Wrote %d libraries with %d classes to %s\n",
                                            static_cast<std::int32_t>(set.Libraries().size()),
                                            arguments->options.classes, arguments->folder);
    std::fputs(vx::WideToUtf8(summary).c_str(), stdout);
    return 0;
}
