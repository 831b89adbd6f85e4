/*
 * Checks how a parsed route is resolved, step by step, from a start class to the class and
 * attribute that its segments reach. The table tests parse a text, resolve it and compare the
 * outcome with the reached pairs, so a failure shows both its message and how far the route got.
 * The base fixture loads the class store before a test body runs, and the expected messages and
 * pairs depend on the classes in it. The last tests ask resolved and unresolved routes whether
 * they stand for a single value.
 */
#include "viewsunits/route.h"

#include "objectmodel/omenumeration.h"
#include "platform/utf8.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/route_dump.h"
#include "viewsunits/route_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using vxtest::DumpReached;
using vxtest::Outcome;

// Outcome and reached steps are separate because a failure can leave earlier steps in place:
// "Motor(2).X" fails on its index yet keeps Pump::Motor, while "Spare.Nope" leaves both steps
// empty.
struct ResolveCase {
    const wchar_t* route;
    const wchar_t* outcome;  // "ok" or the failure's description
    const wchar_t* reached;  // DumpReached afterwards
};

// No row of the resolve tables has a null route, so the text is converted without the null case
// that the parse table needs.
void PrintTo(const ResolveCase& c, std::ostream* os) { *os << vx::WideToUtf8(c.route); }

// What remains when the condition on Nozzles fails: the attribute itself was reached, the step
// after it was not. A missing index ends the same way, so "Nozzles.Size" shares this text.
constexpr wchar_t kNoCondition[] = L"Pump::Nozzles -";

// Resolved from Pump. The error text turns the double quotes of two messages
// into apostrophes, which is how every reader of the description sees them.
const ResolveCase kFromPump[] = {
    {L"", L"ok", L""},
    {L"Body", L"ok", L"Pump::Body"},
    {L"Extra", L"ok", L"SubPumpB::Extra"},
    {L"Extra(7)", L"ok", L"SubPumpB::Extra"},
    {L"extra[x=1]", L"ok", L"SubPumpB::Extra"},
    {L"Extra.X", L"Could not access attribute Extra", L"- -"},
    {L"Spare", L"ok", L"SubPumpA::Spare"},
    {L"Spare.X", L"ok", L"SubPumpB::Spare Motor::X"},
    {L"Spare.Nope", L"Could not access attribute Spare", L"- -"},
    {L"Nope", L"Could not access attribute Nope", L"-"},
    {L"Outlet.Anything", L"Could not access attribute Anything", L"Pump::Outlet -"},
    {L"Motor.X", L"ok", L"Pump::Motor Motor::X"},
    {L"Motor(1).X", L"ok", L"Pump::Motor Motor::X"},
    {L"Motor(2).X", L"Index specified for scalar attribute (Motor)", L"Pump::Motor -"},
    {L"Motor(01).X", L"Index specified for scalar attribute (Motor)", L"Pump::Motor -"},
    {L"Motor(*).X", L"Index specified for scalar attribute (Motor)", L"Pump::Motor -"},
    {L"Motor().X", L"ok", L"Pump::Motor Motor::X"},
    {L"Nozzles.Size", L"Index not specified for vector attribute (Nozzles)", kNoCondition},
    {L"Nozzles().Size", L"Index not specified for vector attribute (Nozzles)", kNoCondition},
    {L"Nozzles(*).Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles(3).Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Flag.X", L"Route intermediate Flag is not of type object", L"Pump::Flag -"},
    {L"Nozzles[Class=Nozzle].Size",
     L"Invalid usage of conditional routes (Nozzle is not a valid class for attribute Nozzles)", kNoCondition},
    {L"Nozzles[Class=SubNozzle].Size", L"ok", L"Pump::Nozzles SubNozzle::Size"},
    {L"Nozzles[CLASS=subnozzle].Size", L"ok", L"Pump::Nozzles SubNozzle::Size"},
    {L"Nozzles[Class= SubNozzle].Size", L"Class conditional specifies a class ( SubNozzle) that is not defined",
     kNoCondition},
    {L"Nozzles[Class=Ghost].Size", L"Class conditional specifies a class (Ghost) that is not defined", kNoCondition},
    {L"Nozzles[Class = SubNozzle].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Class = Nozzle].Size",
     L"Invalid usage of conditional routes (Nozzle is not a valid class for attribute Nozzles)", kNoCondition},
    {L"Nozzles[Service='Gas'].Size", L"WARNING:62,Gas", kNoCondition},
    {L"Nozzles[Service= 'Gas' ].Size", L"WARNING:62,Gas", kNoCondition},
    {L"Nozzles[Service=''].Size", L"WARNING:62,", kNoCondition},
    {L"Nozzles[Service=water].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Service=\"Oil\" or not].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Service='Gas].Size", L"WARNING:62,Gas", kNoCondition},
    {L"Nozzles[Service='Oil].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Seq=MAX].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Seq=last].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Size=MAX].Size", L"Invalid data type for 'Size' attribute, should be integer", kNoCondition},
    {L"Nozzles[Nope=MIN].Size", L"Invalid usage of conditional routes (Nope attribute not found)", kNoCondition},
    {L"Motor[X=MIN].X", L"ok", L"Pump::Motor Motor::X"},
    {L"Nozzles[Nope=3].Size", L"Invalid usage of conditional routes (Nope attribute not found)", kNoCondition},
    {L"Nozzles[Seq \t=3].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[ Seq=3].Size", L"Invalid usage of conditional routes ( Seq attribute not found)", kNoCondition},
    {L"Nozzles[Seq=SELF.Count].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Seq=self.Flag].Size", L"Invalid data type for 'Flag' attribute, should be Integer or Enum or String",
     kNoCondition},
    {L"Nozzles[Seq=SELF.Nope].Size", L"Invalid usage of conditional routes (Nope attribute not found)",
     kNoCondition},
    {L"Nozzles[Seq=SELF].Size", L"Invalid usage of conditional routes ( attribute not found)", kNoCondition},
    {L"Nozzles[Seq=SELFx].Size", L"Invalid usage of conditional routes ( attribute not found)", kNoCondition},
    {L"Nozzles[Nope=SELF.Count].Size", L"Invalid usage of conditional routes (Nope attribute not found)",
     kNoCondition},
    {L"Nozzles[Open=Y].Size", L"Invalid boolean value", kNoCondition},
    {L"Nozzles[Open=Yes].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Open= FALSE ].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Seq=x].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Ref=@Page.Number].Size", L"ok", L"Pump::Nozzles Nozzle::Size"},
    {L"Nozzles[Ref=@Document.Number].Size", L"Invalid usage of conditional routes (Ref attribute not found)",
     kNoCondition},
    {L"Drivers(1).X", L"ok", L"Pump::Drivers Motor::X"},
    {L"Drivers.X", L"Index not specified for vector attribute (Drivers)", L"Pump::Drivers -"},
    {L"Drivers[X=abc].X", L"ok", L"Pump::Drivers Motor::X"},
};

// The parameter interface is added on its own because TestWithParam would bring in a second Test
// base beside the one of the store fixture.
class RouteResolve : public vxtest::RouteStoreTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(RouteResolve, ReachesEachStepOrFailsWithItsMessage)
{
    const ResolveCase& c = GetParam();
    CRoute route;
    // Parsing has to succeed first, so that a description compared below comes from Resolve.
    ASSERT_EQ(route.Parse(c.route), S_OK) << vxtest::ThreadErrorDescription();
    // A doubtful condition also comes back as a failure, with a warning as its description:
    // "Nozzles[Service='Gas'].Size" gives "WARNING:62,Gas" and stops before Size.
    EXPECT_EQ(Outcome(route.Resolve(&Class(L"Pump"))), c.outcome);
    EXPECT_EQ(DumpReached(route), c.reached);
}

INSTANTIATE_TEST_SUITE_P(FromPump, RouteResolve, ::testing::ValuesIn(kFromPump));

using RouteResolveConditions = vxtest::RouteStoreTest;

// A closed enumeration takes no other option: the doubtful result becomes an error.
TEST_F(RouteResolveConditions, AnOptionAClosedEnumerationLacksFails)
{
    CCSEnumeration* serviceType = store.FindItem<CCSEnumeration>(L"ServiceType");
    ASSERT_NE(serviceType, nullptr);
    // With the flag unset the same route gives "WARNING:62,Gas" in the table above. The change
    // stays within this test, as GoogleTest builds a new fixture, and with it a new store, for
    // each test.
    serviceType->GetPrimaryDefinition()->EnumIsClosed = true;
    CRoute route;
    ASSERT_EQ(route.Parse(L"Nozzles[Service='Gas'].Size"), S_OK);
    EXPECT_EQ(Outcome(route.Resolve(&Class(L"Pump"))), L"Invalid usage of conditional routes (Option Gas not found)");
}

TEST_F(RouteResolveConditions, NoStartClassReachesNothing)
{
    CRoute route;
    ASSERT_EQ(route.Parse(L"Motor.X"), S_OK);
    // Without a class to search, the first step fails already, so the message names Motor and not
    // X.
    EXPECT_EQ(Outcome(route.Resolve(nullptr)), L"Could not access attribute Motor");
    EXPECT_EQ(DumpReached(route), L"- -");
}

// Classes C1 and C2 name each other as superclasses; C1's Ghost names a class
// that does not exist and its Loop leads to C2.
class RouteResolveCycles : public vxtest::RouteStoreTest, public ::testing::WithParamInterface<ResolveCase> {
protected:
    // The base loads its root in its constructor, so the other root has to be passed here; SetUp
    // would come too late.
    RouteResolveCycles() : RouteStoreTest("views/routes/Cycles.vxcl") {}
};

// "Missing" is on neither class, so its lookup runs into the superclass cycle and must still end
// with a failure. A search that followed superclasses without noticing the cycle could hang here.
TEST_P(RouteResolveCycles, EndsWithAnAnswer)
{
    const ResolveCase& c = GetParam();
    CRoute route;
    ASSERT_EQ(route.Parse(c.route), S_OK);
    EXPECT_EQ(Outcome(route.Resolve(&Class(L"C1"))), c.outcome);
    EXPECT_EQ(DumpReached(route), c.reached);
}

// Loop leads to C2, yet "Class=C1" is accepted, as C1 names C2 as its superclass, and the next
// step then finds Ghost on C1. Routing on through Ghost gives the same message with a condition or
// an index, because the class it names does not exist.
const ResolveCase kFromC1[] = {
    {L"Missing", L"Could not access attribute Missing", L"-"},
    {L"Loop(1).Missing", L"Could not access attribute Missing", L"C1::Loop -"},
    {L"Loop[Class=C1].Ghost", L"ok", L"C1::Loop C1::Ghost"},
    {L"Ghost[Class=C2].Loop", L"Class conditional routes through an object attribute (Ghost) whose class is not valid",
     L"C1::Ghost -"},
    {L"Ghost(1).Loop", L"Class conditional routes through an object attribute (Ghost) whose class is not valid",
     L"C1::Ghost -"},
};

INSTANTIATE_TEST_SUITE_P(FromC1, RouteResolveCycles, ::testing::ValuesIn(kFromC1));

} // namespace

namespace {

struct SingleValuedCase {
    const wchar_t* route;
    bool singleValued;
};

// Resolved from Pump; Nozzles and the Drivers role are vectors.
const SingleValuedCase kSingleValuedCases[] = {
    {L"Motor", true},
    {L"Motor.X", true},
    {L"Nozzles", false},
    {L"Nozzles(1)", true},
    {L"Nozzles(*)", false},
    {L"Nozzles()", false},
    {L"Nozzles(*).Size", false},
    {L"Nozzles(2).Size", true},
    {L"Nozzles[Seq=MAX]", true},
    {L"Nozzles[Seq=*]", false},
    {L"Nozzles[Seq=MAX].Size", true},
    {L"Drivers", false},
    {L"Drivers(1)", true},
    {L"Drivers(1).X", true},
};

using RouteSingleValued = vxtest::RouteStoreTest;

// A wildcard makes the whole route multi-valued, even when the last step is scalar:
// "Nozzles(*).Size" is false where "Nozzles(2).Size" is true. Without a wildcard the last step
// decides: "Nozzles" and "Nozzles()" pick no element of the vector, while "Nozzles(1)" and
// "Nozzles[Seq=MAX]" pick one.
TEST_F(RouteSingleValued, FollowsWildcardsAndTheLastStep)
{
    // The rows share one test, so the checks print the route text to tell them apart, and a failed
    // ASSERT ends the loop with the later rows untried.
    for (const SingleValuedCase& c : kSingleValuedCases) {
        CRoute route;
        ASSERT_EQ(route.Parse(c.route), S_OK) << vx::WideToUtf8(c.route);
        // Resolving has to come first: a step that reached nothing counts as single, so an
        // unresolved "Nozzles" would pass for one value.
        ASSERT_EQ(route.Resolve(&Class(L"Pump")), S_OK) << vx::WideToUtf8(c.route);
        EXPECT_EQ(route.IsSingleValued(), c.singleValued) << vx::WideToUtf8(c.route);
    }
}

TEST(RouteSingleValuedUnresolved, AStepThatReachedNothingCountsAsSingle)
{
    CRoute route;
    ASSERT_EQ(route.Parse(L"A.B"), S_OK);
    EXPECT_TRUE(route.IsSingleValued());
    // The wildcard stands in the segment's own text, so it counts even though nothing was
    // resolved.
    ASSERT_EQ(route.Parse(L"A(*).B"), S_OK);
    EXPECT_FALSE(route.IsSingleValued());
}

} // namespace
