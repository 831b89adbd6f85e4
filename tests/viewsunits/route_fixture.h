#pragma once

#include "classstore/checkcompilesupport.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "platform/errorinfo.h"
#include "viewsunits/route.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace vxtest {

// The route fixture: pumps with nozzles, a motor and a driver role in the root,
// the parts and enumerations in an include, quantity types in a compiled store.
class RouteStoreTest : public ::testing::Test {
protected:
    explicit RouteStoreTest(const char* root = "views/routes/Routes.vxcl") { LoadFixtureRoot(store, root); }

    void SetUp() override { vx::com::SetErrorInfo(nullptr); }

    CCSClass& Class(const wchar_t* name)
    {
        CCSClass* item = store.FindClass(name);
        if (item == nullptr) throw std::runtime_error("the route fixture lacks a class");
        return *item;
    }

    CVXClassStore store;
};

// What each segment reached, "Class::Attribute" joined by blanks; "-" for a
// segment that reached nothing.
inline std::wstring DumpReached(const CRoute& route)
{
    std::wstring out;
    for (std::size_t i = 0; i < route.GetCount(); ++i) {
        const CRouteSegment& segment = route[i];
        if (!out.empty()) out += L" ";
        if (segment.reachedClass == nullptr || segment.reachedAttribute == nullptr) {
            out += L"-";
            continue;
        }
        out += std::wstring(segment.reachedClass->GetName()) + L"::" + segment.reachedAttribute->GetName();
    }
    return out;
}

} // namespace vxtest
