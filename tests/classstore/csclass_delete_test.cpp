#include "classstore/csclass.h"

#include "classstore/csclasstestsupport.h"
#include "globalinclude/vxbxrmodule.h"
#include "support/failingcombinesink.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vxtest::ClassStoreTest;
using vxtest::DefinitionNames;
using vxtest::FailingCombineSink;
using vxtest::FakeWrapper;
using vxtest::ItemNames;

vx::com::ComPtr<FakeWrapper> Wrap(CCSClassAttribute& item)
{
    auto wrapper = vx::com::MakeRef<FakeWrapper>();
    item.SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
    return wrapper;
}

// Pump is defined in Base.vxci with the attribute b1 and extended in the root
// with r1; the association Drives has its role Driven at Pump and Driver at
// Tank, a class of the root.
class ClassDelete : public ClassStoreTest {
protected:
    ClassDelete()
    {
        base = &Include(L"Base.vxci");
        Attribute(Define(*base, L"Pump", 1), L"b1", 11);
        Attribute(Extend(libraries.Root(), L"Pump", 1), L"r1", 13);
        Define(L"Tank", 2);
        Associate(L"Drives", L"Pump", L"Driven", L"Tank", L"Driver");
        store.Combine();
        capture.pane.lines.clear();
    }

    CCSClassAttribute& Own(const wchar_t* name)
    {
        CCSClassAttribute* attribute = Class(L"Pump").FindAttribute(name, true);
        EXPECT_NE(attribute, nullptr);
        return *attribute;
    }

    COMVXClassLibrary* base = nullptr;
};

TEST_F(ClassDelete, DeletingTheWholeClassDisconnectsTheWrappersOfItsOwnAndRoleAttributes)
{
    CCSClass& pump = Class(L"Pump");
    ASSERT_EQ(pump.GetRoleAttributes().size(), 1u);
    ASSERT_EQ(Class(L"Tank").GetRoleAttributes().size(), 1u);
    auto classWrapper = vx::com::MakeRef<FakeWrapper>();
    pump.SetWrapper(vx::com::ComPtr<ivxCSItem>(classWrapper.Get()));
    const std::vector<vx::com::ComPtr<FakeWrapper>> gone{Wrap(Own(L"b1")), Wrap(Own(L"r1")),
                                                         Wrap(*pump.GetRoleAttributes().front())};
    const auto kept = Wrap(*Class(L"Tank").GetRoleAttributes().front());

    EXPECT_TRUE(pump.Delete(base));
    EXPECT_FALSE(classWrapper->IsConnected());
    for (const auto& wrapper : gone) EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_TRUE(kept->IsConnected());
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
    EXPECT_EQ(DefinitionNames(libraries.Root().Classes), (std::vector<std::wstring>{L"Tank"}));
}

// The re-combine fails from its first line on: the threshold that the delete
// raised is back, and nothing that the delete destroyed is still reachable.
class ClassDeleteWhenTheCombineFails : public ClassDelete, public ::testing::WithParamInterface<bool> {};

TEST_P(ClassDeleteWhenTheCombineFails, RestoresTheLogThresholdAndKeepsNoDefinitionThatWent)
{
    const bool whole = GetParam();
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.SetLogThreshold(LogSeverity::Detail);
    CCSClass& pump = Class(L"Pump");
    auto classWrapper = vx::com::MakeRef<FakeWrapper>();
    pump.SetWrapper(vx::com::ComPtr<ivxCSItem>(classWrapper.Get()));
    CCSClassAttribute& r1 = Own(L"r1");
    {
        FailingCombineSink failing;
        EXPECT_THROW((void)pump.Delete(whole ? nullptr : &libraries.Root()), std::runtime_error);
    }
    EXPECT_EQ(module.GetLogThreshold(), LogSeverity::Detail);
    EXPECT_EQ(DefinitionNames(libraries.Root().Classes), (std::vector<std::wstring>{L"Tank"}));
    // The extension went with its attribute definition; the attribute item
    // forgot it before it was destroyed.
    EXPECT_TRUE(r1.GetDefinitions().empty());
    EXPECT_EQ(store.FindClass(L"Pump"), whole ? nullptr : &pump);
    EXPECT_EQ(classWrapper->IsConnected(), !whole);

    store.Combine();
    if (whole) {
        EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
        EXPECT_TRUE(base->Classes.empty());
    } else {
        EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"b1"}));
    }
}

INSTANTIATE_TEST_SUITE_P(WholeClassOrExtension, ClassDeleteWhenTheCombineFails, ::testing::Bool());

} // namespace
