/*
 * Reads a text file that lists mapping files, one path to a line, and returns the paths in that
 * order. The bytes are read whole, converted from UTF-8 and cut at line feeds; blank lines and
 * lines starting with # are passed over. Relative paths are taken from beside the list file. The
 * listed files are not opened here, and repeated entries stay.
 */
#include "import/mappinglistfile.h"

#include "globalinclude/vxcomexception.h"
#include "platform/errnohresult.h"
#include "platform/filepath.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

namespace {

struct FileClose {
    // The unique_ptr does not call this for a null pointer, so a failed fopen never reaches
    // fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole file, or why it could not be read. Only a regular file is read: a
// device or a pipe could block the reader or never end.
vx::ErrnoFailure ReadWholeFile(std::wstring_view path, std::string& bytes)
{
    vx::ErrnoFailure failure = vx::ProbeFileForReading(path);
    if (Failed(failure.hr)) return failure;
    if (!vx::IsExistingFile(path)) return {E_FAIL, L"not a regular file"};
    const std::unique_ptr<std::FILE, FileClose> file(std::fopen(vx::ToNativePath(path).c_str(), "rb"));
    if (!file) return vx::DescribeErrno(errno, path);
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    // A read of 0 bytes means either the end or an error, and ferror tells them apart. After an
    // error the bytes may hold part of the file.
    return std::ferror(file.get()) ? vx::DescribeErrno(EIO, path) : failure;
}

std::wstring_view Trimmed(std::wstring_view line)
{
    // The carriage return is trimmed too, so files with CRLF line ends give clean paths.
    const std::size_t first = line.find_first_not_of(L" \t\r");
    if (first == std::wstring_view::npos) return {};
    const std::size_t last = line.find_last_not_of(L" \t\r");
    return line.substr(first, last - first + 1);
}

std::wstring Resolved(std::wstring_view listPath, std::wstring_view entry)
{
    const std::wstring path = vx::NormalizeSeparators(entry);
    return vx::IsAbsolutePath(path) ? path : vx::PathBeside(listPath, path);
}

} // namespace

HRESULT ReadMappingList(std::wstring_view listPath, std::vector<std::wstring>& files)
{
    // Cleared before the read, so a failure leaves an empty list and not the caller's old entries.
    files.clear();
    std::string bytes;
    if (const vx::ErrnoFailure failure = ReadWholeFile(listPath, bytes); Failed(failure.hr)) {
        VXComException record;
        record.SetErrorFormat(failure.hr, L"The mapping list file %ls could not be read: %ls", listPath, failure.text);
        return record.GetResult();
    }
    std::string_view content(bytes);
    // Left in place, the mark would cling to the first line and hide a leading # or spoil its
    // path.
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    const std::wstring text = vx::Utf8ToWide(content);
    std::size_t start = 0;
    while (start <= text.size()) {
        // The minimum turns "not found" into the text's size, so the last line needs no line feed.
        // For "a\nb" the passes start at 0 and 2; then start becomes 4, beyond the size of 3, and
        // the loop ends.
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        const std::wstring_view line = Trimmed(std::wstring_view(text).substr(start, end - start));
        if (!line.empty() && line.front() != L'#') files.push_back(Resolved(listPath, line));
        start = end + 1;
    }
    return S_OK;
}
