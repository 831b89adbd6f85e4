/*
 * Checks the conversion of collected usages into an array of automation records. Each usage
 * becomes one object in a one-dimensional array that starts at index 1, and the tests read its
 * texts back by member name, as a client would. Reference counts show that the conversion itself
 * keeps no record alive.
 */
#include "classstore/attributeusagevector.h"
#include "classstore/associationwrapperfixture.h"
#include "classstore/csitemtype.h"
#include "classstore/ibxrattributeusage.h"
#include "support/dispatchcall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace com = vx::com;

// The four texts of a record as the client reads them; "(null)" for a null text.
std::vector<std::wstring> RecordTexts(com::IUnknownBase& record)
{
    std::vector<std::wstring> texts;
    // This order fixes the order of the expected lists below: kind, name, place, description.
    for (const wchar_t* member : {L"Construct", L"Name", L"In", L"Description"}) {
        const vxtest::DispatchReply reply = vxtest::GetProperty(record, member);
        EXPECT_EQ(reply.hr, S_OK);
        texts.push_back(reply.result.text().IsNull() ? L"(null)" : std::wstring(reply.result.text().View()));
    }
    return texts;
}

TEST(AttributeUsageVector, NoUsageGivesAnEmptyVectorWithLowerBoundOne)
{
    com::SafeArrayPtr vector;
    ASSERT_EQ(CreateAttributeUsageVector(CUsageInfo(), vector), S_OK);
    // The shape "0@1" is a count of zero at lower bound 1, so no usages still give a real array
    // and not a missing one.
    EXPECT_EQ(vxtest::ArrayShape(com::Variant::FromArray(std::move(vector))), (std::vector<std::wstring>{L"0@1"}));
}

TEST(AttributeUsageVector, EachLineBecomesARecordHeldOnlyByTheVector)
{
    CUsageInfo usages;
    CLocationObject route;
    route.constructName = L"PumpView";
    usages.AddUsage(route, L"Flow", L"route Inlet.Flow", ItemCompositeView);
    // The kind 17 has no construct text, so the record reads back with a null Construct and its
    // other three texts intact. The usage is not dropped.
    usages.AddUsage(route, L"Size", L"odd kind", 17);

    com::SafeArrayPtr vector;
    ASSERT_EQ(CreateAttributeUsageVector(usages, vector), S_OK);
    com::SafeArrayBound bound;
    ASSERT_EQ(vector->GetBound(1, bound), S_OK);
    EXPECT_EQ(bound.count, 2u);
    EXPECT_EQ(bound.lowerBound, 1);

    com::Variant first;
    ASSERT_EQ(vector->GetElement({1}, first), S_OK);
    EXPECT_EQ(first.vt(), com::VT_DISPATCH);
    EXPECT_EQ(RecordTexts(*first.object()),
              (std::vector<std::wstring>{L"CompositeView", L"Flow", L"PumpView", L"route Inlet.Flow"}));
    com::Variant second;
    ASSERT_EQ(vector->GetElement({2}, second), S_OK);
    EXPECT_EQ(RecordTexts(*second.object()), (std::vector<std::wstring>{L"(null)", L"Size", L"PumpView", L"odd kind"}));

    // The vector and the copy read here are the only holders of the record.
    first.object()->AddRef();
    // AddRef raised the count from two to three, so this Release reports the two real holders
    // without taking a reference from either.
    EXPECT_EQ(first.object()->Release(), 2u);
}

} // namespace
