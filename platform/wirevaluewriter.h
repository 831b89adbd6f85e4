#pragma once

#include "platform/safearray.h"
#include "platform/variant.h"
#include "platform/wirehandletable.h"
#include "platform/wiretype.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace vx::com {

// Writes the values of a reply, every one tagged. Each object written counts
// one client reference on its handle; a value the protocol cannot carry (a
// reference without a target, a type it has no name for) raises WireFault,
// after which TakeBackHandles undoes the references counted so far.
// A text as a JSON string, a null BSTR as null.
nlohmann::ordered_json TextJson(const Bstr& text);

class WireValueWriter {
public:
    explicit WireValueWriter(WireHandleTable& handles) : handles_(handles) {}

    nlohmann::ordered_json Write(const Variant& value);
    void TakeBackHandles();

private:
    nlohmann::ordered_json WriteArray(const SafeArray* array, VARTYPE elementType);
    nlohmann::ordered_json WriteElement(const WireType& type, const Variant& element);
    // The "v" of a value of the type.
    nlohmann::ordered_json WritePlain(const WireType& type, const Variant& value);
    nlohmann::ordered_json WriteObject(const WireType& type, const Variant& value);

    WireHandleTable& handles_;
    std::vector<WireHandle> handedOut_;
};

} // namespace vx::com
