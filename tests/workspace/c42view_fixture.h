#pragma once

#include "app/recordinguidialogs.h"
#include "app/workspace/inheritance/inheritancenodeitem.h"
#include "app/workspace/inheritance/inheritanceview.h"
#include "classstore/csclass.h"
#include "classstore/loadfixture.h"
#include "search/inheritance/nodesizer.h"
#include "shell/icommandtarget.h"

#include <QGraphicsLineItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace c42view {

// Every node 2000 by 240 twips, whatever its text: 133 by 16 pixels at 96
// dots per inch.
class FixedNodeSizer final : public INodeSizer {
public:
    float NodeWidth(std::wstring_view) const override { return 2000; }
    float NodeHeight() const override { return 240; }
};

// Takes every command, enabled, and counts what ran.
class CountingMenuOwner final : public ICommandTarget {
public:
    bool Handles(Cmd) const override { return true; }
    void Update(Cmd, CommandState&) const override {}
    void Execute(Cmd id) override { executed.push_back(id); }

    std::vector<Cmd> executed;
};

// The node of the shown class; null when it is not drawn.
inline InheritanceNodeItem* NodeOf(CVXBXRInheritanceView& view, const QString& className)
{
    for (QGraphicsItem* item : view.Scene().items()) {
        InheritanceNodeItem* node = AsNodeItem(item);
        if (node != nullptr && node->Text() == className) return node;
    }
    return nullptr;
}

inline InheritanceNodeItem& ShownNodeOf(CVXBXRInheritanceView& view, const QString& className)
{
    InheritanceNodeItem* node = NodeOf(view, className);
    if (node == nullptr) throw std::runtime_error("the class is not drawn");
    return *node;
}

// The node's centre in viewport coordinates.
inline QPoint CentreOf(CVXBXRInheritanceView& view, const QString& className)
{
    return view.mapFromScene(ShownNodeOf(view, className).sceneBoundingRect().center());
}

// The names of the drawn classes, sorted.
inline std::vector<std::string> DrawnClassesOf(CVXBXRInheritanceView& view)
{
    std::vector<std::string> names;
    for (QGraphicsItem* item : view.Scene().items()) {
        if (const InheritanceNodeItem* node = AsNodeItem(item)) names.push_back(node->Text().toStdString());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The diagram drawn at 96 dots per inch, so that a pixel is 15 twips, over a
// hierarchy of tests/fixtures/compare/inheritance loaded into its own store,
// shown as the workspace pane shows it on opening.
class ViewFixture : public ::testing::Test {
protected:
    static constexpr int kDotsPerInch = 96;

    explicit ViewFixture(const std::string& fixtureSet = "basic", const char* rootFile = "Basic.vxcl")
        : set_("../compare/inheritance/" + fixtureSet)
    {
        store.SetModulePath(set_.ModulePath());
        EXPECT_EQ(store.LoadRootLibrary(set_.WideFile(rootFile)).GetRootResult(), S_OK);
        view.resize(800, 600);
        view.show();
        view.SetStore(&store);
        view.Rebuild();
    }

    CCSClass& Class(const wchar_t* name) const
    {
        CCSClass* cls = store.FindClass(name);
        if (cls == nullptr) throw std::runtime_error("no class of the name in the fixture");
        return *cls;
    }

    InheritanceNodeItem& ShownNode(const QString& className) { return ShownNodeOf(view, className); }
    QPoint Centre(const QString& className) { return CentreOf(view, className); }
    std::vector<std::string> DrawnClasses() { return DrawnClassesOf(view); }

    void DoubleClick(const QString& className)
    {
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(className));
    }

    std::vector<QLineF> Lines()
    {
        std::vector<QLineF> lines;
        for (QGraphicsItem* item : view.Scene().items()) {
            if (const auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item)) lines.push_back(line->line());
        }
        return lines;
    }

private:
    vxtest::StoreFixtureCopy set_;
    vxtest::LogTranscript log_;
    vxtest::RecordingErrorDisplay errors_;

protected:
    CVXClassStore store;
    vxtest::RecordingUiDialogs dialogs;
    CountingMenuOwner menuOwner;
    CVXBXRInheritanceView view{dialogs, menuOwner, std::make_unique<FixedNodeSizer>(), kDotsPerInch};
};

} // namespace c42view
