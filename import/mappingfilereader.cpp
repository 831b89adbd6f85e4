/*
 * Parses a mapping file into the migration tables with a schema-driven SAX parser. The parser
 * accepts the root element and passes to MappingsHandler, which gives each child element to one
 * shared MappingEntryHandler; that gathers the attributes and adds the entry when the element
 * ends. ReadMappingFile checks the file beforehand and wraps a parse failure in a text with file,
 * position and reason. Handlers report failure through an HRESULT and leave the wording in the
 * error record.
 */
#include "import/mappingfilereader.h"

#include "globalinclude/errortext.h"
#include "globalinclude/saxschemaparser.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/schemarows.h"
#include "platform/errnohresult.h"
#include "platform/filepath.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

namespace Element {
enum : std::int32_t { MigrationMappings = 0, ClassMapping = 1, RouteMapping = 2 };
}
namespace Attribute {
// These ids also index values_, so they must run from 0 without gaps and stay below its size.
enum : std::int32_t { From = 0, To = 1, Class = 2 };
}

using namespace SchemaRows;

// Each block describes one element and closes with EndOfList. The block of MigrationMappings
// refers to its two children by id, not by name.
constexpr SchemaEntry kMappingSchema[] = {
    Root(),
    Complex(L"ClassMapping", Element::ClassMapping),
    String(L"From", Attribute::From), String(L"To", Attribute::To),
    EndOfList(),

    Complex(L"RouteMapping", Element::RouteMapping),
    String(L"Class", Attribute::Class), String(L"From", Attribute::From), String(L"To", Attribute::To),
    EndOfList(),

    Complex(L"MigrationMappings", Element::MigrationMappings),
    Child(Element::ClassMapping), Child(Element::RouteMapping),
    EndOfList(),
    End(),
};

// Puts the text into the error record and returns its code, so a handler can refuse in one
// statement.
HRESULT Refuse(const wchar_t* format, const wchar_t* name)
{
    VXComException record;
    record.SetErrorFormat(E_FAIL, format, name);
    return record.GetResult();
}

// One ClassMapping or RouteMapping element: its attributes are gathered, and
// the entry goes into the tables when the element ends.
class MappingEntryHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit MappingEntryHandler(MigrationMappings& into) : into_(into) {}

    [[nodiscard]] HRESULT StartElement(std::int32_t) override
    {
        // One handler object serves all entries. Without the reset, a ClassMapping lacking To
        // would silently take the To of the entry before it.
        values_[Attribute::From].reset();
        values_[Attribute::To].reset();
        values_[Attribute::Class].reset();
        return S_OK;
    }

    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override
    {
        // A null string is kept as empty text, which Require refuses just as it does an absent
        // attribute.
        values_[attributeId] = std::wstring(value.value.stringValue != nullptr ? value.value.stringValue : L"");
        return S_OK;
    }

    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override
    {
        // Checking waits until the element ends, when all its attributes are in. A RouteMapping
        // with From "Flow" and To "Process.Flow" but no Class passes two checks, fails the third
        // and adds nothing.
        const bool isRoute = elementId == Element::RouteMapping;
        if (const HRESULT hr = Require(Attribute::From, L"From"); Failed(hr)) return hr;
        if (const HRESULT hr = Require(Attribute::To, L"To"); Failed(hr)) return hr;
        if (isRoute) {
            if (const HRESULT hr = Require(Attribute::Class, L"Class"); Failed(hr)) return hr;
            into_.AddRoute(*values_[Attribute::Class], *values_[Attribute::From], *values_[Attribute::To]);
        } else {
            into_.AddClass(*values_[Attribute::From], *values_[Attribute::To]);
        }
        return S_OK;
    }

private:
    HRESULT Require(std::int32_t attributeId, const wchar_t* name) const
    {
        const std::optional<std::wstring>& value = values_[attributeId];
        if (value && !value->empty()) return S_OK;
        return Refuse(L"The attribute %ls is missing or empty", name);
    }

    MigrationMappings& into_;
    std::optional<std::wstring> values_[3];
};

class MappingsHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit MappingsHandler(MigrationMappings& into) : entry_(into) {}

    // Handing out the same object each time works because the schema gives the entries no
    // children, so two are never open at once.
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t, SAXSchemaElementHandler** handler) override
    {
        *handler = &entry_;
        return S_OK;
    }

private:
    MappingEntryHandler entry_;
};

// The root handler: only MigrationMappings may be the document's element.
class MappingFileParser final : public SAXSchemaParser {
public:
    explicit MappingFileParser(MigrationMappings& into) : mappings_(into) { tolerant = false; }

    const SchemaEntry* GetSchema() override { return kMappingSchema; }

    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override
    {
        // The schema also knows ClassMapping and RouteMapping, so a document that starts with one
        // of them has to be refused here.
        if (elementId != Element::MigrationMappings)
            return Refuse(L"The root element of a mapping file must be <%ls>", L"MigrationMappings");
        *handler = &mappings_;
        return S_OK;
    }

private:
    MappingsHandler mappings_;
};

// "(Ln 3, Col 7)" of the first element of the error text that gives one, or "".
std::wstring PositionIn(std::wstring_view errorText)
{
    // The result starts with a space, so it can follow the file name directly in the message;
    // without a position the message shows no gap. The added 1 takes in the closing bracket.
    const std::size_t start = errorText.find(L"(Ln ");
    if (start == std::wstring_view::npos) return {};
    const std::size_t end = errorText.find(L')', start);
    if (end == std::wstring_view::npos) return {};
    return L" " + std::wstring(errorText.substr(start, end - start + 1));
}

// Only a regular file is read: a device or a pipe named in a list could block
// the reader or never end.
HRESULT CheckReadableFile(const std::wstring& file)
{
    // The probe comes first, so a file that cannot be opened reports its own cause and the general
    // text is left for what is not a regular file.
    vx::ErrnoFailure failure = vx::ProbeFileForReading(file);
    if (!Failed(failure.hr) && !vx::IsExistingFile(file)) failure = {E_FAIL, L"not a regular file"};
    if (!Failed(failure.hr)) return S_OK;
    VXComException record;
    record.SetErrorFormat(failure.hr, L"Error in the mapping file %ls: %ls", file, failure.text);
    return record.GetResult();
}

} // namespace

HRESULT ReadMappingFile(std::wstring_view path, MigrationMappings& into)
{
    const std::wstring file(path);
    if (const HRESULT readable = CheckReadableFile(file); Failed(readable)) return readable;
    MappingFileParser parser(into);
    const HRESULT parsed = parser.Parse(file.c_str());
    if (!Failed(parsed)) return S_OK;
    VXComException record;
    record.SetResult(parsed);
    // The parser's text must be taken out before SetErrorFormat puts the new one in its place. The
    // parser's result code is kept.
    const vx::com::Bstr text = record.GetDescription();
    record.SetErrorFormat(parsed, L"Error in the mapping file %ls%ls: %ls", file, PositionIn(text.View()),
                          GetVXErrorDescription(text).c_str());
    return record.GetResult();
}
