#pragma once

#include "platform/unknown.h"

#include <gtest/gtest.h>

namespace vxtest {

// The object's IUnknown, which tells whether two references reach one object.
inline void* IdentityOf(vx::com::IUnknownBase& object)
{
    void* unknown = nullptr;
    EXPECT_EQ(object.QueryInterface(vx::com::kIID_IUnknown, &unknown), S_OK);
    static_cast<vx::com::IUnknownBase*>(unknown)->Release();
    return unknown;
}

} // namespace vxtest
