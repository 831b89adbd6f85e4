// Feeds arbitrary bytes as a file to the schema-driven reader, in every mode,
// with handlers that build a handler tree as the readers of the system do. The
// first byte picks the modes and whether a handler asks to stop, so the abort
// path is reached as well.
#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "globalinclude/saxschemaparser.h"
#include "globalinclude/schemaentry.h"
#include "platform/errorinfo.h"
#include "platform/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzzfiles.h"

namespace {

constexpr SchemaEntry kSchema[] = {
    {SchemaEntryKind::Root, nullptr, 0},
    {SchemaEntryKind::Complex, L"Lib", 1},
    {SchemaEntryKind::StringAttribute, L"Name", 1},
    {SchemaEntryKind::LongAttribute, L"Ver", 2},
    {SchemaEntryKind::DoubleAttribute, L"Scale", 3},
    {SchemaEntryKind::BoolAttribute, L"On", 4},
    {SchemaEntryKind::AllowedChild, nullptr, 1},
    {SchemaEntryKind::AllowedChild, nullptr, 2},
    {SchemaEntryKind::AllowedChild, nullptr, 3},
    {SchemaEntryKind::AllowedChild, nullptr, 4},
    {SchemaEntryKind::AllowedChild, nullptr, 5},
    {SchemaEntryKind::AllowedChild, nullptr, 6},
    {SchemaEntryKind::EndOfList, nullptr, 0},
    {SchemaEntryKind::Complex, L"Item", 2},
    {SchemaEntryKind::StringAttribute, L"Id", 5},
    {SchemaEntryKind::AllowedChild, nullptr, 2},
    {SchemaEntryKind::AllowedChild, nullptr, 3},
    {SchemaEntryKind::EndOfList, nullptr, 0},
    {SchemaEntryKind::StringElement, L"Desc", 3},
    {SchemaEntryKind::LongElement, L"Count", 4},
    {SchemaEntryKind::DoubleElement, L"Ratio", 5},
    {SchemaEntryKind::BoolElement, L"Flag", 6},
    {SchemaEntryKind::End, nullptr, 0},
};

// Hands out a child handler for every complex element and, when asked, stops
// the parse at the n-th call it receives.
class TreeHandler : public DefaultSAXSchemaElementHandler {
public:
    TreeHandler(std::vector<std::unique_ptr<TreeHandler>>& pool, int& callsLeft) : pool_(pool), callsLeft_(callsLeft) {}

    HRESULT StartElement(std::int32_t) override { return Count(); }
    HRESULT EndElement(std::int32_t) override { return Count(); }
    HRESULT GetChildHandler(std::int32_t, SAXSchemaElementHandler** handler) override
    {
        pool_.push_back(std::make_unique<TreeHandler>(pool_, callsLeft_));
        *handler = pool_.back().get();
        return Count();
    }
    HRESULT EndChildElement(std::int32_t, SAXSchemaElementHandler*) override { return Count(); }
    HRESULT SetAttribute(std::int32_t, const SchemaValue& value) override { return Touch(value); }
    HRESULT SetElementValue(std::int32_t, const SchemaValue& value) override { return Touch(value); }
    HRESULT Characters(const wchar_t* chars, std::int32_t count) override
    {
        for (std::int32_t i = 0; i < count; ++i) checksum_ += static_cast<std::uint32_t>(chars[i]);
        return Count();
    }

private:
    // Reads the whole string value, so the sanitizer checks its lifetime.
    HRESULT Touch(const SchemaValue& value)
    {
        if (value.type == SchemaValueType::String && value.value.stringValue != nullptr)
            for (const wchar_t* c = value.value.stringValue; *c != L'\0'; ++c)
            checksum_ += static_cast<std::uint32_t>(*c);
        return Count();
    }
    HRESULT Count() { return --callsLeft_ == 0 ? E_SAXSCHEMA_ABORT : S_OK; }

    std::vector<std::unique_ptr<TreeHandler>>& pool_;
    int& callsLeft_;
    std::uint32_t checksum_ = 0;
};

class FuzzParser : public SAXSchemaParser {
public:
    FuzzParser(std::vector<std::unique_ptr<TreeHandler>>& pool, int& callsLeft) : pool_(pool), callsLeft_(callsLeft) {}
    const SchemaEntry* GetSchema() override { return kSchema; }
    HRESULT GetChildHandler(std::int32_t, SAXSchemaElementHandler** handler) override
    {
        pool_.push_back(std::make_unique<TreeHandler>(pool_, callsLeft_));
        *handler = pool_.back().get();
        return S_OK;
    }

private:
    std::vector<std::unique_ptr<TreeHandler>>& pool_;
    int& callsLeft_;
};

const char* InputPath()
{
    static const char* const path = MakeFuzzFile(".xml");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t modes = data[0];
    WriteFuzzFile(InputPath(), data + 1, size - 1);
    const std::wstring path = vx::Utf8ToWide(InputPath());
    std::vector<std::unique_ptr<TreeHandler>> pool;
    int callsLeft = (modes >> 2) == 0 ? -1 : (modes >> 2);
    FuzzParser parser(pool, callsLeft);
    parser.tolerant = (modes & 1) == 0;
    parser.ignoreCase = (modes & 2) != 0;
    (void)parser.Parse(path.c_str());  // failing is a valid outcome
    vx::com::SetErrorInfo(nullptr);
    return 0;
}
