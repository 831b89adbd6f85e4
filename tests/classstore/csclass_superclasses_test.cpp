/*
 * Checks the ways to edit a class's superclass names when these are spread over several
 * definitions, some of them in libraries that cannot be written. SetSuperClasses treats the names
 * as a set and keeps each where it stands, RewriteSuperClasses writes them in the given order, and
 * RemoveSuperClass takes out a single name. The fixture builds the libraries in memory, and the
 * tables give the expected result code, the names in each definition and the modified flags. The
 * last test repeats one set edit on the driven plant files and reads the saved elements.
 */
#include "classstore/csclass.h"

#include "classstore/csclasstestsupport.h"
#include "classstore/drivenplantfixture.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <ostream>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using vxtest::ClassStoreTest;
using vxtest::Texts;
using vxtest::ThreadErrorDescription;

using NameLists = std::vector<std::vector<std::wstring>>;

// A nullptr in the list still gives an entry, which is how the tables hand over a null name among
// real ones.
OwnedStringArray NameArray(const std::vector<const wchar_t*>& names)
{
    OwnedStringArray array;
    for (const wchar_t* name : names) array.Add(OwnedString(name));
    return array;
}

// Base.vxci (writable) holds Pump's primary, naming Equipment and Rotating;
// the root's extension of Pump names "equipment" again. Compiled.vxcs holds
// Skid, an Equipment, and nothing else of it, so that its editable definition
// is an extension yet to be made in the root. Equipment, Rotating and Tank are
// plain classes of the root.
class SuperClasses : public ClassStoreTest {
protected:
    // The libraries come first because the definitions are put into them, and Combine comes last
    // so that it sees them all. An extension repeats the number of the class it extends, 4 for
    // Pump.
    SuperClasses()
    {
        base = &libraries.Add({L"Base"});
        compiled = &libraries.Add({L"Compiled", 2, true});
        Define(L"Equipment", 1);
        Define(L"Rotating", 2);
        Define(L"Tank", 3);
        Define(*base, L"Pump", 4, {L"Equipment", L"Rotating"});
        Extend(libraries.Root(), L"Pump", 4).Superclasses.Add(OwnedString(L"equipment"));
        Define(*compiled, L"Skid", 5, {L"Equipment"});
        Combine();
        // Messages from the setup are dropped, so that a test finding the pane empty speaks for
        // its own calls.
        capture.pane.lines.clear();
    }

    // Each definition's superclass names, in definition order.
    NameLists ListsOf(const wchar_t* name)
    {
        NameLists lists;
        for (const COMClass* definition : Class(name).GetDefinitions()) lists.push_back(Texts(definition->Superclasses));
        return lists;
    }

    // The flags come in the order the tables use, so one comparison shows both that the right
    // library was marked and that the others were not.
    std::vector<bool> Modified() const
    {
        return {libraries.Root().IsModified(), base->IsModified(), compiled->IsModified()};
    }

    // Both are set in the constructor and point to libraries held by the libraries helper, so
    // nothing is deleted here.
    COMVXClassLibrary* base = nullptr;
    COMVXClassLibrary* compiled = nullptr;
};

// One edit with its expected outcome. In the table, can is false exactly where the result is
// Refused, because the test made beforehand has to foretell the edit.
struct SuperClassCase {
    const char* what;
    const wchar_t* className;
    std::vector<const wchar_t*> names;
    // Locks the root, which leaves Skid no place for an extension.
    bool rootReadOnly;
    bool can;
    EditResult result;
    // One inner list for each definition. A second list for Skid means that the edit made the
    // extension, and a single one that it did not.
    NameLists after;
    // Root, Base, Compiled.
    std::vector<bool> modified;
};

// Google Test calls this to name the case in its output, where it would otherwise print the
// struct's bytes.
void PrintTo(const SuperClassCase& test, std::ostream* out) { *out << test.what; }

// Names match without regard to case and keep the spelling they have. Asking Pump for EQUIPMENT
// alone therefore drops Rotating from Base and leaves Equipment there and equipment in the root,
// so only Base is marked. Of Tank, tank, an empty and a null name, only Tank is added. In the last
// case Skid's compiled Equipment cannot go, so the result is Refused, yet Tank is written to a new
// extension and the root is marked.
const std::vector<SuperClassCase> kSuperClassCases = {
    {"the current list", L"Pump", {L"Equipment", L"Rotating", L"equipment"}, false, true, EditResult::Unchanged,
     {{L"Equipment", L"Rotating"}, {L"equipment"}}, {false, false, false}},
    {"a name held twice, asked for once, stays in both definitions", L"Pump", {L"EQUIPMENT"}, false, true,
     EditResult::Written, {{L"Equipment"}, {L"equipment"}}, {false, true, false}},
    {"an empty list empties every writable definition", L"Pump", {}, false, true, EditResult::Written, {{}, {}},
     {true, true, false}},
    {"a new name goes once into the first writable definition", L"Pump",
     {L"Equipment", L"Rotating", L"Tank", L"tank", L"", nullptr}, false, true, EditResult::Written,
     {{L"Equipment", L"Rotating", L"Tank"}, {L"equipment"}}, {false, true, false}},
    {"a compiled name cannot be removed", L"Skid", {}, false, false, EditResult::Refused, {{L"Equipment"}},
     {false, false, false}},
    {"a new name makes an extension in the root", L"Skid", {L"Equipment", L"Tank"}, false, true, EditResult::Written,
     {{L"Equipment"}, {L"Tank"}}, {true, false, false}},
    {"nothing can take a new name", L"Skid", {L"Equipment", L"Tank"}, true, false, EditResult::Refused,
     {{L"Equipment"}}, {false, false, false}},
    {"the compiled name stays while the new one is written", L"Skid", {L"Tank"}, false, false, EditResult::Refused,
     {{L"Equipment"}, {L"Tank"}}, {true, false, false}},
};

// Each case runs on a newly constructed fixture, so an extension made or a library locked by one
// case does not reach the next.
class SuperClassTable : public SuperClasses, public ::testing::WithParamInterface<SuperClassCase> {};

// The test tells beforehand what the edit then does; a refused list still
// writes what it can, as the class dialog expects.
TEST_P(SuperClassTable, ASuperclassListIsTakenAsASetOverEveryWritableDefinition)
{
    const SuperClassCase& test = GetParam();
    // The lock comes after the constructor has filled the root, and before the first question
    // about the edit.
    if (test.rootReadOnly) libraries.MakeReadOnly(libraries.Root());
    CCSClass& item = Class(test.className);
    const OwnedStringArray names = NameArray(test.names);

    EXPECT_EQ(item.CanSetSuperClasses(names), test.can);
    // CanSetSuperClasses must not make the extension it only asks about. A flag set here would
    // also blur what the edit itself marks.
    EXPECT_EQ(Modified(), (std::vector<bool>{false, false, false})) << "the test changed something";

    EXPECT_EQ(item.SetSuperClasses(names), test.result);
    EXPECT_EQ(ListsOf(test.className), test.after);
    EXPECT_EQ(Modified(), test.modified);
    if (test.result == EditResult::Refused) {
        // The text names the class that was edited, whether a name could not be removed or a new
        // one found no place.
        EXPECT_EQ(ThreadErrorDescription(), L"Class " + std::wstring(test.className) + L" is not in an editable library");
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, SuperClassTable, ::testing::ValuesIn(kSuperClassCases));

// GetSuperClassNames and SetSuperClasses must agree: a list read from both of Pump's definitions,
// when given back, must count as the same set. Otherwise confirming an untouched list would mark
// libraries as modified.
TEST_F(SuperClasses, TheListAsReadBackChangesNothing)
{
    CCSClass& pump = Class(L"Pump");
    OwnedStringArray current;
    pump.GetSuperClassNames(current);
    EXPECT_TRUE(pump.CanSetSuperClasses(current));
    EXPECT_EQ(pump.SetSuperClasses(current), EditResult::Unchanged);
    EXPECT_EQ(Modified(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(capture.pane.lines.empty());
}

// One rewrite with its expected outcome. Unlike the set edit, a case with the result Refused
// expects the lists as they were and no flag set.
struct RewriteCase {
    const char* what;
    const wchar_t* className;
    std::vector<const wchar_t*> names;
    bool rootReadOnly;
    EditResult result;
    NameLists after;
    // Root, Base, Compiled.
    std::vector<bool> modified;
};

void PrintTo(const RewriteCase& test, std::ostream* out) { *out << test.what; }

// Pump's editable definition is its primary in Base; Skid's is an extension
// yet to be made in the root.
const std::vector<RewriteCase> kRewriteCases = {
    {"another order is written in that order", L"Pump", {L"Rotating", L"Equipment"}, false, EditResult::Written,
     {{L"Rotating", L"Equipment"}, {}}, {true, true, false}},
    {"another case is written", L"Pump", {L"EQUIPMENT", L"Rotating"}, false, EditResult::Written,
     {{L"EQUIPMENT", L"Rotating"}, {}}, {true, true, false}},
    {"names once each, empty ones passed over", L"Pump",
     {L"Equipment", L"equipment", L"", nullptr, L"Rotating", L"Tank"}, false, EditResult::Written,
     {{L"Equipment", L"Rotating", L"Tank"}, {}}, {true, true, false}},
    {"an empty list empties every writable definition", L"Pump", {}, false, EditResult::Written, {{}, {}},
     {true, true, false}},
    {"the compiled name stays, the others go to a new extension", L"Skid", {L"Tank", L"equipment", L"Rotating"},
     false, EditResult::Written, {{L"Equipment"}, {L"Tank", L"Rotating"}}, {true, false, false}},
    {"the compiled name alone changes nothing", L"Skid", {L"EQUIPMENT"}, false, EditResult::Unchanged,
     {{L"Equipment"}}, {false, false, false}},
    {"a compiled name cannot be dropped", L"Skid", {L"Tank"}, false, EditResult::Refused, {{L"Equipment"}},
     {false, false, false}},
    {"nothing can take a new name", L"Skid", {L"Equipment", L"Tank"}, true, EditResult::Refused, {{L"Equipment"}},
     {false, false, false}},
};

// Here order and case count. Giving Pump Rotating, Equipment puts both into its primary in that
// order and empties the root's extension, so two libraries are marked. Giving Skid Tank,
// equipment, Rotating leaves the compiled Equipment in place and writes Tank, Rotating to a new
// extension. Tank alone would drop the compiled name, so it is refused before anything is written,
// where SetSuperClasses would still have added Tank.
class RewriteTable : public SuperClasses, public ::testing::WithParamInterface<RewriteCase> {};

// The list is written in the order given; a refusal changes nothing.
TEST_P(RewriteTable, ASuperclassListIsRewrittenInItsOrder)
{
    const RewriteCase& test = GetParam();
    if (test.rootReadOnly) libraries.MakeReadOnly(libraries.Root());
    CCSClass& item = Class(test.className);

    EXPECT_EQ(item.RewriteSuperClasses(NameArray(test.names)), test.result);
    EXPECT_EQ(ListsOf(test.className), test.after);
    EXPECT_EQ(Modified(), test.modified);
    if (test.result == EditResult::Refused) {
        EXPECT_EQ(ThreadErrorDescription(), L"Class " + std::wstring(test.className) + L" is not in an editable library");
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, RewriteTable, ::testing::ValuesIn(kRewriteCases));

// The order decides the inheritance list; the same list again writes nothing.
TEST_F(SuperClasses, ARewrittenOrderOrdersTheInheritanceList)
{
    CCSClass& pump = Class(L"Pump");
    // The rest of the test builds on this write, so it stops here if the write fails.
    ASSERT_EQ(pump.RewriteSuperClasses(NameArray({L"Rotating", L"Equipment"})), EditResult::Written);
    std::vector<CCSClass*> inheritance;
    pump.GetInheritanceList(inheritance);
    // Guards the two lookups by index below. The superclasses are expected from index 1 on, in the
    // order just written.
    ASSERT_GE(inheritance.size(), 3u);
    EXPECT_STREQ(inheritance[1]->GetName(), L"Rotating");
    EXPECT_STREQ(inheritance[2]->GetName(), L"Equipment");

    // The first rewrite marked both libraries, Base for the new order and the root for its emptied
    // extension. Without the reset those flags would still be set at the last check.
    libraries.Root().SetModified(false);
    base->SetModified(false);
    EXPECT_EQ(pump.RewriteSuperClasses(NameArray({L"Rotating", L"Equipment"})), EditResult::Unchanged);
    EXPECT_EQ(Modified(), (std::vector<bool>{false, false, false}));
}

TEST_F(SuperClasses, RemovingANameSkipsReadOnlyLibrariesAndTellsSoBeforehand)
{
    // Gives Skid the same superclass twice, once in the compiled library and once in the writable
    // root. The second Combine takes in the definition added after the constructor's own.
    Extend(libraries.Root(), L"Skid", 5).Superclasses.Add(OwnedString(L"EQUIPMENT"));
    Combine();
    CCSClass& skid = Class(L"Skid");
    // The answer is no while a read-only definition holds the name. For Tank, which no definition
    // holds, nothing stands in the way and the answer is yes.
    EXPECT_FALSE(skid.CanRemoveSuperClass(L"Equipment"));
    EXPECT_TRUE(skid.CanRemoveSuperClass(L"Tank"));
    // The removal reports true because the root's entry went, although the compiled one stays.
    // True thus means that something was removed, not that the class is free of the name.
    EXPECT_TRUE(skid.RemoveSuperClass(L"equipment"));
    EXPECT_EQ(ListsOf(L"Skid"), (NameLists{{L"Equipment"}, {}}));
    EXPECT_EQ(Modified(), (std::vector<bool>{true, false, false}));

    // Only the compiled entry is left, so nothing can be removed and the answer is false, as it is
    // for a null name.
    EXPECT_FALSE(skid.RemoveSuperClass(L"Equipment"));
    EXPECT_FALSE(skid.RemoveSuperClass(nullptr));
    EXPECT_EQ(ListsOf(L"Skid"), (NameLists{{L"Equipment"}, {}}));
}

// The parameter chooses the kind of read-only library: true takes Skid from the compiled one,
// false takes Pump from Base after locking it.
class NullEntry : public SuperClasses, public ::testing::WithParamInterface<bool> {};

// A null entry names nothing and would only be written out empty, so any
// removal clears it, in whichever library, and still answers only for the name.
TEST_P(NullEntry, ANullEntryGoesEvenFromAReadOnlyLibrary)
{
    const bool inCompiled = GetParam();
    if (!inCompiled) libraries.MakeReadOnly(*base);
    CCSClass& item = Class(inCompiled ? L"Skid" : L"Pump");
    COMClass& definition = *item.GetDefinitions().front();
    // If the definition were writable, the test would pass without showing anything about
    // read-only libraries.
    ASSERT_TRUE(definition.IsReadOnly());
    // The entry is put straight into the array, ahead of the real names, which must keep their
    // order once it is gone.
    definition.Superclasses.InsertAt(0, OwnedString());

    // Neither class has Tank as a superclass, so the answer is false even though the call clears
    // the null entry.
    EXPECT_FALSE(item.RemoveSuperClass(L"Tank"));
    const std::vector<std::wstring> kept = Texts(definition.Superclasses);
    EXPECT_EQ(kept, inCompiled ? (std::vector<std::wstring>{L"Equipment"})
                               : (std::vector<std::wstring>{L"Equipment", L"Rotating"}));
}

INSTANTIATE_TEST_SUITE_P(CompiledOrReadOnlyFile, NullEntry, ::testing::Bool());

// The class element of the name in the saved bytes.
std::string ClassElement(const std::string& bytes, const std::string& name)
{
    // The closing quote belongs to the search, so that Pipe does not also match a longer name that
    // starts with it.
    const std::size_t start = bytes.find("<Class Name=\"" + name + "\"");
    // An empty result makes a search for expected text fail, but would let a search for absent
    // text pass. The test below therefore looks for EQUIPMENT before it checks that motor is gone.
    if (start == std::string::npos) return {};
    return bytes.substr(start, bytes.find("</Class>", start) - start);
}

class SuperClassFiles : public vxtest::DrivenPlantTest {};

// Pipe's primary in Piping.vxci names Equipment and the root's extension names
// motor; the extension is given EQUIPMENT too, so Equipment is held twice.
TEST_F(SuperClassFiles, ANameHeldTwiceAndAskedForOnceStaysInBothFiles)
{
    CCSClass& pipe = *store.FindClass(L"Pipe");
    COMVXClassLibrary& piping = *Library(L"Piping.vxci");
    // Picks the definition that lies in the root, whatever its place among Pipe's definitions.
    COMClass& extension = *FirstDefinitionIn(pipe.GetDefinitions(), &Root());
    extension.Superclasses.Add(OwnedString(L"EQUIPMENT"));

    // The name asked for matches Equipment in Piping.vxci and EQUIPMENT in the root, and both stay
    // as spelled. Only motor is not in the list, so its removal is the one change and the root the
    // one library marked.
    EXPECT_EQ(pipe.SetSuperClasses(NameArray({L"equipment"})), EditResult::Written);

    EXPECT_FALSE(piping.IsModified());
    EXPECT_TRUE(Root().IsModified());
    const std::string root = ClassElement(SavedBytes(Root()), "Pipe");
    EXPECT_NE(root.find("<Superclass>EQUIPMENT</Superclass>"), std::string::npos) << root;
    EXPECT_EQ(root.find("motor"), std::string::npos) << root;
    const std::string include = ClassElement(SavedBytes(piping), "Pipe");
    EXPECT_NE(include.find("<Superclass>Equipment</Superclass>"), std::string::npos) << include;
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
