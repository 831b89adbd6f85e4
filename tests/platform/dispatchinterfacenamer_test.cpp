/*
 * Checks that an object's interface name comes from its dispatch table and is empty for the plain
 * object.
 */
#include "platform/dispatchinterfacenamer.h"
#include "support/fakecomobject.h"
#include "support/toydispatch.h"

#include <gtest/gtest.h>

namespace vx::com {
namespace {

TEST(DispatchInterfaceNamer, NamesAnObjectAfterItsDispatchTable)
{
    const DispatchInterfaceNamer namer;
    const ComPtr<vxtest::ToyObject> toy = MakeRef<vxtest::ToyObject>();
    EXPECT_EQ(namer.InterfaceName(*toy), L"IToy");
    // Naming must release any reference it takes.
    EXPECT_EQ(toy->References(), 1u);

    const ComPtr<vxtest::FakeComObject> plain = MakeRef<vxtest::FakeComObject>(false);
    EXPECT_EQ(namer.InterfaceName(*plain), L"");
}

} // namespace
} // namespace vx::com
