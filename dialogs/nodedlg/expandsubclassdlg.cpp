/*
 * Shows the classes below a root class as a tree whose levels are made on demand. MakeNode puts
 * the address of a class into its node; opening the node reads it back through ClassOf and adds a
 * child for each direct subclass, and accept reads it from the selected node. The nodes own no
 * classes, so the classes must stay alive while the dialog is open.
 */
#include "dialogs/nodedlg/expandsubclassdlg.h"

#include "classstore/csclass.h"
#include "classstore/csitemtype.h"
#include "shell/controlid.h"
#include "shell/itemtypeicons.h"
#include "shell/qstringwide.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// The designed geometry, in pixels: the tree on the left, OK and Cancel on
// the right.
constexpr int kSubclassMargin = 10;
constexpr int kSubclassTreeWidth = 260;
constexpr int kSubclassTreeHeight = 240;
constexpr int kSubclassLineHeight = 24;
constexpr int kSubclassButtonWidth = 80;
constexpr int kSubclassButtonLeft = kSubclassMargin * 2 + kSubclassTreeWidth;

constexpr int kSubclassClassRole = Qt::UserRole;
// Set once a node's subclasses are under it, so that opening it again adds none.
constexpr int kSubclassFilledRole = Qt::UserRole + 1;

} // namespace

CExpandSubclassDlg::CExpandSubclassDlg(CCSClass& ofClass, QWidget* parent) : QDialog(parent), rules_(ofClass)
{
    setWindowTitle(QStringLiteral("Choose Subclass"));
    setWindowIcon(ItemTypeIcon(ItemClass));
    BuildControls();
    QTreeWidgetItem* root = MakeNode(rules_.Root());
    tree_->addTopLevelItem(root);
    tree_->setCurrentItem(root);
    // Expanding needs the root in the tree and the signal connected by BuildControls; OnExpanded
    // then fills the first level.
    root->setExpanded(true);
}

void CExpandSubclassDlg::BuildControls()
{
    // 280 + 80 + 10 = 370 wide and 240 + 2 * 10 = 260 high.
    setFixedSize(kSubclassButtonLeft + kSubclassButtonWidth + kSubclassMargin,
                 kSubclassTreeHeight + 2 * kSubclassMargin);
    tree_ = new QTreeWidget(this);
    SetControlId(*tree_, kSubclassTreeId);
    tree_->setGeometry(kSubclassMargin, kSubclassMargin, kSubclassTreeWidth, kSubclassTreeHeight);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(tree_, &QTreeWidget::itemExpanded, this, &CExpandSubclassDlg::OnExpanded);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(*ok, kSubclassOkId);
    ok->setDefault(true);
    ok->setGeometry(kSubclassButtonLeft, kSubclassMargin, kSubclassButtonWidth, kSubclassLineHeight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetControlId(*cancel, kSubclassCancelId);
    cancel->setGeometry(kSubclassButtonLeft, kSubclassMargin + kSubclassLineHeight + 6, kSubclassButtonWidth,
                        kSubclassLineHeight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QTreeWidgetItem* CExpandSubclassDlg::MakeNode(CCSClass& shown)
{
    // Made without a parent: the caller must add it to the tree or to another node, which then
    // owns it.
    auto* node = new QTreeWidgetItem(QStringList(ToQString(shown.GetName())));
    node->setIcon(0, ItemTypeIcon(ItemClass));
    // Stored as an integer of pointer size; ClassOf must read it as the same type.
    node->setData(0, kSubclassClassRole, QVariant::fromValue(reinterpret_cast<quintptr>(&shown)));
    // Every node offers to open until it has been opened: whether a class
    // has subclasses is found out only then.
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

CCSClass* CExpandSubclassDlg::ClassOf(const QTreeWidgetItem& item)
{
    return reinterpret_cast<CCSClass*>(item.data(0, kSubclassClassRole).value<quintptr>());
}

void CExpandSubclassDlg::OnExpanded(QTreeWidgetItem* item)
{
    if (item == nullptr || item->data(0, kSubclassFilledRole).toBool()) return;
    // Marked before the subclasses are fetched, so a class that has none is not asked again
    // either.
    item->setData(0, kSubclassFilledRole, true);
    // From here on the indicator tells the truth: it disappears if no child is added below.
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    const CCSClass* shown = ClassOf(*item);
    if (shown == nullptr) return;
    for (CCSClass* subclass : ExpandSubclassDlgRules::SubclassesByName(*shown)) item->addChild(MakeNode(*subclass));
}

void CExpandSubclassDlg::accept()
{
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    // Set before the base call closes the dialog, for the caller to read after exec. OK with
    // nothing selected still closes as accepted, and Chosen is then null.
    chosen_ = selected.isEmpty() ? nullptr : ClassOf(*selected.front());
    QDialog::accept();
}
