#pragma once

#include "platform/guid.h"

#include <unordered_map>
#include <vector>

class CCSClass;
class CVXClassStore;

// The store's classes by GUID and the subclasses of each class, for the span
// of one diagram command. Both come from lookups that the store keeps up to
// date as classes are edited and renamed, so a command walks no more of the
// store than the classes it shows; the subclasses of a class are kept once
// asked, as nothing changes the store while a command runs.
class ClassIndex {
public:
    explicit ClassIndex(const CVXClassStore& store) : store_(store) {}

    CCSClass* Find(const vx::com::Guid& classGuid) const;
    // In the store's order, each subclass once, as CCSClass::GetSubClasses
    // gives them.
    const std::vector<CCSClass*>& SubClassesOf(const CCSClass& cls) const;

private:
    const CVXClassStore& store_;
    mutable std::unordered_map<const CCSClass*, std::vector<CCSClass*>> subClasses_;
};
