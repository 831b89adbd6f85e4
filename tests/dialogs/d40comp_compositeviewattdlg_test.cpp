#include "dialogcontrols.h"
#include "itemforms/formfixture.h"

#include "classstore/custompropertyedits.h"
#include "dialogs/compositedlg/compositeviewattdlg.h"
#include "dialogs/compositedlg/compositeviewdlg.h"
#include "shell/itemtypeicons.h"
#include "support/iconpixels.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using dlgtest::FindControl;

// Makes a null text and an empty one compare equal, so the tests needn't know which of the two a
// getter returns.
std::wstring CvAttTestText(const wchar_t* text) { return text != nullptr ? text : L""; }

// The forms' set with every library unmodified and the type history empty.
class CvAttDlg : public ::testing::Test {
protected:
    // The recent type names belong to the class store's type and not to one store, so they would
    // carry over from earlier tests in the same run. They are cleared here for the test that
    // counts them.
    void SetUp() override
    {
        ASSERT_TRUE(fx.LoadedWhole());
        CVXClassStore::ClearRecentTypeNames();
        MarkAllUnmodified();
    }

    COMVXClassLibrary* Root() { return fx.Library("Forms.vxcl"); }
    CCSCompositeViewAttribute& Attribute(const wchar_t* view, const wchar_t* name)
    {
        CCSCompositeViewAttribute* attribute = fx.CompositeViewAttribute(view, name);
        if (attribute == nullptr) ADD_FAILURE() << "no attribute";
        return *attribute;
    }
    // Called again after a test's preparations, so that a mark found later comes from the code
    // under test.
    void MarkAllUnmodified()
    {
        for (COMVXClassLibrary* library : fx.Store().GetPrecedenceList()) library->SetModified(false);
    }
    // Looks through the same list of libraries that MarkAllUnmodified clears, so the two work as a
    // pair.
    bool AnyModified()
    {
        for (const COMVXClassLibrary* library : fx.Store().GetPrecedenceList()) {
            if (library->IsModified()) return true;
        }
        return false;
    }
    // SealCV's Seal Type, whose definitions all lie in the 0444 include, with
    // an empty extension in the root: editable, not fully writable. The
    // locked primary gives {Unit=m}.
    CCSCompositeViewAttribute& ExtendedSealType()
    {
        CCSCompositeView* view = fx.CompositeView(L"SealCV");
        COMCompositeViewAttribute* primary = Attribute(L"SealCV", L"Seal Type").GetPrimaryDefinition();
        // Set straight on the locked definition, giving the extension a value to differ from.
        primary->CustomProperties.SetAt(L"Unit", L"m");
        COMCompositeView* extension = view->CreateExtension(*view->GetPrimaryDefinition(), *Root());
        COMCompositeViewAttribute& attribute = extension->AddAttribute();
        attribute.Name = primary->Name;
        // The extension's attribute is tied to the primary by this GUID. Name and GUID are filled
        // in before Combine, so the store joins the definitions with the link already in place.
        attribute.ReferenceGUID = primary->PrimaryGUID;
        fx.Store().Combine();
        MarkAllUnmodified();
        // Looked up again after Combine, so the caller works with the attribute as the store now
        // holds it.
        return Attribute(L"SealCV", L"Seal Type");
    }
    // Gives the definition in Forms.vxcl, where ExtendedSealType puts the extension, so tests can
    // tell it from the locked primary.
    COMCompositeViewAttribute* RootDefinition(const CCSCompositeViewAttribute& attribute)
    {
        return attribute.GetDefinitionInLibrary(Root());
    }

    // The framework builds a new test object for each test, so changes to the store do not reach
    // the next one.
    vxtest::FormFixture fx;
};

// The detail depends on the type: nothing for String, the quantity type for Real, the class for
// Object and the enumeration's name for Enumeration.
TEST_F(CvAttDlg, OpeningShowsTypeDetailMultiplicityRouteAndSelect)
{
    struct Case {
        const wchar_t* name;
        std::int32_t type;
        std::wstring detail;
        bool many;
        std::wstring route;
        bool select;
    };
    // Select is on for Object and Enumeration but off for Real, even though Weight has a detail.
    // Multiplicity is a setting of its own beside the route: Flanges is many with "(*)", Paint is
    // single with "(1)".
    const Case cases[] = {
        {L"Tag", AttributeTypeString, L"", false, L"Tag", false},
        {L"Weight", AttributeTypeReal, L"Mass", false, L"Weight", false},
        {L"Flanges", AttributeTypeObject, L"Flange", true, L"Nozzle(*).Flange", true},
        {L"Paint", AttributeTypeEnumeration, L"Colour", false, L"Nozzle(1).Flange.Paint", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        CompositeViewAttDlgRules rules(Attribute(L"PumpCV", c.name));
        EXPECT_EQ(rules.fields.name, c.name);
        EXPECT_EQ(rules.fields.dataType, c.type);
        EXPECT_EQ(rules.TypeDetail(), c.detail);
        EXPECT_EQ(rules.fields.multiple, c.many);
        EXPECT_EQ(rules.fields.route, c.route);
        const CvAttControls controls = rules.Controls();
        EXPECT_EQ(controls.select, c.select);
        EXPECT_TRUE(controls.name && controls.type && controls.multiplicity && controls.route && controls.ok);
    }
}

// With an extension in the root, the structure remains that of the locked primary, while route and
// description can be overridden.
TEST_F(CvAttDlg, AnExtendOnlyAttributeKeepsItsStructureAndTakesRouteAndDescription)
{
    CCSCompositeViewAttribute& attribute = ExtendedSealType();
    CCompositeViewAttDlg dialog(attribute, fx.dialogs);
    dialog.show();
    EXPECT_TRUE(vxtest::SameIcon(dialog.windowIcon(), ItemTypeIcon(ItemCompositeView)));
    // The name (1201), the type (1216), the choice of many (1204) and Select (1226) are among the
    // controls that stay off.
    for (int id : {1201, 1216, 1203, 1204, 1226}) {
        EXPECT_FALSE(FindControl<QWidget>(dialog, id)->isEnabled()) << id;
    }
    // Route (1223), description (1205), custom properties (1034) and OK stay usable.
    for (int id : {1223, 1205, 1034, 1}) EXPECT_TRUE(FindControl<QWidget>(dialog, id)->isEnabled()) << id;
    EXPECT_FALSE(FindControl<QComboBox>(dialog, 1206)->isVisible());

    FindControl<QLineEdit>(dialog, 1223)->setText(QStringLiteral("Seal Type.Code"));
    // The surrounding blanks are there to be trimmed before the text is stored.
    FindControl<QPlainTextEdit>(dialog, 1205)->setPlainText(QStringLiteral(" The seal. "));
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Both new texts must lie in the extension itself. The attribute's own getter is asked as
    // well, to show that the extension's route wins over the primary's.
    COMCompositeViewAttribute* extension = RootDefinition(attribute);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->Route.view(), L"Seal Type.Code");
    EXPECT_EQ(extension->Description.view(), L"The seal.");
    EXPECT_EQ(CvAttTestText(attribute.GetRoute()), L"Seal Type.Code");
    EXPECT_TRUE(Root()->IsModified());
    EXPECT_FALSE(fx.Library("FormsLocked.vxci")->IsModified());
}

// Every definition locked: everything shown, nothing takes input but OK,
// which writes nothing; the custom properties open read-only.
TEST_F(CvAttDlg, ALockedAttributeIsShownOnly)
{
    // Uses the attribute as loaded, without the extension that ExtendedSealType would add in the
    // root.
    CCSCompositeViewAttribute& attribute = Attribute(L"SealCV", L"Seal Type");
    StringPairMap offered;
    offered.SetAt(L"Unit", L"m");
    // An answer is queued for the custom properties dialog, so the final check also shows that a
    // returned set is not written when the attribute is read-only.
    fx.dialogs.customProperties.push_back(offered);
    CCompositeViewAttDlg dialog(attribute, fx.dialogs);
    dialog.show();
    for (int id : {1201, 1216, 1203, 1204, 1226, 1205, 1223}) {
        EXPECT_FALSE(FindControl<QWidget>(dialog, id)->isEnabled()) << id;
    }
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1034), Qt::LeftButton);
    ASSERT_EQ(fx.dialogs.customPropertyRequests.size(), 1u);
    EXPECT_TRUE(fx.dialogs.customPropertyRequests[0].readOnly);
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(AnyModified());
}

// The extension takes what differs from the locked primary's {Unit=m}; a
// property removed is hidden there with an empty value.
TEST_F(CvAttDlg, CustomPropertiesGoToTheEditableDefinitionOverTheOthers)
{
    // Starts from the extension without properties of its own, so whatever it holds later was put
    // there by Commit.
    CCSCompositeViewAttribute& attribute = ExtendedSealType();
    StringPairMap wanted;
    wanted.SetAt(L"Unit", L"mm");
    {
        // This rules object ends with its block, and the one below reads the attribute afresh with
        // Unit=mm in place.
        CompositeViewAttDlgRules rules(attribute);
        rules.SetCustomProperties(wanted);
        EXPECT_EQ(rules.Commit(), EditResult::Written);
    }
    const StringPairMap& held = RootDefinition(attribute)->CustomProperties;
    EXPECT_EQ(CvAttTestText(CustomPropertyValue(held, L"Unit")), L"mm");
    CompositeViewAttDlgRules rules(attribute);
    // Dropping Unit from the extension would let the primary's "m" show again. The pair therefore
    // stays there with an empty value, which is why the check asks for found and empty instead of
    // missing.
    rules.SetCustomProperties({});
    EXPECT_EQ(rules.Commit(), EditResult::Written);
    const StringPairMap& hidden = RootDefinition(attribute)->CustomProperties;
    ASSERT_TRUE(hidden.Find(L"Unit").found);
    EXPECT_EQ(CvAttTestText(hidden[hidden.Find(L"Unit").index].value.c_str()), L"");
}

// A stored "N" counts as many: it shows "n" and OK writes nothing.
TEST_F(CvAttDlg, AnUpperCaseMultiplicityShowsManyAndStays)
{
    CCSCompositeViewAttribute& flanges = Attribute(L"PumpCV", L"Flanges");
    // Assigned on the definition directly, because the dialog's own choice for many is the
    // lower-case "n".
    flanges.GetPrimaryDefinition()->Multiplicity.Assign(L"N");
    CCompositeViewAttDlg dialog(flanges, fx.dialogs);
    dialog.show();
    EXPECT_TRUE(FindControl<QRadioButton>(dialog, 1204)->isChecked());
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Writing "n" over "N" would be a change without meaning, so the stored spelling must survive
    // OK.
    EXPECT_EQ(CvAttTestText(flanges.GetMultiplicity()), L"N");
    EXPECT_FALSE(AnyModified());
}

TEST_F(CvAttDlg, PickingIntegerForAnObjectClearsTheDetailAtOnceAndDropsTheClass)
{
    CCSCompositeViewAttribute& flanges = Attribute(L"PumpCV", L"Flanges");
    CCompositeViewAttDlg dialog(flanges, fx.dialogs);
    dialog.show();
    auto* type = FindControl<QComboBox>(dialog, 1216);
    // Setting the index in code does not send activated, which Qt keeps for a choice by the user.
    // The test sends it itself to run the dialog's reaction.
    type->setCurrentIndex(type->findText(QStringLiteral("Integer")));
    emit type->activated(type->currentIndex());
    EXPECT_TRUE(FindControl<QLineEdit>(dialog, 1209)->text().isEmpty());
    EXPECT_FALSE(FindControl<QPushButton>(dialog, 1226)->isEnabled());
    // Integer needs no target, so no chooser may open, and the old class has to leave the detail
    // field before OK is pressed.
    EXPECT_TRUE(fx.dialogs.chooseItemRequests.empty());
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(flanges.GetDataType(), AttributeTypeInteger);
    // The primary must not keep "Flange" as its class once the type is Integer.
    EXPECT_TRUE(flanges.GetPrimaryDefinition()->ClassName.IsEmpty());
    EXPECT_TRUE(Root()->IsModified());
}

// A cancelled chooser after a type change would store the class as an
// enumeration's name: the old type, target and detail come back.
TEST_F(CvAttDlg, ACancelledChooserAfterATypeChangeRestoresTheType)
{
    CCSCompositeViewAttribute& flanges = Attribute(L"PumpCV", L"Flanges");
    CompositeViewAttDlgRules rules(flanges);
    // BeginSelect already switches the type and returns the chooser to open. The preset is empty
    // because "Flange" names a class and would mean nothing to a chooser of enumerations.
    EXPECT_EQ(rules.BeginSelect(AttributeTypeEnumeration), CvAttChooser::Enumeration);
    EXPECT_TRUE(rules.ChooserPreset().empty());
    // While the new type has no target yet, Select is off.
    EXPECT_FALSE(rules.Controls().select);
    // No value means that the chooser was cancelled. Type, target and detail must go back
    // together, since Commit would otherwise see a changed type.
    rules.EndSelect(std::nullopt);
    EXPECT_EQ(rules.fields.dataType, AttributeTypeObject);
    EXPECT_EQ(rules.TypeTarget(), L"Flange");
    EXPECT_EQ(rules.TypeDetail(), L"Flange");
    EXPECT_TRUE(rules.Controls().select);
    EXPECT_EQ(rules.Commit(), EditResult::Unchanged);
    EXPECT_EQ(flanges.GetDataType(), AttributeTypeObject);
    EXPECT_TRUE(flanges.GetPrimaryDefinition()->EnumName.IsEmpty());
    EXPECT_FALSE(AnyModified());
}

TEST_F(CvAttDlg, AChosenEnumerationIsWrittenToThePrimary)
{
    CCSCompositeViewAttribute& flanges = Attribute(L"PumpCV", L"Flanges");
    // Queued before the dialog opens, this is the answer the chooser gives when the type is
    // picked.
    fx.dialogs.chosenItems.push_back(fx.Handle(*fx.Enumeration(L"Finish")));
    CCompositeViewAttDlg dialog(flanges, fx.dialogs);
    dialog.show();
    auto* type = FindControl<QComboBox>(dialog, 1216);
    type->setCurrentIndex(type->findText(QStringLiteral("Enumeration")));
    emit type->activated(type->currentIndex());
    // Exactly one request: the pick of the type opens the chooser by itself, without a click on
    // Select.
    ASSERT_EQ(fx.dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(fx.dialogs.chooseItemRequests[0].kind, ChooseItemKind::Enumeration);
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 1209)->text(), QStringLiteral("Finish"));
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(flanges.GetDataType(), AttributeTypeEnumeration);
    // Class and enumeration are held in separate fields, so writing the one has to empty the
    // other.
    EXPECT_EQ(flanges.GetPrimaryDefinition()->EnumName.view(), L"Finish");
    EXPECT_TRUE(flanges.GetPrimaryDefinition()->ClassName.IsEmpty());
}

TEST_F(CvAttDlg, CancelWritesNothingAfterAChosenTypeAndTypedChanges)
{
    CCSCompositeViewAttribute& flanges = Attribute(L"PumpCV", L"Flanges");
    // Answers are ready for both dialogs this test opens, so there are pending changes to type,
    // name, route and custom properties when Cancel is pressed.
    fx.dialogs.chosenItems.push_back(fx.Handle(*fx.Enumeration(L"Finish")));
    fx.dialogs.customProperties.push_back(StringPairMap());
    CCompositeViewAttDlg dialog(flanges, fx.dialogs);
    dialog.show();
    auto* type = FindControl<QComboBox>(dialog, 1216);
    type->setCurrentIndex(type->findText(QStringLiteral("Enumeration")));
    emit type->activated(type->currentIndex());
    FindControl<QLineEdit>(dialog, 1201)->setText(QStringLiteral("Ends"));
    FindControl<QLineEdit>(dialog, 1223)->setText(QStringLiteral("Nozzle"));
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1034), Qt::LeftButton);
    QTest::mouseClick(FindControl<QPushButton>(dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Each edited value is compared with its loaded one, and the modified marks would reveal a
    // value that was written and then put back.
    EXPECT_EQ(CvAttTestText(flanges.GetName()), L"Flanges");
    EXPECT_EQ(flanges.GetDataType(), AttributeTypeObject);
    EXPECT_EQ(flanges.GetPrimaryDefinition()->ClassName.view(), L"Flange");
    EXPECT_EQ(CvAttTestText(flanges.GetRoute()), L"Nozzle(*).Flange");
    EXPECT_FALSE(AnyModified());
}

TEST_F(CvAttDlg, TheStoredQuantityTypeChosenInAnotherCaseChangesNothing)
{
    CCSCompositeViewAttribute& weight = Attribute(L"PumpCV", L"Weight");
    CompositeViewAttDlgRules rules(weight);
    EXPECT_EQ(rules.BeginSelect(AttributeTypeReal), CvAttChooser::QuantityType);
    EXPECT_EQ(rules.ChooserPreset(), L"Mass");
    // Equal to the stored "Mass" without regard to case, so Commit reports Unchanged and the
    // stored spelling stays.
    rules.EndSelect(std::wstring(L"MASS"));
    EXPECT_EQ(rules.Commit(), EditResult::Unchanged);
    EXPECT_EQ(CvAttTestText(weight.GetQuantityType()), L"Mass");
    EXPECT_FALSE(AnyModified());

    // A second rules object makes a real change, to contrast Written with the Unchanged above.
    CompositeViewAttDlgRules other(weight);
    other.BeginSelect(AttributeTypeReal);
    other.EndSelect(std::wstring(L"Length"));
    EXPECT_EQ(other.Commit(), EditResult::Written);
    EXPECT_EQ(CvAttTestText(weight.GetQuantityType()), L"Length");
    OwnedStringArray recent;
    CVXClassStore::GetRecentTypeNames(recent);
    // SetUp emptied the history, and two names are in it after the two choices, the later one
    // first. The first choice thus counts as recent although its Commit wrote nothing.
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].view(), L"Length");
}

// Real opens with Select disabled; picking Real again asks for a quantity
// type at once, preset with the current one.
TEST_F(CvAttDlg, PickingRealAsksTheQuantityTypeChooser)
{
    CCSCompositeViewAttribute& weight = Attribute(L"PumpCV", L"Weight");
    fx.dialogs.quantityTypes.push_back(std::wstring(L"Length"));
    CCompositeViewAttDlg dialog(weight, fx.dialogs);
    dialog.show();
    EXPECT_FALSE(FindControl<QPushButton>(dialog, 1226)->isEnabled());
    auto* type = FindControl<QComboBox>(dialog, 1216);
    // Sends activated with the index unchanged, as Qt does when the user picks the current entry
    // again. The dialog must ask even though the type stays the same.
    emit type->activated(type->currentIndex());
    EXPECT_EQ(fx.dialogs.quantityTypeRequests, std::vector<std::wstring>{L"Mass"});
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 1209)->text(), QStringLiteral("Length"));
    // Select was off when the dialog opened with Real and comes on after the type has been picked.
    EXPECT_TRUE(FindControl<QPushButton>(dialog, 1226)->isEnabled());
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(CvAttTestText(weight.GetQuantityType()), L"Length");
    EXPECT_EQ(weight.GetDataType(), AttributeTypeReal);
}

TEST_F(CvAttDlg, NeverSmallerThanItOpenedAndTheAnchorsHold)
{
    CCompositeViewAttDlg dialog(Attribute(L"PumpCV", L"Tag"), fx.dialogs);
    dialog.show();
    // Sizes and positions are read once the window is really on screen, after the first layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize opened = dialog.size();
    EXPECT_EQ(dialog.minimumSize(), opened);
    auto* name = FindControl<QLineEdit>(dialog, 1201);
    auto* description = FindControl<QPlainTextEdit>(dialog, 1205);
    auto* ok = FindControl<QPushButton>(dialog, 1);
    const QRect nameBefore = name->geometry();
    const QRect descriptionBefore = description->geometry();
    const QRect okBefore = ok->geometry();
    // Grown by 100 in width and 60 in height, so movement and stretching can be checked against
    // known amounts.
    dialog.resize(opened.width() + 100, opened.height() + 60);
    // Lets the layout handle the resize before the positions are read again.
    QCoreApplication::processEvents();
    // The name field grows in width alone, and the description takes up the extra height.
    EXPECT_EQ(name->geometry().top(), nameBefore.top());
    EXPECT_EQ(name->geometry().height(), nameBefore.height());
    EXPECT_EQ(name->geometry().left(), nameBefore.left());
    EXPECT_GT(name->geometry().right(), nameBefore.right());
    EXPECT_EQ(description->geometry().top(), descriptionBefore.top());
    EXPECT_GT(description->geometry().height(), descriptionBefore.height());
    EXPECT_EQ(ok->geometry().size(), okBefore.size());
    // OK keeps its size and moves by the whole growth, 100 across and 60 down, so it stays at the
    // same distance from the bottom right corner.
    EXPECT_EQ(ok->geometry().bottomRight(), okBefore.bottomRight() + QPoint(100, 60));
}

TEST(UiSnapshot, CompositeViewDialogs)
{
    // Writes pictures to look at instead of checking them, so it runs just when a folder is named
    // in the environment and otherwise leaves the test here.
    if (std::getenv("VXBXR_SNAPSHOT_DIR") == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString folder = QString::fromLocal8Bit(std::getenv("VXBXR_SNAPSHOT_DIR"));
    vxtest::FormFixture fx;
    ASSERT_TRUE(fx.LoadedWhole());
    const auto save = [&folder](QWidget& dialog, const char* file) {
        dialog.show();
        // A failed ASSERT in this lambda leaves the lambda and not the test, so the remaining
        // dialogs are still tried.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/%1.png").arg(QLatin1String(file))));
    };
    // SealCV serves as the read-only example, since its definitions lie in a locked library.
    for (const wchar_t* view : {L"PumpCV", L"SealCV"}) {
        CCompositeViewDlg dialog(fx.Store(), fx.dialogs, fx.CompositeView(view), nullptr);
        save(dialog, view == std::wstring(L"PumpCV") ? "compositeview" : "compositeview-readonly");
    }
    for (const wchar_t* name : {L"Weight", L"Flanges"}) {
        CCompositeViewAttDlg dialog(*fx.CompositeViewAttribute(L"PumpCV", name), fx.dialogs);
        save(dialog, name == std::wstring(L"Weight") ? "compositeviewatt-real" : "compositeviewatt-object");
        dialog.resize(dialog.width() + 200, dialog.height() + 100);
        // Gives the wider layout time to be drawn before the picture is taken.
        QTest::qWait(100);
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/compositeviewatt-wide.png")));
    }
}

} // namespace
