#pragma once

#include "platform/hresult.h"

#include <cstddef>
#include <cstdint>

class RepeatedTextCache;

// The types of the values a schema table declares; an element or attribute row
// gives its type as its kind less that of the first simple element or
// attribute kind.
enum class SchemaValueType : std::int32_t {
    String = 0,
    Double = 1,
    Long = 2,
    Bool = 3,
};

// A value converted from element or attribute text and handed to a handler.
struct SchemaValue {
    SchemaValueType type = SchemaValueType::String;
    union {
        // Not owned; valid only during the call that hands the value over.
        const wchar_t* stringValue;
        double doubleValue;
        std::int32_t longValue;
        bool boolValue;
    } value{nullptr};
    // The text could not be converted; the value then holds the type's default.
    bool failed = false;
    // Long: the number lies beyond 32 bits and the value holds the nearest limit.
    bool clamped = false;
    // The text converted, null when there was none; valid as stringValue is.
    const wchar_t* text = nullptr;
    // Of a text that a parse hands over: its length, and the parse's cache that
    // shares the characters of repeated texts (null when no parse keeps one).
    std::size_t stringLength = 0;
    RepeatedTextCache* repeatedTexts = nullptr;
};

// Converts text (null when the element or attribute had none):
// - String: the value points at the text; never failed.
// - Double: read with '.' whatever the locale, a numeric prefix counting
//   ("2.5kg" gives 2.5); NaN and failed when nothing numeric is there.
// - Long: a decimal integer with blanks and sign allowed, clamped to 32 bits
//   (and marked so); text that is not a number gives 0 without failing; null or
//   "" gives 0, failed.
// - Bool: "1", "true", "on", "yes", "t" and "0", "false", "off", "no", "f"
//   without regard to case; anything else false and failed.
// Any other type fails with E_FAIL "Unknown data type specified for conversion".
[[nodiscard]] HRESULT ConvertSchemaValue(SchemaValueType type, const wchar_t* text, SchemaValue& value);
