#pragma once

#include "dialogs/custommetadata/custommetadatarules.h"
#include "globalinclude/stringpairmap.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Custom Properties": shows a copy of an item's name/value pairs and lets the
// user add, change and remove them. It knows nothing of items: the caller
// hands in the pairs and whether they may change, and takes them back after
// OK. A read-only one can only be looked at and cancelled.
class CCustomMetaData : public QDialog {
    Q_OBJECT

public:
    CCustomMetaData(const StringPairMap& pairs, bool readOnly, QWidget* parent = nullptr);

    // As given until OK; after OK the rows folded into sorted pairs.
    const StringPairMap& Pairs() const { return pairs_; }

    void accept() override;

private:
    void BuildControls();
    void FillList();
    void ApplyReadOnly();
    // The row the buttons act on; -1 with none.
    int MarkedRow() const;
    void OnRowChanged();
    void OnAdd();
    void OnUpdate();
    void OnRemove();

    StringPairMap pairs_;
    CustomMetaDataRules rules_;
    const bool readOnly_;
    QTreeWidget* list_ = nullptr;
    QLineEdit* property_ = nullptr;
    QLineEdit* value_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* ok_ = nullptr;
};
