#pragma once

#include <QWidget>

#include <cstddef>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

// The list of the class stores a new library includes. Its items are only
// ever chosen from the available class stores, never typed: New adds one,
// editing an item (double click or F2) or "..." replaces one, Delete removes
// the selected one. A name is never listed twice, compared without regard to
// case.
class CEditClassStores : public QWidget {
    Q_OBJECT

public:
    explicit CEditClassStores(QWidget* parent = nullptr);

    // The class stores the choosers offer.
    void SetAvailable(std::vector<std::wstring> names) { available_ = std::move(names); }
    const std::vector<std::wstring>& Available() const { return available_; }
    // The items' texts in their order.
    std::vector<std::wstring> Items() const;
    // Appends the item and selects it.
    void AddItem(const std::wstring& name);

    void OnNewItem();
    void OnEditItem(QListWidgetItem* item);
    void OnBrowseItem();
    void OnDeleteItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The chooser over the candidates for the list apart from the item at
    // keep: the chosen name, or empty when nothing was chosen (the notice
    // tells the user when there was nothing to choose).
    std::wstring ChooseClassStore(std::size_t keep, const std::wstring& initial);

    std::vector<std::wstring> available_;
    QListWidget* list_ = nullptr;
};
