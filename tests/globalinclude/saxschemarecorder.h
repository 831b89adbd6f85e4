/*
 * Turns each handler call of a parse into a line of text, so tests can compare whole call
 * sequences and steer the parser's reactions. Recording wraps a handler class, formats the ids and
 * values of a call as names and passes the line to the shared CallLog, whose answer becomes the
 * handler's result. Child handlers are recorders on the same log, so calls at every depth appear
 * in one sequence. The log must outlive the handlers that use it.
 */
#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "globalinclude/saxschemaparser.h"
#include "globalinclude/schemaentry.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// The fixture schema: a library element with typed attributes, one complex
// child and four simple children of every value type.
enum SchemaElementId : std::int32_t { kRootId = 0, kLibId = 1, kItemId = 2, kDescId = 3, kCountId = 4, kRatioId = 5, kFlagId = 6 };
// Numbered separately from the elements: 1 is both Lib and Name, which is no conflict because the
// two kinds of id reach different calls.
enum SchemaAttributeId : std::int32_t { kNameId = 1, kVerId = 2, kScaleId = 3, kOnId = 4, kIdId = 5 };

// A complex element's row is followed by its attributes and allowed children up to EndOfList,
// while a simple element is a single row. Allowed children are given by id and have no name, and
// End closes the table.
inline constexpr SchemaEntry kFixtureSchema[] = {
    {SchemaEntryKind::Root, nullptr, kRootId},
    {SchemaEntryKind::Complex, L"Lib", kLibId},
    {SchemaEntryKind::StringAttribute, L"Name", kNameId},
    {SchemaEntryKind::LongAttribute, L"Ver", kVerId},
    {SchemaEntryKind::DoubleAttribute, L"Scale", kScaleId},
    {SchemaEntryKind::BoolAttribute, L"On", kOnId},
    {SchemaEntryKind::AllowedChild, nullptr, kItemId},
    {SchemaEntryKind::AllowedChild, nullptr, kDescId},
    {SchemaEntryKind::AllowedChild, nullptr, kCountId},
    {SchemaEntryKind::AllowedChild, nullptr, kRatioId},
    {SchemaEntryKind::AllowedChild, nullptr, kFlagId},
    {SchemaEntryKind::EndOfList, nullptr, 0},
    {SchemaEntryKind::Complex, L"Item", kItemId},
    {SchemaEntryKind::StringAttribute, L"Id", kIdId},
    {SchemaEntryKind::EndOfList, nullptr, 0},
    {SchemaEntryKind::StringElement, L"Desc", kDescId},
    {SchemaEntryKind::LongElement, L"Count", kCountId},
    {SchemaEntryKind::DoubleElement, L"Ratio", kRatioId},
    {SchemaEntryKind::BoolElement, L"Flag", kFlagId},
    {SchemaEntryKind::End, nullptr, 0},
};

// The names stand in id order, so 4 gives "Count". An id outside the range is printed as a number,
// 9 as "element 9", instead of indexing past the array.
inline std::wstring ElementName(std::int32_t id)
{
    static const wchar_t* const names[] = {L"root", L"Lib", L"Item", L"Desc", L"Count", L"Ratio", L"Flag"};
    return id >= 0 && id <= kFlagId ? names[id] : vx::Format(L"element %d", id);
}

inline std::wstring AttributeName(std::int32_t id)
{
    // The first entry only fills index 0, so that ids starting at 1 index directly. Id 0 itself
    // gives "attribute 0".
    static const wchar_t* const names[] = {L"?", L"Name", L"Ver", L"Scale", L"On", L"Id"};
    return id >= kNameId && id <= kIdId ? names[id] : vx::Format(L"attribute %d", id);
}

// Keeps apart what a plain print would blur: a null string from an empty one, and a failed
// conversion from a real value, as in "long 0 failed" against "long 0".
inline std::wstring ValueText(const SchemaValue& value)
{
    std::wstring text;
    switch (value.type) {
    case SchemaValueType::String:
        text = value.value.stringValue ? L"string \"" + std::wstring(value.value.stringValue) + L"\"" : L"string null";
        break;
    case SchemaValueType::Double:
        text = std::isnan(value.value.doubleValue) ? L"double NaN" : L"double " + vx::DoubleToText(value.value.doubleValue);
        break;
    case SchemaValueType::Long: text = vx::Format(L"long %d", value.value.longValue); break;
    case SchemaValueType::Bool: text = value.value.boolValue ? L"bool true" : L"bool false"; break;
    }
    return value.failed ? text + L" failed" : text;
}

// Every handler call of a parse as one line, "handler.Operation(arguments)";
// `react` sees each line and gives the handler's result. It also owns the child
// handlers it hands out.
struct CallLog {
    std::vector<std::wstring> lines;
    std::function<HRESULT(const std::wstring&)> react;
    std::deque<std::unique_ptr<SAXSchemaElementHandler>> children;

    // Stores the line before asking react, so a call that fails or throws is still in the log.
    HRESULT Add(std::wstring line)
    {
        lines.push_back(line);
        return react ? react(line) : S_OK;
    }
};

// Adds call recording to a handler class.
template <class Base>
class Recording : public Base {
public:
    // The extra arguments go to the base class, which is how a parser gets a different schema
    // table.
    template <class... Args>
    Recording(std::wstring name, CallLog& log, Args&&... args)
        : Base(std::forward<Args>(args)...), name_(std::move(name)), log_(log)
    {
    }

    const std::wstring& Name() const { return name_; }

    HRESULT StartElement(std::int32_t id) override { return Log(L"StartElement(" + ElementName(id) + L")"); }
    HRESULT EndElement(std::int32_t id) override { return Log(L"EndElement(" + ElementName(id) + L")"); }
    HRESULT GetChildHandler(std::int32_t id, SAXSchemaElementHandler** handler) override
    {
        auto child = std::make_unique<Recording<DefaultSAXSchemaElementHandler>>(ElementName(id), log_);
        *handler = child.get();
        // The log takes ownership, so the raw pointer given to the parser stays valid until the
        // log's children are destroyed. It is set even when react answers with a failure.
        log_.children.push_back(std::move(child));
        return Log(L"GetChildHandler(" + ElementName(id) + L")");
    }
    HRESULT EndChildElement(std::int32_t id, SAXSchemaElementHandler* child) override
    {
        // The cast gives null for a null pointer or a handler of another class, and both are
        // logged as "none".
        const auto* recorded = dynamic_cast<Recording<DefaultSAXSchemaElementHandler>*>(child);
        return Log(L"EndChildElement(" + ElementName(id) + L", " + (recorded ? recorded->Name() : L"none") + L")");
    }
    HRESULT SetAttribute(std::int32_t id, const SchemaValue& value) override
    {
        return Log(L"SetAttribute(" + AttributeName(id) + L": " + ValueText(value) + L")");
    }
    HRESULT SetElementValue(std::int32_t id, const SchemaValue& value) override
    {
        return Log(L"SetElementValue(" + ElementName(id) + L": " + ValueText(value) + L")");
    }
    HRESULT Characters(const wchar_t* chars, std::int32_t count) override
    {
        // The length comes from count, so the text needs no terminating null.
        return Log(L"Characters(" + std::wstring(chars, static_cast<std::size_t>(count)) + L")");
    }

private:
    // Puts the handler's name in front, as in "Item.EndElement(Item)", the exact form react
    // compares against.
    HRESULT Log(const std::wstring& call) { return log_.Add(name_ + L"." + call); }

    std::wstring name_;
    CallLog& log_;
};

// The schema class of the fixture format; the table may be replaced to test
// broken tables.
class FixtureSchema : public SAXSchemaParser {
public:
    // Keeps only the pointer, so a replacement table must outlive the parser.
    explicit FixtureSchema(const SchemaEntry* schema = kFixtureSchema) : schema_(schema) {}
    const SchemaEntry* GetSchema() override { return schema_; }

private:
    const SchemaEntry* schema_;
};

using FixtureParser = Recording<FixtureSchema>;

} // namespace vxtest
