#pragma once

#include "platform/variant.h"
#include "platform/wirehandletable.h"
#include "platform/wiretype.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vx::com {

// Reads the values of a request. Bare JSON stands for a value of the plain
// type (text BSTR, integer I4, other number R8, boolean BOOL, null EMPTY); a
// tagged value {"vt":...} says its type. Anything else raises WireFault naming
// its place.
class WireValueReader {
public:
    explicit WireValueReader(const WireHandleTable& handles) : handles_(handles) {}

    Variant Read(const nlohmann::json& value, const std::wstring& where) const;

    // A handle that the client holds.
    WireHandle ReadHandle(const nlohmann::json& value, const std::wstring& where) const;

private:
    Variant ReadBare(const nlohmann::json& value, const std::wstring& where) const;
    Variant ReadTagged(const nlohmann::json& value, const std::wstring& where) const;
    // The "v" of a value of the type.
    Variant ReadPlain(const WireType& type, const nlohmann::json& v, const std::wstring& where) const;
    Variant ReadObject(const WireType& type, const nlohmann::json& v, const std::wstring& where) const;
    Variant ReadArray(const nlohmann::json& value, const std::wstring& where) const;
    Variant ReadElement(const WireType& type, const nlohmann::json& element, const std::wstring& where) const;

    const WireHandleTable& handles_;
};

} // namespace vx::com
