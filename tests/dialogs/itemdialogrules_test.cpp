/*
 * Pins down the rules that item dialogs share, first as plain functions on flags, names, codes and
 * texts, then as helpers acting on a real QComboBox. The two halves meet in the data type codes:
 * the functions fix what a code reads as, and the combo helpers select and read back by that same
 * code. No dialog is built here, and each test sets up its own inputs.
 */
#include "dialogs/itemdialog/itemdialogrules.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ItemDialogRules, CaptionSuffixesFollowTheFlagsAndTheDialogsStyle)
{
    const ItemDialogFlags both{true, true};
    const ItemDialogFlags extend{true, false};
    const ItemDialogFlags none{false, false};
    struct Case {
        ItemDialogFlags flags;
        CaptionSuffixes style;
        const wchar_t* caption;
    };
    // Extend without the second flag is where the styles part: ReadAndExtend marks it, ReadOnly
    // leaves the caption bare, and UnitStyle marks it with no space before the bracket and a small
    // "only".
    const Case cases[] = {
        {both, CaptionSuffixes::ReadAndExtend, L"Class Properties"},
        {extend, CaptionSuffixes::ReadAndExtend, L"Class Properties [Extend Only]"},
        {none, CaptionSuffixes::ReadAndExtend, L"Class Properties [Read Only]"},
        {extend, CaptionSuffixes::ReadOnly, L"Class Properties"},
        {none, CaptionSuffixes::ReadOnly, L"Class Properties [Read Only]"},
        {extend, CaptionSuffixes::UnitStyle, L"Class Properties[Extend only]"},
        {none, CaptionSuffixes::UnitStyle, L"Class Properties[Read only]"},
        {none, CaptionSuffixes::None, L"Class Properties"},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionWithSuffix(L"Class Properties", c.flags, c.style), c.caption);
}

TEST(ItemDialogRules, OnlyANewItemOrAnotherNameIsCheckedForDuplicates)
{
    EXPECT_TRUE(NeedsDuplicateCheck(true, L"Pump", L""));
    // Names are compared without regard to case, so respelling Pump as PUMP does not count as
    // another name.
    EXPECT_FALSE(NeedsDuplicateCheck(false, L"PUMP", L"Pump"));
    EXPECT_TRUE(NeedsDuplicateCheck(false, L"Pumps", L"Pump"));
    EXPECT_FALSE(OkFollowsName(L""));
    EXPECT_TRUE(OkFollowsName(L"X"));
}

TEST(ItemDialogRules, DataTypeEntriesAreAlphabeticalAndRoundTripTheirCodes)
{
    EXPECT_EQ(DataTypeEntries(true), (std::vector<std::wstring>{L"Binary", L"Boolean", L"Date", L"Enumeration",
                                                                L"Integer", L"Object", L"Real", L"String"}));
    EXPECT_EQ(DataTypeEntries(false).size(), 7u);
    for (std::int32_t code = 1; code <= 8; ++code) EXPECT_EQ(ParseDataTypeText(DataTypeText(code)), code);
    // Zero does not round trip: it reads as String, whose own code lies in 1 to 8, while an empty
    // text parses to 0. The code just past the range has an empty text.
    EXPECT_EQ(DataTypeText(0), L"String");
    EXPECT_EQ(DataTypeText(9), L"");
    EXPECT_EQ(ParseDataTypeText(L""), 0);
    EXPECT_TRUE(TypeHasSelect(4) && TypeHasSelect(6) && TypeHasSelect(7));
    EXPECT_FALSE(TypeHasSelect(8) || TypeHasSelect(0));
}

TEST(ItemDialogRules, AStoredCapitalNIsManyAsTheModelCountsIt)
{
    EXPECT_TRUE(IsMultiplicityMany(L"n"));
    EXPECT_TRUE(IsMultiplicityMany(L"N"));
    EXPECT_FALSE(IsMultiplicityMany(L"1"));
    EXPECT_FALSE(IsMultiplicityMany(nullptr));
}

TEST(ItemDialogWidgets, TypeComboSelectsByCodeAndLeavesAMissingEntryUnselected)
{
    QComboBox combo;
    FillDataTypeCombo(combo, false);
    SelectDataType(combo, 7);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Real"));
    EXPECT_EQ(SelectedDataType(combo), 7);
    // Code 6 is the one missing from the seven-entry list, so selecting it clears the selection
    // instead of keeping Real, and no selection reads back as 0.
    SelectDataType(combo, 6);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(SelectedDataType(combo), 0);
    SelectDataType(combo, 0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("String"));
}

TEST(ItemDialogWidgets, SortedInsertFoldsAToZAndFillComboBoxAppends)
{
    QComboBox combo;
    combo.setEditable(true);
    // Plain character order would put Beta2 before beta; with case folded, beta comes first as the
    // shorter of two texts with the same start.
    for (const char* text : {"beta", "Alpha", "gamma", "Beta2"}) InsertSortedNoCase(combo, QString::fromLatin1(text));
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i) shown << combo.itemText(i);
    EXPECT_EQ(shown, (QStringList{"Alpha", "beta", "Beta2", "gamma"}));
    OwnedStringArray texts;
    texts.Add(OwnedString(L"flow"));
    texts.Add(OwnedString(L"mass"));
    // The two texts join the four already there, making 6, and the first added one becomes current
    // although Alpha heads the list.
    FillComboBox(combo, texts);
    EXPECT_EQ(combo.count(), 6);
    EXPECT_EQ(combo.currentText(), QStringLiteral("flow"));
}

} // namespace
