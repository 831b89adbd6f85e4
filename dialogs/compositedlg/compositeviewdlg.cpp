/*
 * Lays out a fixed-size form and leaves the judgement of its texts to a rules object. The
 * constructor creates the controls, fills them from the rules and then enables what may change;
 * typing a name re-evaluates OK, and choosing a class replaces the class text. On OK the control
 * texts go to the rules' Commit in one bundle, and its outcome either closes the form or keeps it
 * open with a message. The rules also hold the view, so a retry continues with the same one.
 */
#include "dialogs/compositedlg/compositeviewdlg.h"

#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"
#include "globalinclude/textref.h"
#include "globalinclude/userpromptregistry.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The designed geometry, in pixels: labels on the left, fields beside them.
constexpr int kCvDlgWidth = 420;
constexpr int kCvDlgHeight = 360;
constexpr int kCvDlgMargin = 10;
constexpr int kCvDlgLabelWidth = 85;
constexpr int kCvDlgFieldLeft = kCvDlgMargin + kCvDlgLabelWidth;
// Comes to 420 - 95 - 10 = 315, so the fields end one margin short of the right edge.
constexpr int kCvDlgFieldWidth = kCvDlgWidth - kCvDlgFieldLeft - kCvDlgMargin;
constexpr int kCvDlgLine = 24;
constexpr int kCvDlgStep = 30;
constexpr int kCvDlgButtonWidth = 80;

// The buddy takes the focus when the key marked by & in the text is pressed; a null buddy leaves a
// plain caption. Callers pass a top 3 pixels below that of the field, to bring the two texts
// closer to one line.
QLabel* CvDlgLabel(QWidget* dialog, const QString& text, QWidget* buddy, int top, int height = kCvDlgLine)
{
    auto* label =
        PlaceControl(new QLabel(text, dialog), 0, QRect(kCvDlgMargin, top, kCvDlgLabelWidth - 5, height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setBuddy(buddy);
    return label;
}

} // namespace

CCompositeViewDlg::CCompositeViewDlg(CVXClassStore& store, IUiDialogs& dialogs, CCSCompositeView* item,
                                     COMVXClassLibrary* library, QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(dialogs), rules_(store, item, library)
{
    // Filling needs the controls to exist, and the flags come last so that OK is judged on the
    // opening name.
    BuildControls();
    setFixedSize(kCvDlgWidth, kCvDlgHeight);
    ShowOpening();
    ApplyFlags();
}

void CCompositeViewDlg::BuildControls()
{
    int top = kCvDlgMargin;
    name_ = PlaceControl(new QLineEdit(this), kNameId, QRect(kCvDlgFieldLeft, top, kCvDlgFieldWidth, kCvDlgLine));
    CvDlgLabel(this, QStringLiteral("&Name:"), name_, top + 3);
    top += kCvDlgStep;
    library_ = PlaceControl(new QLineEdit(this), kLibraryId,
                            QRect(kCvDlgFieldLeft, top, kCvDlgFieldWidth, kCvDlgLine));
    library_->setEnabled(false);
    CvDlgLabel(this, QStringLiteral("Library:"), nullptr, top + 3);
    top += kCvDlgStep;
    description_ = PlaceControl(NewMultiLineEdit(this), kDescriptionId,
                                QRect(kCvDlgFieldLeft, top, kCvDlgFieldWidth, 70));
    CvDlgLabel(this, QStringLiteral("&Description:"), description_, top + 3);
    top += 70 + 6;
    category_ = PlaceControl(new QComboBox(this), kCategoryId,
                             QRect(kCvDlgFieldLeft, top, kCvDlgFieldWidth, kCvDlgLine));
    category_->setEditable(true);
    // Enter in the edit part must not add the typed text to the drop-down list.
    category_->setInsertPolicy(QComboBox::NoInsert);
    CvDlgLabel(this, QStringLiteral("&Category:"), category_, top + 3);
    top += kCvDlgStep;
    // Must run before the connections below: it creates browseClass_, and ok_, which OnNameChanged
    // uses. The top passed is 176: the margin of 10, two steps of 30, 76 for the description and
    // one more step.
    BuildLowerControls(top);
    connect(name_, &QLineEdit::textChanged, this, &CCompositeViewDlg::OnNameChanged);
    connect(browseClass_, &QPushButton::clicked, this, &CCompositeViewDlg::OnBrowseClass);
}

void CCompositeViewDlg::BuildLowerControls(int top)
{
    class_ = PlaceControl(new QLineEdit(this), kClassId,
                          QRect(kCvDlgFieldLeft, top, kCvDlgFieldWidth - 38, kCvDlgLine));
    // The text cannot be typed, so Commit gets either the opening class or the name of a class
    // picked in OnBrowseClass.
    class_->setReadOnly(true);
    CvDlgLabel(this, QStringLiteral("C&lass:"), class_, top + 3);
    browseClass_ = PlaceControl(new QPushButton(QStringLiteral("..."), this), kBrowseClassId,
                                QRect(kCvDlgWidth - kCvDlgMargin - 32, top, 32, kCvDlgLine));
    top += kCvDlgStep;
    // With top now 206 the list gets 360 - 206 - 20 - 24 = 110 pixels. It ends at 316, one margin
    // above the buttons at 326.
    const int listHeight = kCvDlgHeight - top - 2 * kCvDlgMargin - kCvDlgLine;
    bindings_ = PlaceControl(new QListWidget(this), kBindingsId,
                             QRect(kCvDlgFieldLeft, top, kCvDlgFieldWidth, listHeight));
    bindings_->setSelectionMode(QAbstractItemView::SingleSelection);
    CvDlgLabel(this, QStringLiteral("Class View\n&Bindings:"), bindings_, top + 3, 2 * kCvDlgLine);

    const int buttonTop = kCvDlgHeight - kCvDlgMargin - kCvDlgLine;
    const int cancelLeft = kCvDlgWidth - kCvDlgMargin - kCvDlgButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), 1,
                       QRect(cancelLeft - 8 - kCvDlgButtonWidth, buttonTop, kCvDlgButtonWidth, kCvDlgLine));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2,
                                QRect(cancelLeft, buttonTop, kCvDlgButtonWidth, kCvDlgLine));
    ok_->setDefault(true);
    ok_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, &CCompositeViewDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CCompositeViewDlg::reject);
}

void CCompositeViewDlg::ShowOpening()
{
    const CompositeViewFields& opening = rules_.Opening();
    name_->setText(ToQString(opening.name));
    library_->setText(ToQString(rules_.LibraryName()));
    description_->setPlainText(ToQString(opening.description));
    // A new view offers no categories; a typed one is still kept.
    if (Item() != nullptr) FillCategoryCombo(*category_, store_, opening.category.c_str());
    class_->setText(ToQString(opening.className));
    for (const std::wstring& view : rules_.BoundViews()) bindings_->addItem(ToQString(view));
}

void CCompositeViewDlg::ApplyFlags()
{
    setWindowTitle(ToQString(rules_.Caption()));
    name_->setEnabled(rules_.StructuralEnabled());
    browseClass_->setEnabled(rules_.StructuralEnabled());
    description_->setEnabled(rules_.DescriptiveEnabled());
    category_->setEnabled(rules_.DescriptiveEnabled());
    // Called directly because setting an empty name on an empty edit sends no textChanged, and OK
    // would keep its initial state.
    OnNameChanged();
}

// Disabled controls are read as well. They still hold their opening texts, which Commit compares
// with the view before it writes.
CompositeViewFields CCompositeViewDlg::ControlFields() const
{
    return {
        .name = ToWide(name_->text()),
        .description = ToWide(description_->toPlainText()),
        .category = ToWide(category_->currentText()),
        .className = ToWide(class_->text()),
    };
}

// Only the name is looked at here; a missing class is reported when OK is pressed.
void CCompositeViewDlg::OnNameChanged() { ok_->setEnabled(rules_.OkEnabled(ToWide(name_->text()))); }

void CCompositeViewDlg::OnBrowseClass()
{
    const std::optional<ItemHandle> chosen = dialogs_.ChooseItem(ChooseItemKind::Class, ToWide(class_->text()), this);
    if (!chosen) return;
    // The chooser returns a handle, not an item. If it no longer resolves to one, the old class
    // text stays.
    const CCSBase* item = store_.Resolve(*chosen).item;
    if (item != nullptr) class_->setText(ToQString(std::wstring(TextRef(item->GetName()).view())));
}

void CCompositeViewDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    // The callback shows a refused description or category while Commit goes on to return Written,
    // so the form still closes after that message. The other outcomes return without
    // QDialog::accept, which keeps the form open with the user's texts.
    switch (rules_.Commit(ControlFields(), [this] { ShowThreadRefusal(this); })) {
    case CompositeViewOutcome::Duplicate:
        ShowDuplicateName(kDuplicateViewName);
        return;
    case CompositeViewOutcome::NoClass:
        UserPromptRegistry::Current().Ask({kCompositeViewNeedsClass, {}, PromptIcon::Information, PromptButtons::Ok});
        return;
    case CompositeViewOutcome::Refused:
        ShowThreadRefusal(this);
        return;
    case CompositeViewOutcome::Written:
        QDialog::accept();
        return;
    }
}
