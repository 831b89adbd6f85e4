/*
 * Checks how route text is split into segments. A table drives one parameterized test that parses
 * a text into a new route and compares both the outcome and the segments left behind, so a failing
 * text also fixes what survives the failure. Two more tests parse several texts into one route and
 * copy one segment to another. Error descriptions live on the thread, so the tests that read them
 * clear it first.
 */
#include "viewsunits/route.h"

#include "classstore/csclass.h"
#include "platform/errorinfo.h"
#include "platform/utf8.h"
#include "viewsunits/route_dump.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using vxtest::DumpRoute;
using vxtest::Outcome;

constexpr wchar_t kStartedWithDelimiter[] = L"Syntax error in route, started with a dot, or bracket!";
constexpr wchar_t kInvalidIndex[] = L"Invalid index specified";
constexpr wchar_t kSyntax[] = L"Syntax error in route";
constexpr wchar_t kNoLeftHandSide[] = L"Conditional route is missing left hand side";
constexpr wchar_t kNoEquals[] = L"Conditional route is missing equality operator";

struct ParseCase {
    const wchar_t* text;
    const wchar_t* outcome;   // "ok" or the error's description
    const wchar_t* segments;  // DumpRoute of what the route holds afterwards
};

// What a failure leaves depends on where it strikes: "A.B(" fails inside its second segment and
// keeps <A>, while "A(1" fails inside the first and keeps nothing. A condition splits at its last
// equals sign, which stays with the right side, so "a=b=c" gives "a=b" and "=c".
const ParseCase kParseCases[] = {
    {nullptr, L"ok", L""},
    {L"", L"ok", L""},
    {L"   ", L"ok", L""},
    {L" A", L"ok", L"<A>"},
    {L"\tA", L"ok", L"<\tA>"},
    {L"A.", L"ok", L"<A>"},
    {L"A..B", kStartedWithDelimiter, L"<A>"},
    {L"A.(1)", kStartedWithDelimiter, L"<A>"},
    {L".A", kStartedWithDelimiter, L""},
    {L"(1)", kStartedWithDelimiter, L""},
    {L"[x=1]", kStartedWithDelimiter, L""},
    {L"A. B", L"ok", L"<A>< B>"},
    {L"A]B.C", L"ok", L"<A]B><C>"},
    {L"A)=\"q\"", L"ok", L"<A)=\"q\">"},
    {L"A(1).B", L"ok", L"<A>(1)<B>"},
    {L"A(1).", L"ok", L"<A>(1)"},
    {L"A(1)B", kSyntax, L""},
    {L"A( 12 )", L"ok", L"<A>(12)"},
    {L"A(007)", L"ok", L"<A>(007)"},
    {L"A(*)", L"ok", L"<A>(*)"},
    {L"A( * )", L"ok", L"<A>(*)"},
    {L"A()", L"ok", L"<A>()"},
    {L"A(-1)", kSyntax, L""},
    {L"A(1 2)", kSyntax, L""},
    {L"A(**)", kSyntax, L""},
    {L"A(*1)", kSyntax, L""},
    {L"A(x)", kSyntax, L""},
    {L"A(1", kSyntax, L""},
    {L"A(", kSyntax, L""},
    {L"A(\t1)", kSyntax, L""},
    {L"A(1*)", kInvalidIndex, L""},
    {L"A.B(", kSyntax, L"<A>"},
    {L"A[", kStartedWithDelimiter, L"<A>"},
    {L"A[x=1](2)", kStartedWithDelimiter, L"<A>[x|=1]"},
    {L"A[x=1][y=2]", kStartedWithDelimiter, L"<A>[x|=1]"},
    {L"A[x=1]B", L"ok", L"<A>[x|=1]<B>"},
    {L"A[x=1].B", L"ok", L"<A>[x|=1]<B>"},
    {L"A[x=1]", L"ok", L"<A>[x|=1]"},
    {L"A[x=1].", L"ok", L"<A>[x|=1]"},
    {L"A [x = 1] .B", L"ok", L"<A >[x |= 1]< ><B>"},
    {L"A[ Phase = 'Liquid' ]", L"ok", L"<A>[ Phase |= 'Liquid' ]"},
    {L"A[a=b=c]", L"ok", L"<A>[a=b|=c]"},
    {L"A[x=]", L"ok", L"<A>[x|=]"},
    {L"A[=1]", kNoLeftHandSide, L""},
    {L"A[=x", kNoLeftHandSide, L""},
    {L"A[ =1]", L"ok", L"<A>[ |=1]"},
    {L"A[]", kNoEquals, L""},
    {L"A[x]", kNoEquals, L""},
    {L"A[x]=1", kNoEquals, L""},
    {L"A[x=1", kSyntax, L""},
    {L"A[x", kSyntax, L""},
    {L"Streams[Phase='Liquid'].Temperature", L"ok", L"<Streams>[Phase|='Liquid']<Temperature>"},
    {L"Parts(*).Weight", L"ok", L"<Parts>(*)<Weight>"},
};

// GoogleTest finds this through argument-dependent lookup and shows the route text for a row
// instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << (c.text != nullptr ? vx::WideToUtf8(c.text) : "(null)"); }

class RouteParse : public ::testing::TestWithParam<ParseCase> {
protected:
    // Outcome reads its description from the thread, so one left by an earlier case must not
    // answer for this one.
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }
};

TEST_P(RouteParse, GivesTheSegmentsOrTheFirstError)
{
    const ParseCase& c = GetParam();
    CRoute route;
    EXPECT_EQ(Outcome(route.Parse(c.text)), c.outcome);
    EXPECT_EQ(DumpRoute(route), c.segments);
}

INSTANTIATE_TEST_SUITE_P(Texts, RouteParse, ::testing::ValuesIn(kParseCases));

// A route is parsed again in place: what the earlier text left, a failed
// parse included, must not leak into the new segments.
TEST(RouteReparse, StartsFromAnEmptyRouteAndKeepsTheStorage)
{
    vx::com::SetErrorInfo(nullptr);
    CRoute route;
    ASSERT_EQ(route.Parse(L"A(1).B[x=1].C.D.E"), S_OK);
    // The first text has five segments and the later ones at most two, so an unchanged capacity
    // shows that the storage is reused.
    const std::size_t capacity = route.GetCapacity();
    EXPECT_EQ(Outcome(route.Parse(L"P.Q(")), kSyntax);
    EXPECT_EQ(DumpRoute(route), L"<P>");
    ASSERT_EQ(route.Parse(L"X"), S_OK);
    EXPECT_EQ(DumpRoute(route), L"<X>");
    EXPECT_EQ(route.GetCapacity(), capacity);
    EXPECT_EQ(route[0].reachedClass, nullptr);
}

TEST(RouteSegmentAssign, CopiesTheTextsAndThePointers)
{
    CRoute route;
    ASSERT_EQ(route.Parse(L"A[x=1]"), S_OK);
    CRouteSegment& source = route[0];
    // "A[x=1](2)" does not parse, so the index is set by hand to have all four texts filled.
    source.index.Assign(L"2");
    CCSClass reached(nullptr);
    source.reachedClass = &reached;
    CRouteSegment copy;
    copy.Assign(source);
    // The source is emptied before the checks, so the copy must hold texts of its own.
    route.RemoveAll();
    EXPECT_EQ(copy.name.view(), L"A");
    EXPECT_EQ(copy.lhs.view(), L"x");
    EXPECT_EQ(copy.rhs.view(), L"=1");
    EXPECT_EQ(copy.index.view(), L"2");
    EXPECT_EQ(copy.reachedClass, &reached);
    EXPECT_EQ(copy.reachedAttribute, nullptr);
}

} // namespace
