#pragma once

#include <QTreeWidgetItem>

// A row of the unit list: the offset and factor columns sort as numbers
// (the row keeps them beside their texts), the others without regard to case.
class QtDlgUomRow final : public QTreeWidgetItem {
public:
    static constexpr int kOffsetColumn = 3;
    static constexpr int kFactorColumn = 4;
    // The role under which the row keeps its record and its numbers.
    static constexpr int kRecordRole = Qt::UserRole;
    static constexpr int kNumberRole = Qt::UserRole + 1;

    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override;
};

// A row of the unit-set list: both columns sort without regard to case.
class QtDlgUnitSetRow final : public QTreeWidgetItem {
public:
    static constexpr int kPairRole = Qt::UserRole;

    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override;
};
