/*
 * Checks how an item's texts and custom properties are read from several definitions, and which
 * definition an edit is written to. Reading follows the order in which the definitions were added,
 * with later values winning. An edit has to show afterwards, so it goes to the definition whose
 * value is visible, and it is refused if a locked later definition would hide it. Setters answer
 * Written, Unchanged or Refused; the tests compare this with the modified marks of the libraries
 * and, after a refusal, with the thread's error text.
 */
#include "classstore/csclass.h"
#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using vxtest::AsMap;
using vxtest::Named;
using vxtest::Pairs;
using vxtest::StoreLibraries;
using vxtest::TestGuid;
using vxtest::Text;

using PropertyMap = std::map<std::wstring, std::wstring>;

// Pump: its primary in the include Piping, an extension in the root library.
class CommonProperties : public ::testing::Test {
protected:
    CommonProperties() : capture(LogSeverity::Progress), libraries(store)
    {
        piping = &libraries.Add({L"Piping", 1});
        // Base stands for a compiled library: it cannot be edited, so a change to an item it
        // defines has to go into an extension elsewhere.
        compiled = &libraries.Add({L"Base", 2, true});
        pump = &store.FindOrCreateItem<CCSClass>(L"Pump");
        // The order of these two calls is the order of precedence: Piping comes first and the root
        // last, so a value in the root hides the one in Piping.
        pump->AddDefinition(Named(piping->AddClass(), L"Pump", TestGuid(1)));
        pump->AddDefinition(Named(libraries.Root().AddClass(), L"Pump", {}, TestGuid(1)));
    }

    // The constructor adds Pump as the first class of both libraries, so front() is that
    // definition in either case.
    COMClass& PipingPump() const { return *piping->Classes.front(); }
    COMClass& RootPump() const { return *libraries.Root().Classes.front(); }

    // An item that only the compiled library defines.
    CCSClass& CompiledItem(const wchar_t* name, const StringPairMap& properties)
    {
        CCSClass& item = store.FindOrCreateItem<CCSClass>(name);
        // Each item made here gets the same GUID 7, which suits a test that needs one such item
        // and no more.
        COMClass& definition = Named(compiled->AddClass(), name, TestGuid(7));
        definition.CustomProperties = properties;
        definition.DisplayName.Assign(L"Compiled");
        item.AddDefinition(definition);
        return item;
    }

    PropertyMap Effective(const CCSClass& item) const
    {
        // The getter fills the map it is handed; AsMap then turns it into a std::map that gtest
        // can compare.
        StringPairMap map;
        item.GetCustomProperties(map);
        return AsMap(map);
    }

    // Members are built in the order of their declaration, so store has to stand before libraries,
    // which is constructed from it.
    vxtest::ScopedModuleCapture capture;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* piping = nullptr;
    COMVXClassLibrary* compiled = nullptr;
    CCSClass* pump = nullptr;
};

TEST_F(CommonProperties, TheLastNonEmptyTextWins)
{
    // With no text in any definition the result is null and not an empty string.
    EXPECT_EQ(pump->GetDisplayName(), nullptr);
    PipingPump().DisplayName.Assign(L"Pump");
    PipingPump().Description.Assign(L"Moves fluid");
    // An empty text in the later definition does not hide the one from Piping, unlike an empty
    // custom property value.
    RootPump().DisplayName.Assign(L"");
    EXPECT_EQ(Text(pump->GetDisplayName()), L"Pump");
    RootPump().DisplayName.Assign(L"Pump unit");
    RootPump().CategoryName.Assign(L"Rotating");
    EXPECT_EQ(Text(pump->GetDisplayName()), L"Pump unit");
    EXPECT_EQ(Text(pump->GetDescription()), L"Moves fluid");
    EXPECT_EQ(Text(pump->GetCategoryName()), L"Rotating");
    // This compares addresses: the getter returns the definition's own buffer, so the pointer is
    // good only as long as that text is unchanged.
    EXPECT_EQ(pump->GetDisplayName(), RootPump().DisplayName.c_str());
}

TEST_F(CommonProperties, CustomPropertiesAreTheUnionWithEmptyValuesRemoving)
{
    PipingPump().CustomProperties = Pairs({{L"A", L"1"}, {L"B", L"2"}});
    // Names match without regard to case, so the empty b removes B, C is added, and A=1 and C=3
    // remain.
    RootPump().CustomProperties = Pairs({{L"b", L""}, {L"C", L"3"}});
    EXPECT_EQ(Effective(*pump), (PropertyMap{{L"A", L"1"}, {L"C", L"3"}}));
    // The new map no longer has the empty b, so B=2 shows again, while A=5 hides the 1 from
    // Piping.
    RootPump().CustomProperties = Pairs({{L"A", L"5"}});
    EXPECT_EQ(Effective(*pump), (PropertyMap{{L"A", L"5"}, {L"B", L"2"}}));
}

// The rules differ by setter. A change of case is written for the display name but counts as no
// change for the category. The display name loses carriage returns at its end, the category keeps
// them. Blank text is stored as null, and gives Unchanged if there was nothing to clear.
TEST_F(CommonProperties, TextSettersTrimAndCompareByTheirOwnRules)
{
    const struct {
        const char* label;
        const wchar_t* current;  // the display name, description or category already there
        const wchar_t* text;
        int setter;  // 0 display name, 1 description, 2 category
        EditResult result;
        const wchar_t* stored;
    } cases[] = {
        {"display name trimmed", nullptr, L"  Pump unit\r\n", 0, EditResult::Written, L"Pump unit"},
        {"display name case change", L"Pump unit", L"pump UNIT", 0, EditResult::Written, L"pump UNIT"},
        {"display name same", L"Pump unit", L"\tPump unit ", 0, EditResult::Unchanged, L"Pump unit"},
        {"description blanks, none before", nullptr, L"   ", 1, EditResult::Unchanged, L"<null>"},
        {"description blanks, one before", L"Moves fluid", L" \r\n\t", 1, EditResult::Written, L"<null>"},
        {"description null", L"Moves fluid", nullptr, 1, EditResult::Written, L"<null>"},
        {"category trimmed", nullptr, L" Rotating\n", 2, EditResult::Written, L"Rotating"},
        {"category keeps carriage return", nullptr, L"Rotating\r", 2, EditResult::Written, L"Rotating\r"},
        {"category case change", L"Rotating", L"ROTATING", 2, EditResult::Unchanged, L"Rotating"},
        {"category cleared", L"Rotating", L" ", 2, EditResult::Written, L"<null>"},
    };
    // Pointers to members, indexed by the setter number of the row, let the same code prepare and
    // check all three fields.
    OwnedString COMClass::*fields[] = {&COMClass::DisplayName, &COMClass::Description, &COMClass::CategoryName};
    for (const auto& c : cases) {
        // Each row has its own store and library; otherwise a written value and the modified mark
        // would carry over to the next row.
        CVXClassStore local;
        StoreLibraries localLibraries(local);
        CCSClass& item = local.FindOrCreateItem<CCSClass>(L"Pump");
        COMClass& definition = Named(localLibraries.Root().AddClass(), L"Pump", TestGuid(1));
        (definition.*fields[c.setter]).Assign(c.current);
        item.AddDefinition(definition);

        const EditResult result = c.setter == 0   ? item.SetDisplayName(c.text)
                                  : c.setter == 1 ? item.SetDescription(c.text)
                                                  : item.SetCategoryName(c.text);
        EXPECT_EQ(result, c.result) << c.label;
        EXPECT_EQ(Text((definition.*fields[c.setter]).c_str()), c.stored) << c.label;
        // The library is marked as modified exactly when the setter answers Written.
        EXPECT_EQ(localLibraries.Root().IsModified(), c.result == EditResult::Written) << c.label;
    }
}

// Pipe run in the root is what shows. Written to Piping, the new text would stay hidden behind it,
// so the root takes Line and Piping keeps Pump.
TEST_F(CommonProperties, AnEditOverALaterDefinitionsValueGoesToThatDefinition)
{
    PipingPump().DisplayName.Assign(L"Pump");
    RootPump().DisplayName.Assign(L"Pipe run");
    EXPECT_EQ(pump->SetDisplayName(L"Line"), EditResult::Written);
    EXPECT_EQ(RootPump().DisplayName.view(), L"Line");
    EXPECT_EQ(PipingPump().DisplayName.view(), L"Pump");
    EXPECT_EQ(Text(pump->GetDisplayName()), L"Line");
    EXPECT_FALSE(piping->IsModified());
    EXPECT_TRUE(libraries.Root().IsModified());
}

// Piping could be edited, but Line would stay hidden there behind the text of the locked root. The
// edit is refused, nothing is written to Piping, and the error names the library whose text is in
// the way.
TEST_F(CommonProperties, AnEditThatALockedLaterDefinitionWouldHideIsRefused)
{
    RootPump().DisplayName.Assign(L"Pipe run");
    libraries.MakeReadOnly(libraries.Root());
    EXPECT_EQ(pump->SetDisplayName(L"Line"), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"The display name of Pump comes from the library 'Root' (" + libraries.PathOf(libraries.Root()) +
                  L"), which cannot be edited");
    EXPECT_TRUE(PipingPump().DisplayName.IsNull());
    EXPECT_EQ(Text(pump->GetDisplayName()), L"Pipe run");
    EXPECT_FALSE(piping->IsModified());
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(CommonProperties, AWrittenCategoryJoinsTheStoreCategoryNames)
{
    EXPECT_EQ(pump->SetCategoryName(L" Rotating\n"), EditResult::Written);
    ASSERT_EQ(store.GetCategoryNames().size(), 1u);
    EXPECT_EQ(store.GetCategoryNames()[0].view(), L"Rotating");
    // Clearing the category is a written change of the item, but the name Rotating stays in the
    // store's list.
    EXPECT_EQ(pump->SetCategoryName(L"\t"), EditResult::Written);
    EXPECT_EQ(store.GetCategoryNames().size(), 1u);
}

// The last non-empty text wins, so an empty text in an extension could not hide the compiled one.
// The edit is refused and no extension is made, which leaves a single definition.
TEST_F(CommonProperties, ClearingTheDisplayNameOfACompiledItemIsRefused)
{
    CCSClass& item = CompiledItem(L"Equipment", {});
    EXPECT_EQ(item.SetDisplayName(L"  "), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"The display name of Equipment comes from the library 'Base' (), which cannot be edited");
    EXPECT_EQ(item.GetDefinitions().size(), 1u);
    EXPECT_EQ(Text(item.GetDisplayName()), L"Compiled");
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(CommonProperties, CustomPropertyEditsOverACompiledPrimaryKeepOnlyTheOverrides)
{
    // The steps share one item, and each starts from the result of the one before. The extension
    // holds only what differs from the compiled A=1: adding B stores B=2 alone, removing
    // everything drops B and stores an empty A to hide the compiled one, and going back to A=1
    // drops the override.
    const struct {
        const char* label;
        StringPairMap wanted;
        EditResult result;
        PropertyMap extension;
    } steps[] = {
        {"add B", Pairs({{L"A", L"1"}, {L"B", L"2"}}), EditResult::Written, {{L"B", L"2"}}},
        {"same again", Pairs({{L"a", L"1"}, {L"B", L"2"}}), EditResult::Unchanged, {{L"B", L"2"}}},
        {"case of a value", Pairs({{L"A", L"1"}, {L"B", L"2"}}), EditResult::Unchanged, {{L"B", L"2"}}},
        {"remove everything", Pairs({}), EditResult::Written, {{L"A", L""}}},
        {"set A", Pairs({{L"A", L"5"}}), EditResult::Written, {{L"A", L"5"}}},
        {"back to the compiled value", Pairs({{L"A", L"1"}}), EditResult::Written, {}},
    };
    CCSClass& item = CompiledItem(L"Equipment", Pairs({{L"A", L"1"}}));
    for (const auto& step : steps) {
        EXPECT_EQ(item.SetCustomProperties(step.wanted), step.result) << step.label;
        // The first step creates the extension, and it stays even when the last step leaves it
        // empty.
        ASSERT_EQ(item.GetDefinitions().size(), 2u) << step.label;
        EXPECT_EQ(AsMap(item.GetDefinitions().back()->CustomProperties), step.extension) << step.label;
        // The compiled definition must keep A=1 through every step, whatever the extension says.
        EXPECT_EQ(AsMap(item.GetDefinitions().front()->CustomProperties), (PropertyMap{{L"A", L"1"}})) << step.label;
    }
    EXPECT_EQ(Effective(item), (PropertyMap{{L"A", L"1"}}));
}

TEST_F(CommonProperties, EachCustomPropertyIsWrittenWhereItShows)
{
    // Before the edit A=1 shows from Piping, and B=2 and D=4 from the root. So A is changed in
    // Piping and B in the root. C is new and goes to Piping, which has the primary; D is no longer
    // wanted and gets an empty value in the root.
    PipingPump().CustomProperties = Pairs({{L"A", L"1"}, {L"B", L"9"}});
    RootPump().CustomProperties = Pairs({{L"B", L"2"}, {L"D", L"4"}});
    EXPECT_EQ(pump->SetCustomProperties(Pairs({{L"A", L"5"}, {L"B", L"7"}, {L"C", L"3"}})), EditResult::Written);
    EXPECT_EQ(Effective(*pump), (PropertyMap{{L"A", L"5"}, {L"B", L"7"}, {L"C", L"3"}}));
    // B and D show from the root; Piping keeps its own B, which the root hides.
    EXPECT_EQ(AsMap(RootPump().CustomProperties), (PropertyMap{{L"B", L"7"}, {L"D", L""}}));
    EXPECT_EQ(AsMap(PipingPump().CustomProperties), (PropertyMap{{L"A", L"5"}, {L"B", L"9"}, {L"C", L"3"}}));
    EXPECT_TRUE(piping->IsModified());
    EXPECT_TRUE(libraries.Root().IsModified());
}

TEST_F(CommonProperties, ACustomPropertyEditThatALockedLaterDefinitionWouldHideIsRefusedWhole)
{
    PipingPump().CustomProperties = Pairs({{L"A", L"1"}});
    RootPump().CustomProperties = Pairs({{L"B", L"2"}});
    libraries.MakeReadOnly(libraries.Root());
    // B shows from the locked root and cannot become 7. A alone could be written to Piping, but
    // then half of the edit would be applied, so nothing is written at all.
    EXPECT_EQ(pump->SetCustomProperties(Pairs({{L"A", L"5"}, {L"B", L"7"}})), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"The custom property 'B' of Pump comes from the library 'Root' (" +
                                                    libraries.PathOf(libraries.Root()) + L"), which cannot be edited");
    EXPECT_EQ(AsMap(PipingPump().CustomProperties), (PropertyMap{{L"A", L"1"}}));
    EXPECT_FALSE(piping->IsModified());
    // What the root does not decide still goes to Piping.
    EXPECT_EQ(pump->SetCustomProperties(Pairs({{L"A", L"5"}, {L"B", L"2"}})), EditResult::Written);
    EXPECT_EQ(AsMap(PipingPump().CustomProperties), (PropertyMap{{L"A", L"5"}}));
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(CommonProperties, ACaseOnlyChangeOfAValueWritesNothing)
{
    // Names and values are both compared without regard to case here, so the stored spelling
    // Colour and Red remains. A display name differs in this: there a change of case is written.
    PipingPump().CustomProperties = Pairs({{L"Colour", L"Red"}});
    EXPECT_EQ(pump->SetCustomProperties(Pairs({{L"colour", L"RED"}})), EditResult::Unchanged);
    EXPECT_FALSE(piping->IsModified());
    EXPECT_EQ(AsMap(PipingPump().CustomProperties), (PropertyMap{{L"Colour", L"Red"}}));
}

TEST_F(CommonProperties, NothingIsWrittenWithoutAnEditableDefinition)
{
    libraries.MakeReadOnly(*piping);
    libraries.MakeReadOnly(libraries.Root());
    // No definition has a display name, so no later text is in the way. The message has another
    // form for this case and names the root, although Piping is locked as well.
    EXPECT_EQ(pump->SetDisplayName(L"Pump"), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"The display name of Pump cannot be changed: the library 'Root' (" +
                                                    libraries.PathOf(libraries.Root()) + L") cannot be edited");
    EXPECT_EQ(pump->SetDescription(L"Moves"), EditResult::Refused);
    EXPECT_EQ(pump->SetCategoryName(L"Rotating"), EditResult::Refused);
    EXPECT_EQ(pump->SetCustomProperties(Pairs({{L"A", L"1"}})), EditResult::Refused);
    // A category joins the store's list only when it was written, so the refused Rotating is not
    // there.
    EXPECT_TRUE(store.GetCategoryNames().empty());
    EXPECT_FALSE(piping->IsModified());
    EXPECT_FALSE(libraries.Root().IsModified());
    // The refusals are told through the return value and the thread's error text; the captured
    // pane receives no line.
    EXPECT_TRUE(capture.pane.lines.empty());
}

} // namespace
