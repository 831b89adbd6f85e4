#include "workspace/c42view_fixture.h"

#include <string>
#include <vector>

namespace {

// GenericClass > A, B; A > A1, A2; B > Twice, Joint; A1 > Joint; Joint > Leaf.
class InheritanceLevelsTest : public c42view::ViewFixture {
protected:
    InheritanceLevelsTest() : ViewFixture("tree", "Tree.vxcl") {}

    void Click(const QString& className)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(className));
    }
};

// Each number draws exactly that many generations of subclasses below the
// collapsed selected class: one more would bring the next generation in.
TEST_F(InheritanceLevelsTest, ExpandNLevelsDrawsExactlyNGenerations)
{
    struct Case {
        int levels;
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases = {
        {1, {"A", "B", "GenericClass"}},
        {2, {"A", "A1", "A2", "B", "GenericClass", "Joint", "Twice"}},
        {3, {"A", "A1", "A2", "B", "GenericClass", "Joint", "Leaf", "Twice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        Click("GenericClass");
        view.ExecuteCommand(Cmd::Collapse);
        ASSERT_EQ(DrawnClasses(), std::vector<std::string>{"GenericClass"});
        dialogs.levels.push_back(c.levels);
        view.ExecuteCommand(Cmd::ExpandLevels);
        EXPECT_EQ(DrawnClasses(), c.drawn);
    }
}

} // namespace
