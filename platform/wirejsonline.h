#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::com {

// A line holds no more levels of objects and lists than this, so that no
// reader of it recurses without bound.
constexpr int kWireMaxDepth = 64;

// Reads one protocol line as JSON. Its text goes through the project's UTF-8
// codec first: bytes that are no UTF-8, and \u escapes of lone surrogates,
// read as U+FFFD. A key given twice in one object, nesting deeper than
// kWireMaxDepth and anything that is no JSON raise WireFault.
nlohmann::json ParseWireLine(std::string_view line);

// Raises WireFault for the first integer of a line (a number without fraction
// or exponent) that does not fit 64 bits: JSON reads it as a real, and the
// protocol would read a real where the client sent an integer. Kept apart from
// the parse so that the line's id can be read first and the refusal carry it.
void CheckWireIntegers(std::string_view line);

// One line of compact JSON (no line break) in UTF-8.
std::string DumpWireLine(const nlohmann::ordered_json& message);

// A short form of a JSON value for a fault text.
std::wstring ShowWireJson(const nlohmann::json& value);

} // namespace vx::com
