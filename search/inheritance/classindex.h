#pragma once

#include "platform/guid.h"

#include <string>
#include <unordered_map>
#include <vector>

class CCSClass;
class CVXClassStore;

// The store's classes by GUID and by the superclass they name, read in one
// pass so that a command over thousands of shown classes does not walk every
// class of the store for each of them. It reflects the store as it was when
// made: it lives for one diagram command.
class ClassIndex {
public:
    explicit ClassIndex(const CVXClassStore& store);

    CCSClass* Find(const vx::com::Guid& classGuid) const;
    // In the store's order, each subclass once, as CCSClass::GetSubClasses
    // gives them.
    const std::vector<CCSClass*>& SubClassesOf(const CCSClass& cls) const;

private:
    std::unordered_map<vx::com::Guid, CCSClass*, vx::com::GuidHash> byGuid_;
    // By the A-Z-folded superclass name.
    std::unordered_map<std::wstring, std::vector<CCSClass*>> subClasses_;
};
