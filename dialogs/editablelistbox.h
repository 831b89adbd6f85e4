#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// A list of texts edited in place: a title strip with New, Delete, Up and Down
// buttons above the list, and, when the browse button is enabled, a "..."
// button on the in-place editor that hands the choice to onBrowse. A new
// entry left empty when its editor closes goes again.
class EditableListBox : public QWidget {
    Q_OBJECT

public:
    // The buttons' object names, so that tests and snapshots find them.
    static constexpr char kNewButtonName[] = "listNew";
    static constexpr char kDeleteButtonName[] = "listDelete";
    static constexpr char kUpButtonName[] = "listUp";
    static constexpr char kDownButtonName[] = "listDown";
    static constexpr char kBrowseButtonName[] = "listBrowse";

    explicit EditableListBox(const QString& title, QWidget* parent = nullptr);

    void EnableBrowseButton(bool enable) { browseEnabled_ = enable; }
    bool HasBrowseButton() const { return browseEnabled_; }

    QStringList Texts() const;
    void SetTexts(const QStringList& texts);
    int Count() const;
    QString Text(int index) const;
    void SetText(int index, const QString& text);
    // Appends the text and returns its index.
    int AddText(const QString& text);
    void RemoveText(int index);
    // -1 when none is selected.
    int SelectedIndex() const;
    void Select(int index);
    // Opens the in-place editor on the entry.
    void EditAt(int index);
    // Closes an open in-place editor, keeping what was typed.
    void FinishEditing();

    // The buttons' steps, as a click runs them.
    void New();
    void DeleteSelected();
    void MoveSelectedUp();
    void MoveSelectedDown();
    // The editor's "..." button: the editor is closed with what was typed,
    // then onBrowse runs.
    void Browse();

    QListWidget& List() { return *list_; }

signals:
    // An entry was added, removed, moved or edited.
    void textsChanged();

protected:
    // New: appends an empty entry and edits it.
    virtual void createNewItem();
    // Starts the in-place editor on the entry.
    virtual void editItem(int index);
    // What the "..." button chooses; nothing by default.
    virtual void onBrowse() {}

    void changeEvent(QEvent* event) override;

private:
    class Delegate;
    friend class Delegate;

    QToolButton* AddToolButton(const QString& text, const QString& tip, const char* name);
    void MoveSelected(int step);
    void OnEditorClosed(QListWidgetItem* item);
    void UpdateButtons();

    QLabel* title_ = nullptr;
    QListWidget* list_ = nullptr;
    QToolButton* newButton_ = nullptr;
    QToolButton* deleteButton_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    bool browseEnabled_ = false;
};
