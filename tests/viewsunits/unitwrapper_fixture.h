#pragma once

#include "classstore/associationwrapperfixture.h"
#include "classstore/classstorewrapperfixture.h"
#include "support/dispatchcall.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"
#include "viewsunits/ibxrquantitytype.h"
#include "viewsunits/ibxrunitset.h"
#include "viewsunits/ibxruom.h"
#include "viewsunits/units_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vxtest {

// Compiled.vxcl of the units fixture: the root (editable), Extra.vxci (an
// editable include) and the compiled Units.vxcs. Length has its primary in the
// compiled store and extensions in Extra and the root; Span derives from it in
// the root; Area lives in Extra alone; Mass and the unit set Imperial only in
// the compiled store; SI and Nautical in the root. Files may be made read-only
// before Open.
class UnitWrapperTest : public UnitsFixtureTest {
protected:
    void Open()
    {
        Load("Compiled.vxcl");
        for (const auto& library : store.GetLibraries()) library->SetModified(false);
    }

    CCSQuantityType& QuantityType(const wchar_t* name)
    {
        CCSQuantityType* item = store.FindQuantityType(name);
        if (item == nullptr) throw std::logic_error("no such quantity type");
        return *item;
    }
    CCSUOM& UOM(const wchar_t* quantityType, const wchar_t* name)
    {
        CCSUOM* item = QuantityType(quantityType).FindUOM(name);
        if (item == nullptr) throw std::logic_error("no such unit");
        return *item;
    }
    CCSUnitSet& UnitSet(const wchar_t* name)
    {
        CCSUnitSet* item = store.FindItem<CCSUnitSet>(name);
        if (item == nullptr) throw std::logic_error("no such unit set");
        return *item;
    }

    // The item's automation object as a client holds it.
    template <class IDual, class Item>
    static vx::com::ComPtr<IDual> Wrap(Item& item)
    {
        IDual* face = nullptr;
        EXPECT_EQ(item.GetInterface(&face), S_OK);
        return vx::com::ComPtr<IDual>::Adopt(face);
    }

    bool AnyLibraryModified() const
    {
        for (const auto& library : store.GetLibraries()) {
            if (library->IsModified()) return true;
        }
        return false;
    }
    COMVXClassLibrary& Extra() { return Library(L"Extra.vxci"); }

    // An error reply with its code and the description of its one element.
    static void ExpectError(const DispatchReply& reply, HRESULT hr, const std::wstring& description)
    {
        EXPECT_EQ(reply.hr, hr);
        EXPECT_EQ(reply.description, description);
        EXPECT_FALSE(reply.errorLeftOnThread);
    }
};

// The names that a vector of objects gives, after its shape ("count@lower
// bound"); "(no object)" for an element without one.
inline std::vector<std::wstring> ObjectNames(const vx::com::Variant& value)
{
    const vx::com::SafeArray* array = value.array();
    if (array == nullptr) return {L"(no array)"};
    vx::com::SafeArrayBound bound;
    EXPECT_EQ(array->GetBound(1, bound), S_OK);
    std::vector<std::wstring> names{std::to_wstring(bound.count) + L"@" + std::to_wstring(bound.lowerBound)};
    for (std::uint32_t k = 0; k < bound.count; ++k) {
        vx::com::Variant element;
        EXPECT_EQ(array->GetElement({static_cast<std::int32_t>(k) + bound.lowerBound}, element), S_OK);
        DispatchReply holder;
        holder.result = element;
        names.push_back(ResultName(holder));
    }
    return names;
}

} // namespace vxtest
