/*
 * Shows a class view with its composite bindings and passes the edits to rules_, which holds the
 * state behind the widgets. The constructor builds, fills and enables the controls before it
 * connects most of them. Binding edits go to rules_ at once and the list row is then redrawn from
 * there, while the text fields are read only when OK calls Commit. Application texts and custom
 * properties are edited in nested dialogs and also kept in rules_. A list row and its entry in
 * Rows() share one index, which the handlers depend on.
 */
#include "dialogs/classviewdlg/classviewdlg.h"

#include "dialogs/classviewdlg/classviewappdlg.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"
#include "shell/fontscaledpixels.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <optional>

namespace {

constexpr int kClassViewOkId = 1;
constexpr int kClassViewCancelId = 2;
constexpr int kClassViewNameId = 1036;
constexpr int kClassViewDisplayLabelId = 1055;
constexpr int kClassViewDisplayNameId = 1037;
constexpr int kClassViewDescriptionId = 1038;
constexpr int kClassViewCategoryId = 1046;
constexpr int kClassViewApplicationId = 1032;
constexpr int kClassViewCustomId = 1034;
constexpr int kClassViewBindingsId = 1062;
constexpr int kClassViewDeleteId = 1262;
constexpr int kClassViewReadId = 1272;
constexpr int kClassViewWriteId = 1268;
constexpr int kClassViewMultiMapId = 1269;
constexpr int kClassViewLibraryId = 1008;

// The designed geometry, in pixels: the texts on top, the two property
// buttons under them, the bindings group, the library at the bottom; OK and
// Cancel in a column on the right.
constexpr int kClassViewWidth = 520;
constexpr int kClassViewHeight = 440;
constexpr int kClassViewMargin = 10;
constexpr int kClassViewLabelWidth = 90;
// The fields span 105 to 405, and the OK and Cancel column starts at 520 - 10 - 90 = 420, so the
// two never overlap.
constexpr int kClassViewFieldLeft = kClassViewMargin + kClassViewLabelWidth + 5;
constexpr int kClassViewFieldWidth = 300;
constexpr int kClassViewLineHeight = 24;
constexpr int kClassViewTextHeight = 70;
constexpr int kClassViewButtonWidth = 90;
constexpr int kClassViewListWidth = 330;
constexpr int kClassViewListHeight = 140;

QStringList CvDlgRowTexts(const ClassViewBindingRow& row)
{
    return {ToQString(row.compositeName), ToQString(row.Cell(BindingSwitch::Read)),
            ToQString(row.Cell(BindingSwitch::Write)), ToQString(row.Cell(BindingSwitch::MultiMap))};
}

} // namespace

CClassViewDlg::CClassViewDlg(CVXClassStore& store, CCSClassView* view, COMVXClassLibrary* library,
                             IUiDialogs& dialogs, QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(dialogs), rules_(store, view, library)
{
    setWindowTitle(ToQString(rules_.Caption()));
    BuildControls();
    resize(kClassViewWidth, kClassViewHeight);
    // The fields are filled before ApplyFlags, which reads the name to decide on OK, and before
    // ConnectControls, so that setting the texts does not run the change handlers.
    ShowFields();
    FillBindings();
    ApplyFlags();
    ConnectControls();
}

void CClassViewDlg::BuildControls()
{
    int top = kClassViewMargin;
    // Each call places one labelled row and moves top past it, so the calls must stay in screen
    // order. The buddy ties the label's mnemonic to the field.
    auto addRow = [&](const char* text, int labelId, QWidget* field, int id, int height) {
        auto* label = PlaceControl(new QLabel(QString::fromLatin1(text), this), labelId,
                                   QRect(kClassViewMargin, top + 3, kClassViewLabelWidth,
                                              kClassViewLineHeight - 6));
        label->setBuddy(field);
        PlaceControl(field, id, QRect(kClassViewFieldLeft, top, kClassViewFieldWidth, height));
        top += height + 6;
    };
    addRow("&Name:", 0, name_ = new QLineEdit(this), kClassViewNameId, kClassViewLineHeight);
    addRow("D&isplay Name:", kClassViewDisplayLabelId, displayName_ = new QLineEdit(this), kClassViewDisplayNameId,
           kClassViewLineHeight);
    addRow("&Description:", 0, description_ = NewMultiLineEdit(this), kClassViewDescriptionId, kClassViewTextHeight);
    addRow("&Category:", 0, category_ = new QComboBox(this), kClassViewCategoryId, kClassViewLineHeight);
    category_->setEditable(true);
    // Without this, Enter in the combo would add the typed text to its list; EnteredFields reads
    // the edit text, so no list entry is needed.
    category_->setInsertPolicy(QComboBox::NoInsert);

    application_ = PlaceControl(new QPushButton(QStringLiteral("&Application Properties..."), this),
                                kClassViewApplicationId,
                                QRect(kClassViewFieldLeft, top, 170, kClassViewLineHeight));
    customProperties_ = PlaceControl(new QPushButton(QStringLiteral("Custom &Properties..."), this),
                                     kClassViewCustomId,
                                     QRect(kClassViewFieldLeft + 180, top, 150, kClassViewLineHeight));
    // The four rows above end at 10 + 30 + 30 + 76 + 30 = 176, so the bindings start at 176 + 24 +
    // 12 = 212. Their group is 170 high and ends at 382, clear of the library row at 406. A taller
    // row above uses up this gap of 24.
    BuildBindingControls(top + kClassViewLineHeight + 12);

    const int libraryTop = kClassViewHeight - kClassViewMargin - kClassViewLineHeight;
    PlaceControl(new QLabel(QStringLiteral("Library:"), this), 0,
                 QRect(kClassViewMargin, libraryTop + 3, kClassViewLabelWidth, kClassViewLineHeight - 6));
    library_ = PlaceControl(new QLineEdit(this), kClassViewLibraryId,
                            QRect(kClassViewFieldLeft, libraryTop, kClassViewFieldWidth,
                                       kClassViewLineHeight));
    // The library is for display only, whatever the flags say.
    library_->setEnabled(false);

    const int buttonLeft = kClassViewWidth - kClassViewMargin - kClassViewButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), kClassViewOkId,
                       QRect(buttonLeft, kClassViewMargin, kClassViewButtonWidth, kClassViewLineHeight));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kClassViewCancelId,
                                QRect(buttonLeft, kClassViewMargin + kClassViewLineHeight + 6,
                                           kClassViewButtonWidth, kClassViewLineHeight));
    ok_->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &CClassViewDlg::reject);
}

void CClassViewDlg::BuildBindingControls(int top)
{
    const int groupHeight = kClassViewListHeight + 30;
    // The group box is a sibling of the controls inside its frame, not their parent. It must be
    // made first, because Qt stacks later siblings on top.
    PlaceControl(new QGroupBox(QStringLiteral("Composite Bindings"), this), 0,
                 QRect(kClassViewMargin, top, kClassViewWidth - 2 * kClassViewMargin, groupHeight));
    const int listTop = top + 20;
    bindings_ = PlaceControl(new QTreeWidget(this), kClassViewBindingsId,
                             QRect(kClassViewMargin * 2, listTop, kClassViewListWidth,
                                        kClassViewListHeight));
    bindings_->setRootIsDecorated(false);
    // MarkedRow takes the first selected item, which is enough because no more than one can be
    // selected.
    bindings_->setSelectionMode(QAbstractItemView::SingleSelection);
    bindings_->setSelectionBehavior(QAbstractItemView::SelectRows);
    bindings_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The list covers 20 to 350 and this column starts at 360. Delete shares the top of the list,
    // and the boxes follow at 28, 56 and 84 below it.
    const int switchLeft = kClassViewMargin * 3 + kClassViewListWidth;
    const int step = kClassViewLineHeight + 4;
    delete_ = PlaceControl(new QPushButton(QStringLiteral("Delete"), this), kClassViewDeleteId,
                           QRect(switchLeft, listTop, 80, kClassViewLineHeight));
    const auto box = [&](const char* text, int id, int row) {
        return PlaceControl(new QCheckBox(QString::fromLatin1(text), this), id,
                            QRect(switchLeft, listTop + row * step, 100, kClassViewLineHeight));
    };
    read_ = box("Read", kClassViewReadId, 1);
    write_ = box("Write", kClassViewWriteId, 2);
    multiMap_ = box("MultiMap", kClassViewMultiMapId, 3);
    // These four act on a marked row, so they stay disabled until OnRowChanged finds one.
    for (QWidget* control : {static_cast<QWidget*>(delete_), static_cast<QWidget*>(read_),
                             static_cast<QWidget*>(write_), static_cast<QWidget*>(multiMap_)}) {
        control->setEnabled(false);
    }
}

void CClassViewDlg::ConnectControls()
{
    connect(ok_, &QPushButton::clicked, this, &CClassViewDlg::accept);
    connect(name_, &QLineEdit::textChanged, this, &CClassViewDlg::OnNameChanged);
    connect(bindings_, &QTreeWidget::itemSelectionChanged, this, &CClassViewDlg::OnRowChanged);
    connect(bindings_, &QTreeWidget::itemDoubleClicked, this, &CClassViewDlg::OnCellActivated);
    connect(delete_, &QPushButton::clicked, this, &CClassViewDlg::OnDeleteBinding);
    connect(application_, &QPushButton::clicked, this, &CClassViewDlg::OnApplicationProperties);
    connect(customProperties_, &QPushButton::clicked, this, &CClassViewDlg::OnCustomProperties);
    // The clicked signal comes from the user alone, unlike toggled, which setChecked also sends.
    // OnRowChanged can therefore show a row's switches without writing them back.
    connect(read_, &QCheckBox::clicked, this, [this](bool on) { OnSwitchClicked(BindingSwitch::Read, on); });
    connect(write_, &QCheckBox::clicked, this, [this](bool on) { OnSwitchClicked(BindingSwitch::Write, on); });
    connect(multiMap_, &QCheckBox::clicked, this, [this](bool on) { OnSwitchClicked(BindingSwitch::MultiMap, on); });
}

void CClassViewDlg::ShowFields()
{
    const ClassViewDlgFields& fields = rules_.Fields();
    name_->setText(ToQString(fields.name));
    displayName_->setText(ToQString(fields.displayName));
    description_->setPlainText(ToQString(fields.description));
    // Read back from the control because a plain text edit normalizes line ends: a description
    // with CR LF comes back with LF. EnteredFields compares with this copy and returns the stored
    // text when the user changed nothing.
    shownDescription_ = description_->toPlainText();
    library_->setText(ToQString(rules_.LibraryName()));
    // A new view is offered no categories; its category joins the store's
    // names when the setter writes it.
    if (rules_.IsNew()) {
        category_->setEditText(QString());
    } else {
        FillCategoryCombo(*category_, store_, fields.category.c_str());
    }
}

void CClassViewDlg::FillBindings()
{
    // A new view has no bindings to list, so the list stays blank without even its column titles.
    if (rules_.IsNew()) {
        bindings_->setHeaderHidden(true);
        return;
    }
    bindings_->setHeaderLabels({QStringLiteral("Composite"), QStringLiteral("Read"), QStringLiteral("Write"),
                                QStringLiteral("MultiMap")});
    const int widths[] = {135, 40, 40, 60};
    for (int column = 0; column < 4; ++column) SetFontScaledColumnWidth(*bindings_, column, widths[column]);
    // Items are added in the order of Rows() and sorting stays off, so item 2 shows Rows()[2].
    // Turning on sorting would make the handlers edit the wrong binding.
    for (const ClassViewBindingRow& row : rules_.Rows()) {
        bindings_->addTopLevelItem(new QTreeWidgetItem(CvDlgRowTexts(row)));
    }
}

void CClassViewDlg::ApplyFlags()
{
    const ItemDialogFlags flags = rules_.Flags();
    // The name and the bindings need every definition writable, the other texts only an editable
    // view. The two property buttons stay enabled, as their dialogs are told to open read-only
    // instead.
    name_->setEnabled(flags.fullyWritable);
    bindings_->setEnabled(flags.fullyWritable);
    for (QWidget* control : {static_cast<QWidget*>(description_), static_cast<QWidget*>(category_),
                             static_cast<QWidget*>(displayName_)}) {
        control->setEnabled(flags.editable);
    }
    ok_->setEnabled(rules_.OkEnabled(ToWide(name_->text())));
}

ClassViewDlgFields CClassViewDlg::EnteredFields() const
{
    const QString description = description_->toPlainText();
    return {.name = ToWide(name_->text()),
            .displayName = ToWide(displayName_->text()),
            .description = description == shownDescription_ ? rules_.Fields().description : ToWide(description),
            .category = ToWide(category_->currentText())};
}

int CClassViewDlg::MarkedRow() const
{
    // The selected row, not the current one: the list makes its first row
    // current when it takes the focus, and Delete must not act on a row the
    // user never picked.
    const QList<QTreeWidgetItem*> selected = bindings_->selectedItems();
    return selected.isEmpty() ? -1 : bindings_->indexOfTopLevelItem(selected.front());
}

// The row must be a valid index. Column 0 holds the composite name, which no switch changes, so
// the switches start at column 1.
void CClassViewDlg::ShowRow(int row)
{
    const ClassViewBindingRow& shown = rules_.Rows()[static_cast<std::size_t>(row)];
    bindings_->topLevelItem(row)->setText(1, ToQString(shown.Cell(BindingSwitch::Read)));
    bindings_->topLevelItem(row)->setText(2, ToQString(shown.Cell(BindingSwitch::Write)));
    bindings_->topLevelItem(row)->setText(3, ToQString(shown.Cell(BindingSwitch::MultiMap)));
}

void CClassViewDlg::OnNameChanged()
{
    // For an existing view that is not editable, OK keeps the state that ApplyFlags gave it.
    if (!rules_.IsNew() && !rules_.Flags().editable) return;
    ok_->setEnabled(rules_.OkEnabled(ToWide(name_->text())));
}

void CClassViewDlg::OnRowChanged()
{
    const int marked = MarkedRow();
    // When the selection is cleared the boxes keep what they last showed; the click handlers look
    // for a marked row themselves.
    if (marked < 0) return;
    const ClassViewBindingRow& row = rules_.Rows()[static_cast<std::size_t>(marked)];
    read_->setChecked(row.IsOn(BindingSwitch::Read));
    write_->setChecked(row.IsOn(BindingSwitch::Write));
    multiMap_->setChecked(row.IsOn(BindingSwitch::MultiMap));
    // The switches are shown in any case, but can be changed only in a fully writable view.
    if (!rules_.Flags().fullyWritable) return;
    for (QWidget* control : {static_cast<QWidget*>(delete_), static_cast<QWidget*>(read_),
                             static_cast<QWidget*>(write_), static_cast<QWidget*>(multiMap_)}) {
        control->setEnabled(true);
    }
}

void CClassViewDlg::OnSwitchClicked(BindingSwitch column, bool checked)
{
    const int row = MarkedRow();
    if (row < 0) return;
    // The rules take the new value first, since ShowRow draws from them and not from the check
    // box.
    rules_.SetCell(static_cast<std::size_t>(row), column, checked);
    ShowRow(row);
}

void CClassViewDlg::OnCellActivated(QTreeWidgetItem* item, int column)
{
    // Column 0 is the name and has no switch. Columns 1 to 3 map to the enum by subtracting one,
    // so a double click in column 3 toggles MultiMap, value 2.
    if (item == nullptr || column < 1 || column > 3) return;
    const int row = bindings_->indexOfTopLevelItem(item);
    rules_.ToggleCell(static_cast<std::size_t>(row), static_cast<BindingSwitch>(column - 1));
    ShowRow(row);
}

void CClassViewDlg::OnDeleteBinding()
{
    const int row = MarkedRow();
    // The list item goes only after the rules have agreed to the deletion; removing one without
    // the other would shift the shared indexes.
    if (row < 0 || !rules_.DeleteBinding(static_cast<std::size_t>(row))) return;
    // takeTopLevelItem hands the item over to the caller, who has to delete it.
    delete bindings_->takeTopLevelItem(row);
}

void CClassViewDlg::OnApplicationProperties()
{
    CClassViewAppDlg application(rules_.AppTexts(), rules_.AppTextsReadOnly(), this);
    application.exec();
    // The result of exec is not consulted, as the close box ends in a rejection and yet keeps the
    // typed texts. After Escape, Texts() still holds what was passed in, so setting it changes
    // nothing.
    rules_.SetAppTexts(application.Texts());
}

void CClassViewDlg::OnCustomProperties()
{
    const std::optional<StringPairMap> edited =
        dialogs_.EditCustomProperties(rules_.CustomProperties(), !rules_.Flags().editable, this);
    // No value means that the chooser was left without a result, and the properties held so far
    // stay.
    if (edited) rules_.SetCustomProperties(*edited);
}

void CClassViewDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    // Only Accepted closes the dialog. The other outcomes return with the controls untouched, so
    // the user can correct the entry and press OK again.
    switch (rules_.Commit(EnteredFields())) {
    case ClassViewCommit::Duplicate:
        ShowDuplicateName(kDuplicateViewName);
        return;
    // Both refusals share one message path, which takes no text from here, whereas a duplicate
    // name has a fixed message.
    case ClassViewCommit::CreationRefused:
    case ClassViewCommit::TextRefused:
        ShowThreadRefusal(this);
        return;
    case ClassViewCommit::Accepted:
        QDialog::accept();
        return;
    }
}
