#pragma once

#include "search/inheritance/inheritancerecord.h"

#include <QGraphicsRectItem>
#include <QString>

#include <string>

// One class of the diagram: a box in the colour of the libraries that hold
// the class, its name, and at the right a marker telling whether its
// subclasses are shown. Its position is the record's top-left corner.
class InheritanceNodeItem final : public QGraphicsRectItem {
public:
    enum { Type = UserType + 1 };

    // Sizes and position in pixels, from the record's twips at the dots per inch.
    InheritanceNodeItem(const InheritanceRecord& record, int dotsPerInch);

    int type() const override { return Type; }
    const std::wstring& Key() const { return key_; }
    NodeMarker Marker() const { return marker_; }
    const QString& Text() const { return text_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void PaintMarker(QPainter& painter) const;

    std::wstring key_;
    QString text_;
    NodeMarker marker_;
};

// The node item under the scene item, or null.
InheritanceNodeItem* AsNodeItem(QGraphicsItem* item);
