/*
 * Checks a table that finds registered classes by ProgID and creates objects through the creator
 * stored with each class. Both entries share one creator, which makes no object but notes its
 * arguments in the global lastCall, so a test that reads lastCall has to reset it first.
 */
#include "platform/progidtable.h"
#include "platform/systemmessage.h"
#include "support/fakecomobject.h"

#include <gtest/gtest.h>

namespace vx::com {
namespace {

struct CreatorCall {
    int calls = 0;
    IUnknownBase* outer = nullptr;
    Guid iid;
};
CreatorCall lastCall;

// Returns S_FALSE, a success code other than the usual S_OK, so a caller that receives it shows
// that the creator's own result was passed on.
HRESULT RecordingCreator(IUnknownBase* outer, const Guid& iid, void** out)
{
    ++lastCall.calls;
    lastCall.outer = outer;
    lastCall.iid = iid;
    *out = nullptr;
    return S_FALSE;
}

constexpr Guid kPumpClsid{0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};
constexpr Guid kAskedIid{0x55555555, 0x6666, 0x7777, {8, 8, 8, 8, 8, 8, 8, 8}};

constexpr RegisteredClass kClasses[] = {
    {L"Plant.Pump", L"Plant.Pump.2", kPumpClsid, L"Plant Pump Class", &RecordingCreator},
    {L"Plant.Valve", L"Plant.Valve.1", Guid{}, L"Plant Valve Class", &RecordingCreator},
};

TEST(ProgIdTable, FindsAClassByEitherProgIdWithoutRegardToCase)
{
    const ProgIdTable table(kClasses);
    // Compares addresses: the result points into kClasses itself, not at a copy.
    EXPECT_EQ(table.Find(L"Plant.Pump"), &kClasses[0]);
    EXPECT_EQ(table.Find(L"plant.pump.2"), &kClasses[0]);
    EXPECT_EQ(table.Find(L"PLANT.VALVE"), &kClasses[1]);
    // The whole name has to match: another version number or a trailing space is enough to miss.
    EXPECT_EQ(table.Find(L"Plant.Pump.1"), nullptr);
    EXPECT_EQ(table.Find(L"Plant.Pump "), nullptr);
    EXPECT_EQ(table.Find(L""), nullptr);
    // Only A-Z fold: a dotless capital I is another letter.
    EXPECT_EQ(table.Find(L"Plant.Valve.\u0130"), nullptr);
}

TEST(ProgIdTable, CreatesThroughTheClassCreator)
{
    const ProgIdTable table(kClasses);
    vxtest::FakeComObject outer;
    lastCall = {};
    void* out = &out;
    EXPECT_EQ(table.CreateInstance(L"Plant.Pump.2", &outer, kAskedIid, &out), S_FALSE);
    EXPECT_EQ(lastCall.calls, 1);
    EXPECT_EQ(lastCall.outer, &outer);
    EXPECT_EQ(lastCall.iid, kAskedIid);
}

TEST(ProgIdTable, RefusesAnUnknownProgIdAndANullOut)
{
    const ProgIdTable table(kClasses);
    lastCall = {};
    // Starts as a non-null pointer, so the null seen after the failed call must have been stored
    // by it.
    void* out = &out;
    EXPECT_EQ(table.CreateInstance(L"Plant.Motor", nullptr, kAskedIid, &out), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(table.CreateInstance(L"Plant.Pump", nullptr, kAskedIid, nullptr), E_POINTER);
    // Covers both refusals: neither the unknown name nor the null out got as far as the creator.
    EXPECT_EQ(lastCall.calls, 0);
    EXPECT_EQ(FormatSystemMessage(REGDB_E_CLASSNOTREG), L"Class not registered");
    EXPECT_EQ(FormatSystemMessage(CLASS_E_NOAGGREGATION),
              L"Class does not support aggregation (or class object is remote)");
}

} // namespace
} // namespace vx::com
