/*
 * Implements a list whose entries are edited in place, with buttons to add, delete and move them.
 * Each edit, whether started by a double click, F2 or New, goes through EditAt, which opens the
 * delegate's editor. The delegate remembers the open editor and its entry; when the editor closes,
 * the box takes that entry back and removes it if it is blank. Changes to the list are announced
 * by textsChanged, and UpdateButtons keeps the buttons in step with the selection and the row
 * count.
 */
#include "dialogs/editablelistbox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

// The in-place editor: a line edit, with the "..." button beside it when the
// box has one. It remembers the entry it edits so that the box can drop an
// entry left empty.
class EditableListBox::Delegate final : public QStyledItemDelegate {
public:
    explicit Delegate(EditableListBox& box) : QStyledItemDelegate(&box), box_(box) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* frame = new QWidget(parent);
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* line = new QLineEdit(frame);
        row->addWidget(line);
        // The view gives focus to the frame, which is the editor it knows; the proxy passes it on
        // to the line edit so that typing works at once.
        frame->setFocusProxy(line);
        if (box_.HasBrowseButton()) {
            auto* browse = new QToolButton(frame);
            browse->setText(QStringLiteral("..."));
            browse->setObjectName(QString::fromLatin1(kBrowseButtonName));
            // Without focus of its own, the button leaves the keyboard in the line edit when it is
            // clicked.
            browse->setFocusPolicy(Qt::NoFocus);
            row->addWidget(browse);
            connect(browse, &QToolButton::clicked, &box_, &EditableListBox::Browse);
        }
        editor_ = frame;
        edited_ = index;
        return frame;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        LineOf(editor)->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // A list widget item keeps one text for the edit and display roles, so text() returns this
        // value afterwards.
        model->setData(index, LineOf(editor)->text(), Qt::EditRole);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

    // Keeps what was typed and closes the editor; false when none is open.
    bool CommitAndClose()
    {
        if (editor_ == nullptr) return false;
        // Closing runs TakeEdited, which clears editor_, so the pointer is held locally. The
        // commit must come first, since closing alone would lose the typed text.
        QWidget* editor = editor_;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }

    // Hands over the edited entry and forgets it together with the editor, so one edit is dealt
    // with only once; a second call returns an invalid index.
    QPersistentModelIndex TakeEdited()
    {
        editor_ = nullptr;
        return std::exchange(edited_, QPersistentModelIndex());
    }

private:
    static QLineEdit* LineOf(QWidget* editor) { return editor->findChild<QLineEdit*>(); }

    EditableListBox& box_;
    // Both are mutable because createEditor is const. The pointer turns null when the view
    // destroys the editor, and the persistent index follows its entry when other rows come or go.
    mutable QPointer<QWidget> editor_;
    mutable QPersistentModelIndex edited_;
};

namespace {

// Catches F2 on the list, so that a key starts the same edit as a double click.
class EditableListKeys final : public QObject {
public:
    EditableListKeys(QObject* parent, std::function<void()> edit) : QObject(parent), edit_(std::move(edit)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type is tested first because the cast to a key event is valid only for key events.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F2) {
            return QObject::eventFilter(watched, event);
        }
        edit_();
        // Reporting the key as handled keeps the list from acting on it as well.
        return true;
    }

private:
    std::function<void()> edit_;
};

} // namespace

EditableListBox::EditableListBox(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* strip = new QHBoxLayout;
    strip->setSpacing(1);
    title_ = new QLabel(title, this);
    strip->addWidget(title_, 1);
    newButton_ = AddToolButton(QStringLiteral("+"), QStringLiteral("New"), kNewButtonName);
    deleteButton_ = AddToolButton(QStringLiteral("\u00d7"), QStringLiteral("Delete"), kDeleteButtonName);
    upButton_ = AddToolButton(QStringLiteral("\u2191"), QStringLiteral("Up"), kUpButtonName);
    downButton_ = AddToolButton(QStringLiteral("\u2193"), QStringLiteral("Down"), kDownButtonName);
    for (QToolButton* button : {newButton_, deleteButton_, upButton_, downButton_}) strip->addWidget(button);
    column->addLayout(strip);

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view starts no edit by itself; double click and F2 call editItem instead, so an override
    // of it covers both.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    title_->setBuddy(list_);
    column->addWidget(list_, 1);
    auto* delegate = new Delegate(*this);
    list_->setItemDelegate(delegate);
    list_->installEventFilter(new EditableListKeys(this, [this] {
        if (SelectedIndex() >= 0) editItem(SelectedIndex());
    }));

    connect(newButton_, &QToolButton::clicked, this, &EditableListBox::New);
    connect(deleteButton_, &QToolButton::clicked, this, &EditableListBox::DeleteSelected);
    connect(upButton_, &QToolButton::clicked, this, &EditableListBox::MoveSelectedUp);
    connect(downButton_, &QToolButton::clicked, this, &EditableListBox::MoveSelectedDown);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { editItem(list_->row(item)); });
    connect(list_, &QListWidget::currentRowChanged, this, &EditableListBox::UpdateButtons);
    // Connected after setItemDelegate, so the view's own handler has run before the box may delete
    // the entry. The index is invalid if the entry was removed during the edit, and then nothing
    // is left to do.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this, delegate] {
        const QPersistentModelIndex edited = delegate->TakeEdited();
        if (edited.isValid()) OnEditorClosed(list_->item(edited.row()));
    });
    UpdateButtons();
}

QToolButton* EditableListBox::AddToolButton(const QString& text, const QString& tip, const char* name)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(tip);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    return button;
}

QStringList EditableListBox::Texts() const
{
    QStringList texts;
    for (int i = 0; i < list_->count(); ++i) texts.append(list_->item(i)->text());
    return texts;
}

void EditableListBox::SetTexts(const QStringList& texts)
{
    list_->clear();
    // Going through AddText makes each entry editable and emits textsChanged once per text.
    for (const QString& text : texts) AddText(text);
}

int EditableListBox::Count() const { return list_->count(); }

QString EditableListBox::Text(int index) const
{
    const QListWidgetItem* item = list_->item(index);
    return item != nullptr ? item->text() : QString();
}

void EditableListBox::SetText(int index, const QString& text)
{
    QListWidgetItem* item = list_->item(index);
    // An index out of range gives a null item and is ignored; an unchanged text emits no signal.
    if (item == nullptr || item->text() == text) return;
    item->setText(text);
    emit textsChanged();
}

int EditableListBox::AddText(const QString& text)
{
    // Constructing the item with the list as parent appends it, and the list then owns it.
    auto* item = new QListWidgetItem(text, list_);
    // Items are not editable by default, and without this flag the editor would not open.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    UpdateButtons();
    emit textsChanged();
    return list_->count() - 1;
}

void EditableListBox::RemoveText(int index)
{
    if (index < 0 || index >= list_->count()) return;
    // takeItem gives up the list's ownership, so the item has to be deleted here.
    delete list_->takeItem(index);
    UpdateButtons();
    emit textsChanged();
}

int EditableListBox::SelectedIndex() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void EditableListBox::Select(int index)
{
    list_->setCurrentRow(index);
    // The list signals only a change of current row, so the buttons are refreshed here for the
    // case that the row was already current.
    UpdateButtons();
}

void EditableListBox::EditAt(int index)
{
    QListWidgetItem* item = list_->item(index);
    if (item == nullptr) return;
    Select(index);
    list_->editItem(item);
}

void EditableListBox::New() { createNewItem(); }

void EditableListBox::DeleteSelected() { RemoveText(SelectedIndex()); }

void EditableListBox::MoveSelectedUp() { MoveSelected(-1); }

void EditableListBox::MoveSelectedDown() { MoveSelected(1); }

// The cast relies on the delegate set in the constructor still being the list's delegate.
void EditableListBox::FinishEditing() { static_cast<Delegate*>(list_->itemDelegate())->CommitAndClose(); }

void EditableListBox::Browse()
{
    FinishEditing();
    onBrowse();
}

void EditableListBox::createNewItem() { EditAt(AddText(QString())); }

void EditableListBox::editItem(int index) { EditAt(index); }

void EditableListBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) UpdateButtons();
}

void EditableListBox::MoveSelected(int step)
{
    const int from = SelectedIndex();
    const int to = from + step;
    // from needs its own test: with nothing selected it is -1, and a step down gives 0, which
    // would pass as a target.
    if (from < 0 || to < 0 || to >= list_->count()) return;
    QListWidgetItem* item = list_->takeItem(from);
    list_->insertItem(to, item);
    // Taking the item out dropped its selection, so it is selected again; repeated clicks then
    // keep moving the same entry.
    Select(to);
    emit textsChanged();
}

void EditableListBox::OnEditorClosed(QListWidgetItem* item)
{
    if (item == nullptr) return;
    // Blanks alone count as empty, and this holds for an old entry whose text was cleared as well
    // as for a new one.
    if (item->text().trimmed().isEmpty()) {
        RemoveText(list_->row(item));
        return;
    }
    emit textsChanged();
}

void EditableListBox::UpdateButtons()
{
    const int selected = SelectedIndex();
    deleteButton_->setEnabled(selected >= 0);
    upButton_->setEnabled(selected > 0);
    // With three entries, row 1 can go down since 2 < 3, but row 2 cannot. The first test is
    // needed because -1 + 1 = 0 would pass the second.
    downButton_->setEnabled(selected >= 0 && selected + 1 < list_->count());
}
