#pragma once

#include <QGraphicsScene>

#include <string>

class InheritanceModel;
class InheritanceNodeItem;

// The diagram as drawn: every record of the model as a node item and every
// link as a line, made anew from the model after each change. The selection
// of a node is the model's selection, kept by the record's key.
class InheritanceScene final : public QGraphicsScene {
    Q_OBJECT

public:
    // The model outlives the scene.
    explicit InheritanceScene(InheritanceModel& model, QObject* parent = nullptr);
    ~InheritanceScene() override;

    // Draws the model's records and links at the dots per inch, all at once,
    // and selects the model's selected record again.
    void Rebuild(int dotsPerInch);
    // Selects the node of the key in the scene and the model; empty: none.
    void SelectKey(const std::wstring& key);
    InheritanceNodeItem* NodeOfKey(const std::wstring& key) const;

private:
    void MirrorSelection();
    std::wstring NewlyChosenKey(const QList<QGraphicsItem*>& chosen) const;

    InheritanceModel& model_;
    // The items go and come back during a rebuild: the model keeps its selection.
    bool rebuilding_ = false;
};
