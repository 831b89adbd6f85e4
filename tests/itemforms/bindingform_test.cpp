/*
 * Runs the binding form inside an MDI area over the fixture's library and checks what it shows for
 * binding B1. Each test hands the form a handle through SetItem and then reads back the window
 * title, the header and the plain list. The list stays without rows throughout, so the checks
 * cover its columns, its geometry and the form's indifference to commands and update hints.
 */
#include "itemforms/formfixture.h"

#include "forms/itemform/bindingform.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

namespace {

class BindingForm : public ::testing::Test {
protected:
    BindingForm() : form(new CClassViewBindingForm(fixture.Context())) { area.addSubWindow(form); }

    // Order matters: fixture is built before form asks it for a context. area is destroyed before
    // fixture, and it takes the form with it, since addSubWindow hands the form to a subwindow the
    // area owns.
    vxtest::FormFixture fixture;
    QMdiArea area;
    CClassViewBindingForm* form;
};

TEST_F(BindingForm, ShowsTheColumnsNameAndSourceAndNoRowsUnderTheBindingsName)
{
    ASSERT_TRUE(fixture.LoadedWhole());
    const CCSClassViewBinding* binding = fixture.Binding(L"B1");
    ASSERT_NE(binding, nullptr);
    QTreeWidget& list = form->PlainList();
    // Attached before SetItem, so a model inconsistency while the form fills stops the run at
    // once.
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    form->SetItem(fixture.Handle(*binding));

    EXPECT_EQ(form->parentWidget()->windowTitle(), QStringLiteral("B1"));
    ASSERT_EQ(list.columnCount(), 2);
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Source"));
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(list.header()->sectionSize(column), CClassViewBindingForm::kColumnWidth);
        // Zero is an alignment that was not set, so both unset and explicit left pass.
        EXPECT_TRUE(list.headerItem()->textAlignment(column) == 0 ||
                    (list.headerItem()->textAlignment(column) & Qt::AlignLeft) != 0);
    }
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(list.model()->rowCount(), 0);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list.font().family(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(list.font().pointSizeF(), 8.5);
    EXPECT_EQ(form->List(), nullptr);
}

TEST_F(BindingForm, TheListFillsTheFormAndItsRowsAreFifteenPixelsHigh)
{
    form->SetItem(fixture.Handle(*fixture.Binding(L"B1")));
    QTreeWidget& list = form->PlainList();
    // A row the program never adds, only to measure one.
    auto* row = new QTreeWidgetItem(&list, QStringList{QStringLiteral("x"), QStringLiteral("y")});
    area.resize(500, 300);
    area.show();
    form->parentWidget()->show();
    // The layout and the row rectangle only settle once the show and resize events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.geometry(), form->rect());
    EXPECT_EQ(list.visualItemRect(row).height(), CClassViewBindingForm::kRowHeight);
}

TEST_F(BindingForm, HasNoCommandsAndHintsNeitherRetitleNorCloseIt)
{
    CCSClassViewBinding* binding = fixture.Binding(L"B1");
    form->SetItem(fixture.Handle(*binding));
    area.show();
    form->parentWidget()->show();
    for (const Cmd id : {Cmd::Print, Cmd::SaveColumns, Cmd::Copy, Cmd::Properties}) EXPECT_FALSE(form->Handles(id));

    for (const UpdateHint::Number number : {UpdateHint::ItemChanged, UpdateHint::ItemsAddedRemoved}) {
        form->OnUpdate({number, ItemClassViewBinding, binding, std::nullopt});
        form->OnUpdate({number, ItemLibrary, fixture.Store().GetRootLibrary(), std::nullopt});
    }
    // Lets a close or retitle that was merely queued happen before the two checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->parentWidget()->isVisible());
    EXPECT_EQ(form->parentWidget()->windowTitle(), QStringLiteral("B1"));
}

} // namespace
