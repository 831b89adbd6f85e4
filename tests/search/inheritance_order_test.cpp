#include "inheritance_fixture.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using inheritance::Diagram;

namespace {

// The layout worked out the plain way on a copy of the levels as they stand
// before a layout: for each parent every record of the rest of the level is
// scanned, and each subtree is measured by a scan of the next level.
class ReferenceLayout {
public:
    struct Place {
        float left = 0;
        float top = 0;
        float subtreeHeight = 0;
    };

    explicit ReferenceLayout(const std::vector<std::vector<InheritanceRecord*>>& levels)
    {
        for (const auto& level : levels) {
            levels_.emplace_back(level.begin(), level.end());
            for (const InheritanceRecord* record : level) {
                places_[record] = {record->left, record->top, record->subtreeHeight};
            }
        }
        if (levels_.empty() || levels_[0].empty()) return;
        Order();
        Measure(*levels_[0][0], 0);
        PlaceColumns();
    }

    const std::vector<std::vector<const InheritanceRecord*>>& Levels() const { return levels_; }
    const Place& PlaceOf(const InheritanceRecord* record) const { return places_.at(record); }

private:
    void Order()
    {
        for (std::size_t level = 1; level < levels_.size(); ++level) {
            std::vector<const InheritanceRecord*>& members = levels_[level];
            std::size_t j = 0;
            for (const InheritanceRecord* parent : levels_[level - 1]) {
                for (std::size_t i = j; i < members.size(); ++i) {
                    if (members[i]->parent == parent) std::swap(members[i], members[j++]);
                }
            }
        }
    }

    float Measure(const InheritanceRecord& record, std::size_t level)
    {
        float height = 0;
        bool any = false;
        if (level + 1 < levels_.size()) {
            for (const InheritanceRecord* child : levels_[level + 1]) {
                if (child->parent != &record) continue;
                if (any) height += 40;
                height += Measure(*child, level + 1);
                any = true;
            }
        }
        return places_[&record].subtreeHeight = any ? height : record.height;
    }

    void PlaceColumns()
    {
        const InheritanceRecord* first = levels_[0][0];
        Place& firstPlace = places_[first];
        firstPlace.left = 20;
        firstPlace.top = 20 + (firstPlace.subtreeHeight - first->height) / 2;
        float column = 20 + first->width + 180;
        for (std::size_t level = 1; level < levels_.size(); ++level) {
            float top = 20;
            float widest = 0;
            for (std::size_t i = 0; i < levels_[level].size(); ++i) {
                const InheritanceRecord* record = levels_[level][i];
                if (record->parent != nullptr && (i == 0 || record->parent != levels_[level][i - 1]->parent)) {
                    const Place& parent = places_[record->parent];
                    top = parent.top - (parent.subtreeHeight - record->parent->height) / 2;
                }
                Place& place = places_[record];
                place.left = column;
                place.top = top + (place.subtreeHeight - record->height) / 2;
                top += place.subtreeHeight + 40;
                widest = std::max(widest, record->width);
            }
            column += widest + 180;
        }
    }

    std::vector<std::vector<const InheritanceRecord*>> levels_;
    std::map<const InheritanceRecord*, Place> places_;
};

// Basic.vxcl with classes C0, C1, ... under GenericClass, A, B, Both and each
// other, a few of them with a second superclass, drawn from a fixed seed.
class GeneratedTree : public Diagram {
public:
    explicit GeneratedTree(int classes) : Diagram("basic", "Basic.vxcl")
    {
        std::vector<std::wstring> names{L"GenericClass", L"A", L"B", L"Both"};
        for (int i = 0; i < classes; ++i) {
            const std::wstring name = L"C" + std::to_wstring(i);
            CCSClass* made = store.NewClass(name.c_str(), store.GetRootLibrary());
            if (made == nullptr) throw std::runtime_error("the class was not made");
            NameSuperclass(*made, names[Draw(names.size())]);
            if (i % 5 == 4) NameSuperclass(*made, names[Draw(names.size())]);
            names.push_back(name);
            generated.push_back(made);
        }
    }

    static void NameSuperclass(CCSClass& cls, const std::wstring& name)
    {
        if (cls.AddSuperClassName(name.c_str()) != EditResult::Written) throw std::runtime_error("not written");
    }

    std::size_t Draw(std::size_t below) { return static_cast<std::size_t>(random_() % below); }

    // Shows the classes, in an order drawn, without a layout.
    void ShowUnlaidOut(std::vector<CCSClass*> classes)
    {
        for (std::size_t i = classes.size(); i > 1; --i) std::swap(classes[i - 1], classes[Draw(i)]);
        for (const CCSClass* cls : classes) model.GetOrAddClassNode(*cls);
    }

    // Lays out and compares the levels and every record's place with the
    // reference worked out on the same levels.
    void ExpectLayoutAsReference()
    {
        const ReferenceLayout reference(model.GetLevels());
        model.LayoutDiagram();
        const auto& levels = model.GetLevels();
        ASSERT_EQ(levels.size(), reference.Levels().size());
        for (std::size_t level = 0; level < levels.size(); ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            ASSERT_EQ(NamesOf({levels[level].begin(), levels[level].end()}), NamesOf(reference.Levels()[level]));
            for (const InheritanceRecord* record : levels[level]) {
                SCOPED_TRACE(testing::Message() << "class " << std::wstring(record->ClassName()));
                const ReferenceLayout::Place& expected = reference.PlaceOf(record);
                EXPECT_EQ(record->left, expected.left);
                EXPECT_EQ(record->top, expected.top);
                EXPECT_EQ(record->subtreeHeight, expected.subtreeHeight);
            }
        }
    }

    std::vector<CCSClass*> generated;

private:
    static std::vector<std::wstring> NamesOf(const std::vector<const InheritanceRecord*>& level)
    {
        std::vector<std::wstring> names;
        for (const InheritanceRecord* record : level) names.push_back(std::wstring(record->ClassName()));
        return names;
    }

    std::mt19937 random_{53};
};

// Records shown under many parents on every level, in no order, laid out
// again after records are added among laid-out ones, after a collapse that
// empties levels and after expands that move records under other parents.
TEST(InheritanceOrder, LayoutOfAGeneratedTreeMatchesThePlainScan)
{
    GeneratedTree tree(160);
    const std::vector<CCSClass*>& classes = tree.generated;
    tree.ShowUnlaidOut({classes.begin(), classes.begin() + 60});
    tree.ExpectLayoutAsReference();
    tree.ShowUnlaidOut({classes.begin() + 60, classes.begin() + 110});
    tree.ExpectLayoutAsReference();
    tree.Select(L"A");
    tree.model.Collapse();
    tree.ShowUnlaidOut({classes.begin() + 30, classes.end()});
    tree.ExpectLayoutAsReference();
    for (const wchar_t* name : {L"B", L"A", L"GenericClass"}) {
        tree.Select(name);
        tree.model.Expand();
        tree.ExpectLayoutAsReference();
    }
    tree.ShowUnlaidOut({classes.begin(), classes.end()});
    tree.ExpectLayoutAsReference();
    EXPECT_EQ(tree.model.GetRecords().size(), 4u + classes.size());
    EXPECT_GT(tree.model.GetLevels().size(), 4u);
}

} // namespace
