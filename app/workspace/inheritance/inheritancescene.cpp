/*
 * Keeps a drawn copy of the inheritance model and passes selection changes back to it. Rebuild
 * throws the items away and makes them again, while the user's clicks reach the model through
 * selectionChanged and MirrorSelection. The flag rebuilding_ mutes that path while the scene
 * itself changes the selection, since clearing or reselecting items would otherwise overwrite the
 * selection the model keeps.
 */
#include "app/workspace/inheritance/inheritancescene.h"

#include "app/workspace/inheritance/inheritancenodeitem.h"
#include "search/inheritance/inheritancemodel.h"
#include "search/inheritance/twips.h"

#include <QGraphicsLineItem>

namespace {

// Blank room right and below the diagram, in pixels.
constexpr double kSceneMarginPixels = 20;

QPointF LinkPoint(const DiagramPoint& point, int dotsPerInch)
{
    return {TwipsToPixels(point.x, dotsPerInch), TwipsToPixels(point.y, dotsPerInch)};
}

} // namespace

InheritanceScene::InheritanceScene(InheritanceModel& model, QObject* parent) : QGraphicsScene(parent), model_(model)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &InheritanceScene::MirrorSelection);
}

// The items go before the base class's destructor would take them, and with
// them their selection, which the model keeps.
InheritanceScene::~InheritanceScene()
{
    rebuilding_ = true;
    clear();
}

void InheritanceScene::Rebuild(int dotsPerInch)
{
    rebuilding_ = true;
    clear();
    const InheritanceRecord* selected = model_.GetSelectedNode();
    // Links go in before the nodes: items of equal depth stack in the order they were added, so
    // the boxes cover the line ends.
    for (const InheritanceLink& link : model_.GetLinks()) {
        addItem(new QGraphicsLineItem(QLineF(LinkPoint(link.start, dotsPerInch), LinkPoint(link.end, dotsPerInch))));
    }
    for (const InheritanceRecord* record : model_.GetRecords()) {
        auto* node = new InheritanceNodeItem(*record, dotsPerInch);
        addItem(node);
        if (record == selected) node->setSelected(true);
    }
    // The scene starts at the origin, wherever the leftmost item stands; only its right and bottom
    // follow what is drawn.
    const QRectF drawn = itemsBoundingRect();
    setSceneRect(0, 0, drawn.right() + kSceneMarginPixels, drawn.bottom() + kSceneMarginPixels);
    rebuilding_ = false;
}

// The signals of clearing and of selecting are both muted, and the model hears once at the end. A
// key with no node clears the model's selection too.
void InheritanceScene::SelectKey(const std::wstring& key)
{
    InheritanceNodeItem* node = NodeOfKey(key);
    rebuilding_ = true;
    clearSelection();
    if (node != nullptr) node->setSelected(true);
    rebuilding_ = false;
    model_.Select(node != nullptr ? key : std::wstring());
}

InheritanceNodeItem* InheritanceScene::NodeOfKey(const std::wstring& key) const
{
    for (QGraphicsItem* item : items()) {
        InheritanceNodeItem* node = AsNodeItem(item);
        if (node != nullptr && node->Key() == key) return node;
    }
    return nullptr;
}

void InheritanceScene::MirrorSelection()
{
    if (rebuilding_) return;
    const QList<QGraphicsItem*> chosen = selectedItems();
    if (chosen.size() > 1) {
        // A control click adds to the selection; the diagram selects one node.
        SelectKey(NewlyChosenKey(chosen));
        return;
    }
    const InheritanceNodeItem* node = chosen.isEmpty() ? nullptr : AsNodeItem(chosen.front());
    model_.Select(node != nullptr ? node->Key() : std::wstring());
}

// Relies on the model still holding the selection from before the click. With A selected and B
// control-clicked, chosen holds both in no set order; A is skipped and B's key returned.
std::wstring InheritanceScene::NewlyChosenKey(const QList<QGraphicsItem*>& chosen) const
{
    const InheritanceRecord* before = model_.GetSelectedNode();
    for (QGraphicsItem* item : chosen) {
        const InheritanceNodeItem* node = AsNodeItem(item);
        if (node != nullptr && (before == nullptr || node->Key() != before->Key())) return node->Key();
    }
    return before != nullptr ? before->Key() : std::wstring();
}
