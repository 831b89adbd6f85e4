/*
 * Runs the check of single classes and compares the report with the exact lines expected, for
 * superclasses that are missing or circular and for overrides that disagree with what they
 * inherit. The classes are defined in memory and combined before they are checked. Each check runs
 * twice, once finding classes through the store's index and once through a store-wide lookup, and
 * both ways must give the same lines in the same order.
 */
#include "classstore/checkcompilesupport.h"
#include "classstore/classlookup.h"
#include "classstore/csclasstestsupport.h"
#include "globalinclude/reportinfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::ReportLineText;

// How a class's check finds classes: by name in the store's index, as a check
// of one class does, or from the lookup a check of the whole store makes once.
enum class Finding { ByIndex, ByStoreLookup };
// The tests loop over this list, so a further way of finding classes is covered once it is added
// here and handled in CheckLines and NameOf.
constexpr Finding kFindings[] = {Finding::ByIndex, Finding::ByStoreLookup};

const char* NameOf(Finding finding) { return finding == Finding::ByIndex ? "by index" : "by store lookup"; }

// The lines one class's forced check writes, in the order written.
std::vector<std::wstring> CheckLines(const CCSClass& item, Finding finding)
{
    CReportInfo list;
    if (finding == Finding::ByStoreLookup) {
        // Check is not handed the lookup, so the object only has to exist while the check runs.
        // Moving it into a smaller scope would end it too early, and the check would no longer use
        // it.
        const ScopedClassLookup lookup(*item.GetClassStore());
        item.Check(list, true, nullptr, true);
    } else {
        item.Check(list, true, nullptr, true);
    }
    std::vector<std::wstring> lines;
    for (std::size_t i = 0; i < list.GetCount(); ++i) lines.push_back(ReportLineText(list.GetAt(i)));
    return lines;
}

// Builds the expected line with the superclass spelled as the class names it. A class A that names
// itself as "a" is therefore reported with 'a', not with its own spelling.
std::wstring Circular(const wchar_t* item, const wchar_t* superclass)
{
    return std::wstring(L"E-C106 3 [") + item + L"] {1," + item + L",,0} Superclass '" + superclass +
           L"' cannot be used as it creates a circular inheritance.";
}

struct SuperclassCase {
    const char* what;
    // Each class with the superclasses it names, in that order. A name without an entry of its
    // own, such as Ghost, is a missing class.
    std::vector<std::pair<const wchar_t*, std::vector<const wchar_t*>>> classes;
    const wchar_t* checked;
    // All lines of the report in order. An empty list means that the check must stay silent.
    std::vector<std::wstring> expected;
};

class ClassCheckTest : public vxtest::ClassStoreTest {};

// The classes of one case, defined and combined, outside a test of their own.
class SuperclassStore : public vxtest::ClassStoreTest {
public:
    explicit SuperclassStore(const SuperclassCase& line)
    {
        std::uint32_t guid = 0;
        for (const auto& [name, superclasses] : line.classes) {
            // Counts up from 1, so each class of a case has a GUID of its own.
            COMClass& definition = Define(name, ++guid);
            for (const wchar_t* superclass : superclasses) definition.Superclasses.Add(OwnedString(superclass));
        }
        // Combined only after all classes are defined, because a class may name one that comes
        // later in the list, as A names B.
        Combine();
    }

    std::vector<std::wstring> Lines(const wchar_t* name, Finding finding) { return CheckLines(Class(name), finding); }

private:
    // GoogleTest's base class leaves this pure virtual. The empty body makes it possible to create
    // the store as a plain object within another test.
    void TestBody() override {}
};

// Only a path back to the checked class counts as circular. In the diamond, A reaches D through
// both B and C and nothing is reported. Where A names C and then B, C leads nowhere, B leads back
// to A, and the only line is about B. GenericClass is special: it may not stand below Other
// although Other names no superclass, while A may stand below GenericClass.
TEST(ClassCheck, ReportsSuperclassesThatAreMissingOrLeadBackInTheOrderNamed)
{
    const std::vector<SuperclassCase> cases = {
        {"chain", {{L"A", {L"B"}}, {L"B", {L"C"}}, {L"C", {}}}, L"A", {}},
        {"diamond", {{L"A", {L"B", L"C"}}, {L"B", {L"D"}}, {L"C", {L"D"}}, {L"D", {}}}, L"A", {}},
        {"cycle of two", {{L"A", {L"B"}}, {L"B", {L"A"}}}, L"A", {Circular(L"A", L"B")}},
        {"cycle below a sound superclass",
         {{L"A", {L"C", L"B"}}, {L"B", {L"A"}}, {L"C", {}}},
         L"A",
         {Circular(L"A", L"B")}},
        {"class naming itself twice", {{L"A", {L"A", L"a"}}}, L"A", {Circular(L"A", L"A"), Circular(L"A", L"a")}},
        {"missing one before a cycle",
         {{L"A", {L"Ghost", L"B"}}, {L"B", {L"A"}}},
         L"A",
         {L"E-C105 3 [Ghost] {1,A,,0} The superclass 'Ghost' does not exist", Circular(L"A", L"B")}},
        {"generic class below another", {{L"GenericClass", {L"Other"}}, {L"Other", {}}}, L"GenericClass",
         {Circular(L"GenericClass", L"Other")}},
        {"class above the generic class", {{L"A", {L"GenericClass"}}, {L"GenericClass", {}}}, L"A", {}},
    };
    for (const SuperclassCase& line : cases) {
        // One store serves both ways of finding, so they are compared on the same classes.
        SuperclassStore store(line);
        for (const Finding finding : kFindings) {
            EXPECT_EQ(store.Lines(line.checked, finding), line.expected) << line.what << ", " << NameOf(finding);
        }
    }
}

// An override is compared with each inherited attribute of its name in the
// order of the class's attribute list: superclasses in the order named.
TEST_F(ClassCheckTest, ComparesAnOverrideWithItsNamesakesInListOrder)
{
    COMClass& derived = Define(L"Derived", 1, {L"First", L"Second"});
    COMAttribute& level = Attribute(derived, L"Level", 11);
    level.CloneFixed = TriStateTrue;
    COMAttribute& first = Attribute(Define(L"First", 2), L"level", 12, AttributeTypeInteger);
    first.CloneFixed = TriStateTrue;
    // The two superclasses disagree with Level in one respect each. First has the same CloneFixed
    // but an integer type, Second has the same type but the opposite CloneFixed, so the type line
    // comes first and the CloneFixed line second. The three spellings level, Level and LEVEL show
    // that names are matched without regard to case.
    Attribute(Define(L"Second", 3), L"LEVEL", 13).CloneFixed = TriStateFalse;
    Combine();

    for (const Finding finding : kFindings) {
        EXPECT_EQ(CheckLines(Class(L"Derived"), finding),
                  (std::vector<std::wstring>{
                      L"E-A114 3 [Level] {2,Derived,Level,6} Override of inherited attribute does not have a "
                      L"consistent data type",
                      L"E-A113 3 [Level] {2,Derived,Level,12} Override of inherited attribute does not have a "
                      L"consistent CloneFixed setting",
                  }))
            << NameOf(finding);
    }
}

} // namespace
