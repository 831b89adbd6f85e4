/*
 * Turns element or attribute text into a typed value by the type the caller names. The entry point
 * resets the value, records type and text, then stores a string pointer as it is or calls the
 * converter for the type. Unreadable text is reported through the value's flags while the call
 * still succeeds; a type outside the enum makes the call itself fail.
 */
#include "globalinclude/schemavalue.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxcomexception.h"
#include "platform/nocase.h"
#include "platform/numbers.h"

#include <limits>
#include <string_view>

namespace {

void ConvertDouble(const wchar_t* text, SchemaValue& value)
{
    value.value.doubleValue = std::numeric_limits<double>::quiet_NaN();
    // The empty check comes first, so a missing text never reaches ParseDouble.
    const std::optional<vx::ParsedDouble> parsed = IsEmptyText(text) ? std::nullopt : vx::ParseDouble(text);
    value.failed = !parsed;
    if (parsed) value.value.doubleValue = parsed->value;
}

// A text that is not a number reads as 0 without failing, as the C library's
// conversion does; only a missing text fails.
void ConvertLong(const wchar_t* text, SchemaValue& value)
{
    value.value.longValue = 0;
    value.failed = IsEmptyText(text);
    if (value.failed) return;
    const std::optional<vx::ParsedInt32> parsed = vx::ParseInt32Checked(text);
    // "abc" leaves here as 0 with failed clear, while "" has already left as failed.
    if (!parsed) return;
    value.value.longValue = parsed->value;
    value.clamped = parsed->outOfRange;
}

// Deliberately its own word list: the automation helpers accept other words.
void ConvertBool(const wchar_t* text, SchemaValue& value)
{
    constexpr std::wstring_view trueWords[] = {L"1", L"true", L"on", L"yes", L"t"};
    constexpr std::wstring_view falseWords[] = {L"0", L"false", L"off", L"no", L"f"};
    // Null becomes an empty word, which matches neither list and so ends as failed.
    const std::wstring_view word = text ? std::wstring_view(text) : std::wstring_view();
    value.value.boolValue = false;
    value.failed = false;
    for (std::wstring_view candidate : trueWords) {
        if (vx::EqualNoCase(word, candidate)) {
            value.value.boolValue = true;
            return;
        }
    }
    for (std::wstring_view candidate : falseWords)
        if (vx::EqualNoCase(word, candidate)) return;
    value.failed = true;
}

} // namespace

HRESULT ConvertSchemaValue(SchemaValueType type, const wchar_t* text, SchemaValue& value)
{
    VXComException record;
    return RunMethod(record, [&] {
        // A reused value must not keep clamped from an earlier conversion, since only ConvertLong
        // writes that flag.
        value = SchemaValue();
        value.type = type;
        value.text = text;
        switch (type) {
        case SchemaValueType::String: value.value.stringValue = text; return;
        case SchemaValueType::Double: ConvertDouble(text, value); return;
        case SchemaValueType::Long: ConvertLong(text, value); return;
        case SchemaValueType::Bool: ConvertBool(text, value); return;
        }
        // Reached only by a type outside the enum, as each case above returns.
        ThrowVXComException(record, E_FAIL, L"Unknown data type specified for conversion");
    });
}
