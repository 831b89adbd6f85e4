#include "inheritance_fixture.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstringarray.h"
#include "platform/nocase.h"
#include "search/inheritance/classindex.h"

#include <string>
#include <vector>

using inheritance::Diagram;

namespace {

std::vector<std::wstring> NamesOf(const std::vector<CCSClass*>& classes)
{
    std::vector<std::wstring> names;
    for (const CCSClass* cls : classes) names.push_back(cls != nullptr ? cls->GetName() : L"(none)");
    return names;
}

// What the store and its classes answer, which the index must give again.
std::vector<CCSClass*> SuperClassesFromTheStore(const CCSClass& cls)
{
    OwnedStringArray names;
    cls.GetSuperClassNames(names);
    if (names.size() == 0 && !vx::EqualNoCase(cls.GetName(), CCSClass::kGenericClassName)) {
        names.Add(OwnedString(CCSClass::kGenericClassName));
    }
    std::vector<CCSClass*> classes;
    for (const OwnedString& name : names) classes.push_back(cls.GetClassStore()->FindClass(name.c_str()));
    return classes;
}

void AddClass(CVXClassStore& store, const wchar_t* name, std::vector<const wchar_t*> superClasses)
{
    CCSClass* made = store.NewClass(name, store.GetRootLibrary());
    ASSERT_NE(made, nullptr);
    for (const wchar_t* superClass : superClasses) ASSERT_EQ(made->AddSuperClassName(superClass), EditResult::Written);
}

struct StoreCase {
    const char* fixture;
    const char* rootFile;
};

// Each answer of the index for every class, and every superclass question
// for every pair of classes and for a name no class has, against the store:
// on cycles, on superclasses named twice or in other case, on a superclass
// that does not exist, on a class that names none, on classes filed under
// one name and on a class with many subclasses.
TEST(InheritanceClassIndex, AnswersAsTheStoreAndItsClasses)
{
    for (const StoreCase& storeCase : {StoreCase{"tree", "Tree.vxcl"}, StoreCase{"cycle", "Cycle.vxcl"},
                                       StoreCase{"lattice", "Lattice.vxcl"}, StoreCase{"noroot", "NoRoot.vxcl"}}) {
        SCOPED_TRACE(storeCase.fixture);
        Diagram diagram(storeCase.fixture, storeCase.rootFile);
        CVXClassStore& store = diagram.store;
        AddClass(store, L"Lower", {L"generIcclass", L"GENERICCLASS"});
        AddClass(store, L"Dangling", {L"Missing", L"lower"});
        AddClass(store, L"Unnamed Superclass", {});
        // Filed beside "Lower" under its name, "Twin" is no longer found by its
        // own name, and "Lower" has a namesake: only the names tell their
        // subclasses and superclasses.
        AddClass(store, L"Twin", {L"Lower"});
        AddClass(store, L"Under Twin", {L"twin", L"Dangling"});
        ASSERT_TRUE(store.RenameItemBeside(*store.FindClass(L"Twin"), L"lower"));
        // More subclasses than are read ahead at once: some name "Wide"
        // second, in other case.
        AddClass(store, L"Wide", {});
        for (int i = 1; i <= 17; ++i) {
            const std::wstring name = L"Wide Sub " + std::to_wstring(i);
            AddClass(store, name.c_str(), i % 3 == 0 ? std::vector<const wchar_t*>{L"Lower", L"wIDE"}
                                                     : std::vector<const wchar_t*>{L"Wide"});
        }
        std::vector<CCSClass*> classes;
        for (const auto& entry : store.Index<CCSClass>()) classes.push_back(entry.item.get());
        const ClassIndex index(store);
        std::vector<CCSClass*> got;
        std::vector<CCSClass*> expected;
        for (const CCSClass* cls : classes) {
            SCOPED_TRACE(testing::Message() << "class " << cls->GetName());
            EXPECT_EQ(index.Find(cls->GetGUID()), cls);
            index.GetInheritanceList(*cls, got);
            cls->GetInheritanceList(expected);
            EXPECT_EQ(NamesOf(got), NamesOf(expected));
            index.GetSuperClasses(*cls, got);
            EXPECT_EQ(NamesOf(got), NamesOf(SuperClassesFromTheStore(*cls)));
            cls->GetSubClasses(expected);
            const auto subClasses = index.SubClassesOf(*cls);
            EXPECT_EQ(NamesOf({subClasses.begin(), subClasses.end()}), NamesOf(expected));
            for (const wchar_t* name : {L"Missing", L"genericclass"}) {
                EXPECT_EQ(index.IsSubClassOf(*cls, name), cls->IsSubClassOf(name, 0)) << name;
            }
            for (const CCSClass* other : classes) {
                EXPECT_EQ(index.IsSubClassOf(*cls, other->GetName()), cls->IsSubClassOf(other->GetName(), 0))
                    << "of " << other->GetName();
            }
        }
        EXPECT_EQ(index.Find(vx::com::kNullGuid), nullptr);
    }
}

} // namespace
