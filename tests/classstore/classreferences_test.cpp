#include "classstore/cocsattribute.h"
#include "classstore/cocsclass.h"
#include "classstore/csclasstestsupport.h"
#include "globalinclude/ownedstringarray.h"
#include "platform/utf8.h"
#include "support/classreferenceoracle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using vxtest::ClassReferenceOracle;

// Target and Other in Base.vxci; Holder in the root with the own attributes
// ToTarget (an Object of "target"), ToOther and Plain (a String); Sub, a
// TARGET and an Other; Child, a Holder; Visitor in Extra.vxci with Visit, an
// Object of Target; Locked in the compiled Compiled.vxcs, a Target with Fixed,
// an Object of Target, which no rename may change. As combined, a rename of
// Target corrects ToTarget, Sub's superclass and Visit.
class ReferringStore : public vxtest::ClassStoreTest {
public:
    using ClassStoreTest::Class;
    using ClassStoreTest::Extend;
    using ClassStoreTest::store;

    ReferringStore()
    {
        base = &Include(L"Base.vxci");
        extra = &Include(L"Extra.vxci");
        compiled = &Include(L"Compiled.vxcs");
        Define(*base, L"Target", 1);
        Define(*base, L"Other", 2);
        COMClass& holder = Define(L"Holder", 3);
        Reference(holder, L"ToTarget", 31, L"target");
        Reference(holder, L"ToOther", 32, L"Other");
        Attribute(holder, L"Plain", 33);
        Define(L"Sub", 4, {L"TARGET", L"Other"});
        Define(L"Child", 5, {L"Holder"});
        Reference(Define(*compiled, L"Locked", 6, {L"Target"}), L"Fixed", 61, L"Target");
        Reference(Define(*extra, L"Visitor", 7), L"Visit", 71, L"Target");
        store.Combine();
    }

    static void Reference(COMClass& owner, const wchar_t* name, std::uint32_t guid, const wchar_t* className)
    {
        Attribute(owner, name, guid, AttributeTypeObject).ClassName.Assign(className);
    }

    CCSClassAttribute& Own(const wchar_t* className, const wchar_t* name)
    {
        CCSClassAttribute* attribute = Class(className).FindAttribute(name, true);
        EXPECT_NE(attribute, nullptr) << "no attribute " << vx::WideToUtf8(name);
        return *attribute;
    }

    static vx::com::ComPtr<IBXRClassAttribute> Wrap(CCSClassAttribute& attribute)
    {
        IBXRClassAttribute* face = nullptr;
        EXPECT_EQ(attribute.GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRClassAttribute>::Adopt(face);
    }

    vx::com::ComPtr<IBXRClass> Wrap(const wchar_t* className)
    {
        IBXRClass* face = nullptr;
        EXPECT_EQ(Class(className).GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRClass>::Adopt(face);
    }

    std::vector<CCSClass*> SubClassesOf(const wchar_t* name)
    {
        std::vector<CCSClass*> found;
        Class(name).GetSubClasses(found);
        return found;
    }

    // The classes that name the class as a superclass, found by a walk of
    // the index, as GetSubClasses answers them.
    std::vector<CCSClass*> WalkedSubClasses(const wchar_t* name) const
    {
        std::vector<CCSClass*> found;
        for (const auto& entry : store.Index<CCSClass>()) {
            if (entry.item->HasSuperClass(name)) found.push_back(entry.item.get());
        }
        return found;
    }

    COMVXClassLibrary* base = nullptr;
    COMVXClassLibrary* extra = nullptr;
    COMVXClassLibrary* compiled = nullptr;
};

// Every way that what a class or one of its attributes refers to can change,
// followed by a rename of Target, which must correct exactly what a walk of the
// whole store would have corrected.
struct ReferencePath {
    const char* name;
    void (*take)(ReferringStore&);
    // What the rename corrects afterwards: a path that silently did nothing
    // would otherwise pass.
    std::size_t corrections;
};

void PrintTo(const ReferencePath& path, std::ostream* out) { *out << path.name; }

OwnedStringArray SuperclassList(std::initializer_list<const wchar_t*> names)
{
    OwnedStringArray array;
    for (const wchar_t* name : names) array.Add(OwnedString(name));
    return array;
}

const ReferencePath kReferencePaths[] = {
    {"as combined", [](ReferringStore&) {}, 3},
    {"combined again", [](ReferringStore& s) { s.store.Combine(); }, 3},
    {"class name set", [](ReferringStore& s) { EXPECT_EQ(s.Own(L"Holder", L"Plain").SetClassName(L"TARGET"), EditResult::Written); }, 4},
    {"class name set to another class",
     [](ReferringStore& s) { EXPECT_EQ(s.Own(L"Holder", L"ToTarget").SetClassName(L"Other"), EditResult::Written); }, 2},
    {"class name cleared", [](ReferringStore& s) { EXPECT_EQ(s.Own(L"Holder", L"ToTarget").SetClassName(L""), EditResult::Written); }, 2},
    {"type changed",
     [](ReferringStore& s) {
         CCSClassAttribute& attribute = s.Own(L"Holder", L"ToTarget");
         EXPECT_EQ(attribute.SetDataType(AttributeTypeString, attribute.GetPrimaryDefinition()), EditResult::Written);
     },
     2},
    {"enumeration name set", [](ReferringStore& s) { EXPECT_EQ(s.Own(L"Holder", L"ToTarget").SetEnumName(L"Colour"), EditResult::Written); }, 2},
    {"attribute inserted and typed",
     [](ReferringStore& s) {
         CCSClassAttribute* made = s.Class(L"Holder").InsertAttribute(nullptr, false, L"Fresh");
         ASSERT_NE(made, nullptr);
         EXPECT_EQ(made->SetClassName(L"Target"), EditResult::Written);
     },
     4},
    {"attribute deleted", [](ReferringStore& s) { EXPECT_TRUE(s.Class(L"Holder").DeleteAttribute(&s.Own(L"Holder", L"ToTarget"))); }, 2},
    {"inherited attribute overridden",
     [](ReferringStore& s) {
         CCSClassAttribute* made = nullptr;
         EXPECT_EQ(s.Class(L"Child").OverrideInheritedAttribute(L"ToTarget", made), S_OK);
     },
     4},
    {"class duplicated",
     [](ReferringStore& s) {
         CCSClass* copy = s.store.NewClass(L"Copy", nullptr);
         ASSERT_NE(copy, nullptr);
         s.Class(L"Sub").CopyTo(*copy);
         s.Class(L"Holder").CopyTo(*copy);
     },
     5},
    {"class deleted", [](ReferringStore& s) { EXPECT_TRUE(s.Class(L"Holder").Delete(nullptr)); }, 2},
    {"class definition deleted with its library's attributes",
     [](ReferringStore& s) {
         COMClass& extension = s.Extend(*s.extra, L"Other", 2);
         ReferringStore::Reference(extension, L"Back", 81, L"Target");
         s.store.Combine();
         EXPECT_FALSE(s.Class(L"Other").Delete(s.extra));
     },
     3},
    {"superclass added", [](ReferringStore& s) { EXPECT_EQ(s.Class(L"Other").AddSuperClassName(L"target"), EditResult::Written); }, 4},
    {"superclasses set", [](ReferringStore& s) { EXPECT_EQ(s.Class(L"Sub").SetSuperClasses(SuperclassList({L"Other"})), EditResult::Written); }, 2},
    {"superclasses rewritten",
     [](ReferringStore& s) {
         EXPECT_EQ(s.Class(L"Child").RewriteSuperClasses(SuperclassList({L"Holder", L"Target"})), EditResult::Written);
     },
     4},
    {"superclass removed", [](ReferringStore& s) { EXPECT_TRUE(s.Class(L"Sub").RemoveSuperClass(L"target")); }, 2},
    {"include removed", [](ReferringStore& s) { EXPECT_EQ(s.store.RemoveInclude(s.extra), S_OK); }, 2},
    // The include stays named but its library is gone, as when it failed to
    // load: the combine keeps what may lie there and drops Visitor, whose
    // primary definition it held.
    {"include failed to load",
     [](ReferringStore& s) {
         EXPECT_TRUE(s.store.RetireLibrary(s.extra));
         s.store.Combine();
     },
     2},
    {"automation: class name put",
     [](ReferringStore& s) { EXPECT_EQ(ReferringStore::Wrap(s.Own(L"Holder", L"Plain"))->put_ClassName(L"target"), S_OK); }, 4},
    {"automation: type put",
     [](ReferringStore& s) { EXPECT_EQ(ReferringStore::Wrap(s.Own(L"Holder", L"ToTarget"))->put_Type(L"String"), S_OK); }, 2},
    {"automation: attribute added and typed",
     [](ReferringStore& s) {
         IBXRClassAttribute* added = nullptr;
         ASSERT_EQ(s.Wrap(L"Other")->AddAttribute(L"Added", &added), S_OK);
         const auto attribute = vx::com::ComPtr<IBXRClassAttribute>::Adopt(added);
         EXPECT_EQ(attribute->put_ClassName(L"Target"), S_OK);
     },
     4},
    {"automation: superclass added", [](ReferringStore& s) { EXPECT_EQ(s.Wrap(L"Other")->AddSuperClass(L"Target"), S_OK); }, 4},
};

class ReferencePaths : public ReferringStore, public ::testing::WithParamInterface<ReferencePath> {};

TEST_P(ReferencePaths, ARenameAfterwardsCorrectsEveryReferenceAndNoOther)
{
    GetParam().take(*this);
    EXPECT_EQ(SubClassesOf(L"Target"), WalkedSubClasses(L"Target"));
    const ClassReferenceOracle oracle(store, L"Target");
    EXPECT_EQ(oracle.Corrections(), GetParam().corrections);

    EXPECT_EQ(Class(L"Target").SetName(L"Renamed"), EditResult::Written);

    EXPECT_TRUE(oracle.Check(L"Renamed"));
    EXPECT_EQ(SubClassesOf(L"Renamed"), WalkedSubClasses(L"Renamed"));
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ReferencePaths, ::testing::ValuesIn(kReferencePaths));

// The corrections file the corrected classes under the new name, so that the
// next rename finds them, a change of case included.
TEST_F(ReferringStore, EachOfSuccessiveRenamesCorrectsWhatTheLastOneWrote)
{
    const wchar_t* const names[] = {L"Target", L"Middle", L"MIDDLE", L"Target"};
    for (std::size_t i = 1; i < std::size(names); ++i) {
        SCOPED_TRACE(vx::WideToUtf8(names[i]));
        const ClassReferenceOracle oracle(store, names[i - 1]);
        EXPECT_EQ(oracle.Corrections(), 3u);
        EXPECT_EQ(Class(names[i - 1]).SetName(names[i]), EditResult::Written);
        EXPECT_TRUE(oracle.Check(names[i]));
    }
}

// A class that names the renamed class through an attribute and a superclass
// alike, and the renamed class naming itself, are corrected once each.
TEST_F(ReferringStore, EachReferringClassIsCorrectedOnceInIndexOrder)
{
    EXPECT_EQ(Class(L"Sub").AddSuperClassName(L"Target"), EditResult::Written);
    CCSClassAttribute* own = Class(L"Sub").InsertAttribute(nullptr, false, L"Peer");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->SetClassName(L"Target"), EditResult::Written);
    CCSClassAttribute* self = Class(L"Target").InsertAttribute(nullptr, false, L"Parent");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->SetClassName(L"TARGET"), EditResult::Written);
    const ClassReferenceOracle oracle(store, L"Target");
    EXPECT_EQ(oracle.Corrections(), 6u);
    capture.pane.lines.clear();

    EXPECT_EQ(Class(L"Target").SetName(L"Renamed"), EditResult::Written);

    EXPECT_TRUE(oracle.Check(L"Renamed"));
    std::vector<std::wstring> lines;
    for (const auto& line : capture.pane.lines) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::wstring>{
                         L"Correcting Class Name of attribute Holder::ToTarget\n",
                         L"WARNING: Unable to correct the inheritance list for class Locked, it is part of the Class "
                         L"Store Compiled.vxcs\n",
                         L"WARNING: Unable to correct Class Name of attribute Locked::Fixed - it is part of the Class "
                         L"Store Compiled.vxcs\n",
                         L"Correcting Class Name of attribute Renamed::Parent\n",
                         L"Correcting the inheritance list for class Sub\n",
                         L"Correcting the inheritance list for class Sub\n",
                         L"Correcting Class Name of attribute Sub::Peer\n",
                         L"Correcting Class Name of attribute Visitor::Visit\n",
                     }));
}

TEST_F(ReferringStore, AClassIsFoundByItsGuidBeforeAndAfterARenameAndNotOnceDeleted)
{
    CCSClass& target = Class(L"Target");
    const vx::com::Guid guid = target.GetGUID();
    EXPECT_EQ(store.FindClassByGuid(guid), &target);
    EXPECT_EQ(store.FindClassByGuid(vx::com::Guid{}), nullptr);
    EXPECT_EQ(target.SetName(L"Renamed"), EditResult::Written);
    EXPECT_EQ(store.FindClassByGuid(guid), &target);

    CCSClass* made = store.NewClass(L"Made", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(store.FindClassByGuid(made->GetGUID()), made);
    EXPECT_TRUE(target.Delete(nullptr));
    EXPECT_EQ(store.FindClassByGuid(guid), nullptr);
    EXPECT_EQ(store.FindClassByGuid(made->GetGUID()), made);
}

// Two classes that share a GUID (which the check reports): the first in index
// order answers, also once a rename changed that order.
TEST_F(ReferringStore, OfClassesSharingAGuidTheFirstInIndexOrderIsFound)
{
    Define(L"Twin", 1);
    store.Combine();
    const vx::com::Guid shared = Class(L"Target").GetGUID();
    ASSERT_EQ(Class(L"Twin").GetGUID(), shared);
    EXPECT_EQ(store.FindClassByGuid(shared), &Class(L"Target"));
    EXPECT_EQ(Class(L"Twin").SetName(L"Aardvark"), EditResult::Written);
    EXPECT_EQ(store.FindClassByGuid(shared), &Class(L"Aardvark"));
}

} // namespace
