/*
 * Lays out the node dialog and keeps its widgets in step with a ClassViewNodeDlgRules value. A
 * change of the name or a click on the box goes into the rules at once, and the rules then decide
 * what is enabled. The class view text is read when OK is accepted, so the rules hold the whole
 * answer after a successful accept. The chooser returns an item handle, which the store resolves
 * to the name shown in the edit.
 */
#include "dialogs/nodedlg/classviewnodedlg.h"

#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "shell/qstringwide.h"
#include "shell/threadrefusal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The designed geometry, in pixels: the name on top, the class view in its
// group below, OK and Cancel on the right.
constexpr int kNodeMargin = 10;
constexpr int kNodeLineHeight = 24;
constexpr int kNodeFieldWidth = 260;
constexpr int kNodeButtonWidth = 80;
// The button column starts at 10 * 2 + 260 = 280, which makes the window 280 + 80 + 10 = 370 wide.
constexpr int kNodeButtonLeft = kNodeMargin * 2 + kNodeFieldWidth;
constexpr int kNodeWidth = kNodeButtonLeft + kNodeButtonWidth + kNodeMargin;
// The group starts at 10 + 2 * 24 + 8 = 66 and is 3 * 24 + 24 = 96 high, so the window height
// comes to 66 + 96 + 10 = 172.
constexpr int kNodeGroupTop = kNodeMargin + 2 * kNodeLineHeight + 8;
constexpr int kNodeGroupHeight = 3 * kNodeLineHeight + 24;
constexpr int kNodeHeight = kNodeGroupTop + kNodeGroupHeight + kNodeMargin;

} // namespace

CClassViewNodeDlg::CClassViewNodeDlg(const CVXClassStore& store, IUiDialogs& dialogs, QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(dialogs)
{
    setWindowTitle(QStringLiteral("Insert Node"));
    BuildControls();
    // No signal has fired yet, so the state that matches fresh rules, an empty name and an
    // unticked box, is set by hand.
    classView_->setEnabled(false);
    browse_->setEnabled(false);
    ok_->setEnabled(false);
    name_->setFocus();
}

void CClassViewNodeDlg::BuildControls()
{
    setFixedSize(kNodeWidth, kNodeHeight);
    PlaceControl(new QLabel(QStringLiteral("Node name:"), this), 0,
                 QRect(kNodeMargin, kNodeMargin, kNodeFieldWidth, kNodeLineHeight));
    name_ = PlaceControl(new QLineEdit(this), kNodeNameId,
                         QRect(kNodeMargin, kNodeMargin + kNodeLineHeight, kNodeFieldWidth, kNodeLineHeight));
    PlaceControl(new QGroupBox(QStringLiteral("As Class View"), this), 0,
                 QRect(kNodeMargin, kNodeGroupTop, kNodeFieldWidth, kNodeGroupHeight));
    const int inner = kNodeMargin * 2;
    const int innerWidth = kNodeFieldWidth - 2 * kNodeMargin;
    useExisting_ = PlaceControl(new QCheckBox(QStringLiteral("Use Existing Class View"), this),
                                kNodeUseExistingId, QRect(inner, kNodeGroupTop + 20, innerWidth, kNodeLineHeight));
    // 66 + 20 + 24 + 6 = 116, so the row ends at 140, inside the group's bottom edge at 162.
    const int viewTop = kNodeGroupTop + 20 + kNodeLineHeight + 6;
    // The edit gets 240 - 80 - 6 = 154 pixels and ends at 174; the button starts at 180, which
    // leaves the gap of 6.
    classView_ = PlaceControl(new QLineEdit(this), kNodeClassViewId,
                              QRect(inner, viewTop, innerWidth - kNodeButtonWidth - 6, kNodeLineHeight));
    browse_ = PlaceControl(new QPushButton(QStringLiteral("&Browse..."), this), kNodeBrowseId,
                           QRect(inner + innerWidth - kNodeButtonWidth, viewTop, kNodeButtonWidth,
                                     kNodeLineHeight));
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), kNodeOkId,
                       QRect(kNodeButtonLeft, kNodeMargin, kNodeButtonWidth, kNodeLineHeight));
    ok_->setDefault(true);
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), kNodeCancelId,
                                QRect(kNodeButtonLeft, kNodeMargin + kNodeLineHeight + 6, kNodeButtonWidth,
                                          kNodeLineHeight));
    connect(name_, &QLineEdit::textChanged, this, &CClassViewNodeDlg::OnNameChanged);
    // clicked comes from the user alone: the setChecked in OnUseExisting does not emit it, so the
    // handler does not call itself.
    connect(useExisting_, &QCheckBox::clicked, this, &CClassViewNodeDlg::OnUseExisting);
    connect(browse_, &QPushButton::clicked, this, &CClassViewNodeDlg::OnBrowse);
    // The call is virtual, so it lands in the override below with its checks.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CClassViewNodeDlg::OnNameChanged()
{
    rules_.nodeName = ToWide(name_->text());
    ok_->setEnabled(rules_.OkEnabled());
}

void CClassViewNodeDlg::OnUseExisting()
{
    rules_.ToggleUseExisting();
    // The click has already flipped the box; this sets it to what the rules say. The class view
    // text survives an untick and is there again on the next tick.
    useExisting_->setChecked(rules_.UseExisting());
    classView_->setEnabled(rules_.UseExisting());
    browse_->setEnabled(rules_.UseExisting());
}

void CClassViewNodeDlg::OnBrowse()
{
    const std::optional<ItemHandle> chosen =
        dialogs_.ChooseItem(ChooseItemKind::TopLevelClassView, ToWide(classView_->text()), this);
    if (!chosen) return;
    const CCSBase* view = store_.Resolve(*chosen).item;
    // A handle that resolves to no item leaves the text as it was.
    if (view != nullptr) classView_->setText(ToQString(view->GetName()));
}

void CClassViewNodeDlg::accept()
{
    // The enter key reaches accept while OK is disabled: an empty name stays.
    if (!ok_->isEnabled()) return;
    rules_.nodeName = ToWide(name_->text());
    rules_.classViewName = ToWide(classView_->text());
    // The test leaves its reason on the thread, where ShowThreadRefusal picks it up; the dialog
    // stays open with its texts.
    if (rules_.RefusesNodeName()) {
        ShowThreadRefusal(this);
        return;
    }
    QDialog::accept();
}
