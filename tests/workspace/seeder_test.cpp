#include "seedtestsupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace vxtest;
using Names = std::vector<std::wstring>;
using Calls = std::vector<std::string>;

// The severity-3 lines of the log.
Names Warnings(const LogTranscript& log)
{
    Names lines;
    for (const std::wstring& line : log.Lines()) {
        if (line.starts_with(L"[3] ")) lines.push_back(line.substr(4));
    }
    return lines;
}

std::wstring Text(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring();
}

TEST_F(SeedTest, SeedClassViewCopiesTheAttributesInOrderAndMakesSubViewsAfterYes)
{
    Load();
    Select<CCSCompositeView>(5, L"CV");
    ClassViewDialogNames(L"V");
    prompt.answers = {PromptAnswer::Yes};

    seeder.Execute(Cmd::SeedClassView);

    EXPECT_EQ(prompt.asked, Names{kSubViewQuestion});
    EXPECT_EQ(PaneCalls(), (Calls{"AddTreeNode 6 V", "AddListRow 6 V", "AddTreeNode 6 V_C", "AddListRow 6 V_C"}));
    ASSERT_EQ(dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(dialogs.itemRequests[0].kind, 6);
    EXPECT_TRUE(dialogs.itemRequests[0].item.IsNull());
    EXPECT_EQ(dialogs.itemRequests[0].library, store.HandleOf(*store.GetRootLibrary()));
    EXPECT_EQ(Warnings(log), Names{});

    const CVXClassStore& files = Saved();
    const CCSClassView* view = files.FindItem<CCSClassView>(L"V");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AttributeNames(*view), (Names{L"A", L"O", L"E"}));
    EXPECT_EQ(ViewProperties(*view), kSeedMarks);
    const CCSClassViewAttribute& length = *view->FindAttribute(L"A");
    EXPECT_EQ(length.GetDataType(), AttributeTypeReal);
    EXPECT_EQ(Text(length.GetQuantityType()), L"Length");
    EXPECT_EQ(Text(length.GetMultiplicity()), L"n");
    EXPECT_EQ(Text(length.GetDescription()), L"Overall length");
    const CCSClassViewAttribute& part = *view->FindAttribute(L"O");
    EXPECT_EQ(part.GetDataType(), AttributeTypeObject);
    EXPECT_EQ(Text(part.GetClassViewName()), L"V_C");
    const CCSClassViewAttribute& colour = *view->FindAttribute(L"E");
    EXPECT_EQ(colour.GetDataType(), AttributeTypeEnumeration);
    EXPECT_EQ(Text(colour.GetEnumName()), L"Colours");
    EXPECT_EQ(Text(colour.GetMultiplicity()), L"1");

    const CCSClassViewBinding* binding = files.FindItem<CCSClassViewBinding>(L"V::CV");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(Mappings(*binding), (std::map<std::wstring, std::wstring>{{L"A", L"A"}, {L"E", L"E"}, {L"O", L"O"}}));

    const CCSClassView* subView = files.FindItem<CCSClassView>(L"V_C");
    ASSERT_NE(subView, nullptr);
    EXPECT_EQ(ViewProperties(*subView), kSeedMarks);
    EXPECT_EQ(AttributeNames(*subView), Names{});
    std::vector<CCSClassViewBinding*> subBindings;
    subView->GetBindings(subBindings);
    EXPECT_TRUE(subBindings.empty());
    // Exactly the three marks are written, in the view's own definition.
    const std::string root = SavedText("Root.vxcl");
    const std::size_t at = root.find("<ClassView Name=\"V\" ");
    ASSERT_NE(at, std::string::npos);
    const std::string marks = root.substr(at, root.find("</CustomProperties>", at) - at);
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](char c) { return c == '='; }), 3 + 2 * 3);
}

// Each Object attribute asks until the first Yes; without sub views the
// Object attributes give nothing, and one whose class is unknown is left out
// with a line.
struct SubViewCase {
    std::deque<PromptAnswer> answers;
    std::size_t questions;
    Names attributes;
    Names subViews;
    Names warnings;
};

class SeedSubViewTest : public SeedTest, public ::testing::WithParamInterface<SubViewCase> {};

TEST_P(SeedSubViewTest, AsksAtEachObjectAttributeUntilYes)
{
    const SubViewCase& test = GetParam();
    Load();
    Select<CCSCompositeView>(5, L"CV2");
    ClassViewDialogNames(L"W");
    prompt.answers = test.answers;

    seeder.Execute(Cmd::SeedClassView);

    EXPECT_EQ(prompt.asked, Names(test.questions, kSubViewQuestion));
    EXPECT_EQ(Warnings(log), test.warnings);
    const CVXClassStore& files = Saved();
    EXPECT_EQ(AttributeNames(*files.FindItem<CCSClassView>(L"W")), test.attributes);
    for (const wchar_t* name : {L"W_C", L"W_D"}) {
        const bool made = std::find(test.subViews.begin(), test.subViews.end(), name) != test.subViews.end();
        EXPECT_EQ(files.FindItem<CCSClassView>(name) != nullptr, made);
    }
}

const Names kLostLine{L"Could not seed a sub class view for attribute Lost"};

INSTANTIATE_TEST_SUITE_P(
    Answers, SeedSubViewTest,
    ::testing::Values(SubViewCase{{PromptAnswer::No, PromptAnswer::No, PromptAnswer::No}, 3, {L"S"}, {}, {}},
                      SubViewCase{{PromptAnswer::Yes}, 1, {L"O1", L"S", L"O2"}, {L"W_C", L"W_D"}, kLostLine},
                      SubViewCase{{PromptAnswer::No, PromptAnswer::Yes}, 2, {L"O1", L"S", L"O2"}, {L"W_C", L"W_D"},
                                  kLostLine}));

} // namespace
