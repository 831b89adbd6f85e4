#pragma once

#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <span>
#include <string_view>

namespace vx::com {

// Makes an object of a creatable class as its class factory does: outer is the
// controlling object when the new one is to be aggregated, else null; out
// receives the interface iid of the new object with one reference.
using ClassCreator = HRESULT (*)(IUnknownBase* outer, const Guid& iid, void** out);

// A creatable class as the server registers it: the registration step writes
// these fields, and creation by ProgID reads them.
struct RegisteredClass {
    // The version-independent ProgID ("VXBXR.AttributeUsage").
    std::wstring_view progId;
    // The ProgID of this version ("VXBXR.AttributeUsage.380"); the
    // version-independent one names it as its current version (CurVer).
    std::wstring_view versionedProgId;
    Guid clsid;
    // The default value of the class's keys ("VXBXR AttributeUsage Class").
    std::wstring_view description;
    ClassCreator create = nullptr;
};

// The classes a client may create by ProgID, in place of the registry's
// ProgID and CLSID keys. A view of a table that outlives it.
class ProgIdTable {
public:
    constexpr explicit ProgIdTable(std::span<const RegisteredClass> classes) : classes_(classes) {}

    std::span<const RegisteredClass> Classes() const { return classes_; }

    // The class registered under either of its ProgIDs, compared without
    // regard to case as registry keys are; null when there is none.
    const RegisteredClass* Find(std::wstring_view progId) const;

    // Creates an object of the class registered under progId. E_POINTER for a
    // null out; REGDB_E_CLASSNOTREG for a ProgID that no class has; otherwise
    // what the class's creator answers (CLASS_E_NOAGGREGATION for an outer
    // object a class cannot be aggregated into).
    [[nodiscard]] HRESULT CreateInstance(std::wstring_view progId, IUnknownBase* outer, const Guid& iid,
                                         void** out) const;

private:
    std::span<const RegisteredClass> classes_;
};

} // namespace vx::com
