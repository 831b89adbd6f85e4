/*
 * Builds the form around one plain two-column list, which the constructor sets up completely and
 * Body hands to the base form. Only the title depends on the binding, and it is read from the
 * shown item on each call, so no copy of the name can become stale here.
 */
#include "forms/itemform/bindingform.h"

#include "classstore/csbase.h"
#include "globalinclude/textref.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

// Every row of the binding form's list is as high as its small images were.
class BindingFormRowHeight final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Keeps the width the base class works out and replaces only the height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(CClassViewBindingForm::kRowHeight);
        return size;
    }
};

} // namespace

CClassViewBindingForm::CClassViewBindingForm(const FormContext& context, QWidget* parent)
    : CItemForm(context, ItemLibrary, parent), plainList_(new QTreeWidget(this))
{
    plainList_->setObjectName(QStringLiteral("bindingList"));
    plainList_->setRootIsDecorated(false);
    plainList_->setUniformRowHeights(true);
    plainList_->setSelectionMode(QAbstractItemView::SingleSelection);
    plainList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not take ownership of a delegate; the parent passed here deletes it with the
    // list.
    plainList_->setItemDelegate(new BindingFormRowHeight(plainList_));
    plainList_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Source")});
    QHeaderView* header = plainList_->header();
    // A stretched last section would ignore the width set below.
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < 2; ++column) header->resizeSection(column, kColumnWidth);
}

std::wstring CClassViewBindingForm::Title() const
{
    // The shown item can be null, and the title is then empty.
    const CCSBase* binding = ShownItem<CCSBase>();
    return binding != nullptr ? std::wstring(TextRef(binding->GetName()).view()) : std::wstring();
}

void CClassViewBindingForm::OnHint(const UpdateHint&)
{
    plainList_->viewport()->update();
}

QWidget* CClassViewBindingForm::Body()
{
    return plainList_;
}
