/*
 * Keeps a constant table of one class, tying its two ProgIDs and its CLSID to the function that
 * creates it.
 */
#include "classstore/creatableclasses.h"

#include "classstore/covxbxrattributeusage.h"

namespace {

constexpr vx::com::RegisteredClass kClasses[] = {
    {L"VXBXR.AttributeUsage", L"VXBXR.AttributeUsage.380", CLSID_BXRAttributeUsage, L"VXBXR AttributeUsage Class",
     &CoVXBXRAttributeUsage::CreateObject},
};

constexpr vx::com::ProgIdTable kTable(kClasses);

} // namespace

const vx::com::ProgIdTable& CreatableClasses() { return kTable; }
