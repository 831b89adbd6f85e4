#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/repeatedtextcache.h"
#include "globalinclude/schemavalue.h"

#include <cstdint>
#include <limits>
#include <string_view>

// The value a handler of the library reader takes from a converted value. The
// conversion's failed flag is not looked at: a number that does not read gives
// 0 or NaN and a truth value false, as the conversion left them. A value of
// another type than asked for (which only a broken schema row could give)
// reads as that type's empty value, never as a reinterpretation of its bytes.

inline const wchar_t* TextOf(const SchemaValue& value)
{
    return value.type == SchemaValueType::String ? value.value.stringValue : nullptr;
}

// The text as a string, null when there is none. A text a parse hands over
// shares the characters of the same text read shortly before.
inline OwnedString StringOf(const SchemaValue& value)
{
    const wchar_t* text = TextOf(value);
    if (text == nullptr) return OwnedString();
    if (value.repeatedTexts == nullptr) return OwnedString(text);
    return value.repeatedTexts->Get(std::wstring_view(text, value.stringLength));
}

// As StringOf for a text that seldom repeats, such as a name, which would only
// push a repeated text out of the cache.
inline OwnedString UniqueStringOf(const SchemaValue& value)
{
    const wchar_t* text = TextOf(value);
    if (text == nullptr) return OwnedString();
    if (value.repeatedTexts == nullptr) return OwnedString(text);
    return OwnedString(std::wstring_view(text, value.stringLength));
}

// The text, with a missing one read as "": for lists and maps, which hold no null entries.
inline const wchar_t* TextOrEmpty(const SchemaValue& value)
{
    const wchar_t* text = TextOf(value);
    return text != nullptr ? text : L"";
}

inline std::int32_t LongOf(const SchemaValue& value)
{
    return value.type == SchemaValueType::Long ? value.value.longValue : 0;
}

inline bool BoolOf(const SchemaValue& value) { return value.type == SchemaValueType::Bool && value.value.boolValue; }

inline double DoubleOf(const SchemaValue& value)
{
    return value.type == SchemaValueType::Double ? value.value.doubleValue : std::numeric_limits<double>::quiet_NaN();
}
