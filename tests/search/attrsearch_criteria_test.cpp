/*
 * Checks which attributes pass the search criteria, that is, the text pattern on the ticked fields
 * and the data type with its own pattern. Each table row holds the criteria and the entries
 * expected in order. Run turns a row into a new search state, lets the caller's function start the
 * search, and returns the entries. One fixture searches a whole class library; the other starts
 * from two views, whose attributes offer different fields.
 */
#include "attrsearch_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using ::testing::ElementsAreArray;

// The ticked fields of a case.
struct AttrFields {
    // All fields start unticked, so a case names just the ones it needs.
    bool name = false;
    bool displayName = false;
    bool description = false;
    bool category = false;
    bool disciplines = false;
    bool route = false;
};

struct AttrCriteriaCase {
    const char* what;
    AttrFields fields;
    const wchar_t* pattern;
    // Applies to the text pattern and the type pattern alike.
    bool wholeWord;
    // AttributeTypeNotSet leaves the type test out, so the text alone decides.
    AttributeType dataType;
    // What this is matched against depends on the data type: the quantity type for Real, the class
    // or view for Object, the enumeration for Enumeration. For Integer it has no effect, as the
    // case with the pattern whatever shows.
    const wchar_t* typePattern;
    std::vector<std::wstring> entries;
};

// Fills the state with the case's criteria.
void AttrSetCriteria(AttributeSearchState& search, const AttrCriteriaCase& c)
{
    search.textCriteria.Set(c.pattern, c.wholeWord, false);
    search.textCriteria.name = c.fields.name;
    search.textCriteria.displayName = c.fields.displayName;
    search.textCriteria.description = c.fields.description;
    search.textCriteria.category = c.fields.category;
    search.textCriteria.disciplines = c.fields.disciplines;
    search.textCriteria.route = c.fields.route;
    search.typeCriteria.Set(c.typePattern, c.wholeWord, false);
    search.typeCriteria.dataType = c.dataType;
}

// Fields not named in the initializer keep their default of false.
AttrFields AttrName() { return {.name = true}; }
AttrFields AttrRoute() { return {.route = true}; }

class AttrSearchCriteria : public attrsearch::AttrSearchTest {
protected:
    AttrSearchCriteria(const char* set, const char* root) : AttrSearchTest(set, root) {}

    // Runs the case over the whole root library and answers "name | text" per entry.
    std::vector<std::wstring> Run(const AttrCriteriaCase& c, const std::function<void(AttributeSearchState&)>& start)
    {
        AttributeSearchState search;
        AttrSetCriteria(search, c);
        // The state is new for each case, but the list belongs to the fixture; without this, the
        // entries of earlier cases would be returned again.
        list.RemoveAll();
        // The function must search into the fixture's list, since the entries are read from there.
        start(search);
        return Entries();
    }
};

class AttrSearchClassCriteria : public AttrSearchCriteria {
protected:
    AttrSearchClassCriteria() : AttrSearchCriteria("classes", "Classes.vxcl") {}
};

TEST_F(AttrSearchClassCriteria, ClassAttributesMatchOnTheTickedFieldsAndType)
{
    // One ticked field that matches is enough: plate is not in the name Label but is in its
    // description. With no field ticked the text pattern is not tested at all, so the pattern
    // nothing lets both Integer attributes through. A role takes its category and disciplines from
    // its association, which is why Driver and Driven come up together. Options are found by name
    // too and are listed without a class in front. When text and type are both given, both must
    // match. Lower-case patterns find Label and Motor, so case does not count here.
    const AttrCriteriaCase cases[] = {
        {"name", AttrName(), L"label", false, AttributeTypeNotSet, L"", {L"Start::Label | Label"}},
        {"display name", {.displayName = true}, L"nameplate", false, AttributeTypeNotSet, L"",
         {L"Start::Label | Label"}},
        {"a role's display name", {.displayName = true}, L"driving", false, AttributeTypeNotSet, L"",
         {L"Start::Driver | Driver"}},
        {"description", {.description = true}, L"plate", false, AttributeTypeNotSet, L"", {L"Start::Label | Label"}},
        {"category", {.category = true}, L"general", false, AttributeTypeNotSet, L"", {L"Start::Label | Label"}},
        {"a role's category is its association's", {.category = true}, L"drive train", false, AttributeTypeNotSet, L"",
         {L"Start::Driver | Driver", L"Motor::Driven | Driven"}},
        {"disciplines", {.disciplines = true}, L"process", false, AttributeTypeNotSet, L"", {L"Pump::Flow | Flow"}},
        {"a role's disciplines are its association's", {.disciplines = true}, L"mech", false, AttributeTypeNotSet, L"",
         {L"Start::Driver | Driver", L"Motor::Driven | Driven"}},
        {"a later field", {.name = true, .description = true}, L"plate", false, AttributeTypeNotSet, L"",
         {L"Start::Label | Label"}},
        {"the route is no text of a class attribute", AttrRoute(), L"a", false, AttributeTypeNotSet, L"", {}},
        {"options match by name", AttrName(), L"round", false, AttributeTypeNotSet, L"", {L"Round | Round"}},
        {"no field ticked lets every attribute of the type through", {}, L"nothing", false, AttributeTypeInteger,
         L"whatever", {L"Motor::Speed | Speed", L"BigPump::Stages | Stages"}},
        {"Real with its quantity type as a whole word", {}, L"", true, AttributeTypeReal, L"m3/h",
         {L"Pump::Flow | Flow", L"Unit2::Volume Flow | Volume Flow"}},
        {"every Real with no type pattern", {}, L"", false, AttributeTypeReal, L"",
         {L"Motor::Power | Power", L"Pump::Flow | Flow", L"Unit2::Volume Flow | Volume Flow", L"Tank::Level | Level"}},
        {"Object by its class, roles included", {}, L"", false, AttributeTypeObject, L"motor",
         {L"Start::Motor | Motor", L"Start::Driver | Driver"}},
        {"Enumeration by its enumeration", {}, L"", false, AttributeTypeEnumeration, L"shape",
         {L"Tank::Shape | Shape"}},
        {"both tests must pass", AttrName(), L"flow", false, AttributeTypeReal, L"m3/h",
         {L"Pump::Flow | Flow", L"Unit2::Volume Flow | Volume Flow"}},
        {"a type pattern that names nothing", {}, L"", false, AttributeTypeEnumeration, L"colour", {}},
    };
    for (const AttrCriteriaCase& c : cases) {
        const auto entries = Run(c, [this](AttributeSearchState& search) {
            // A library start lists each attribute under its own class, so a row can expect hits
            // from several classes, such as Motor, Pump and Tank for Real.
            search.SearchLibrary(*store.GetRootLibrary(), store, list, notAll, 0);
        });
        // The row's label is added to the message, as the loop would otherwise not tell which case
        // failed.
        EXPECT_THAT(entries, ElementsAreArray(c.entries)) << c.what;
    }
}

class AttrSearchViewCriteria : public AttrSearchCriteria {
protected:
    AttrSearchViewCriteria() : AttrSearchCriteria("views", "Views.vxcl") {}
};

TEST_F(AttrSearchViewCriteria, ViewAttributesMatchOnTheTickedFieldsAndType)
{
    // The route is a text that can be searched in a composite view, where kind finds Kind,
    // although it is none for a class attribute. The disciplines case uses an empty pattern, which
    // would match any text, so finding nothing shows that views offer no such text. An Object in a
    // class view is matched by the view it shows: nozzle finds Outlet.
    const AttrCriteriaCase cases[] = {
        {"class view display name", {.displayName = true}, L"tag number", false, AttributeTypeNotSet, L"",
         {L"Datasheet::Tag | Tag"}},
        {"class view category", {.category = true}, L"general", false, AttributeTypeNotSet, L"",
         {L"Datasheet::Tag | Tag"}},
        {"composite view route", AttrRoute(), L"kind", false, AttributeTypeNotSet, L"", {L"Overview::Kind | Kind"}},
        {"views have no disciplines", {.disciplines = true}, L"", false, AttributeTypeNotSet, L"",
         {}},
        {"Real by quantity type", {}, L"", false, AttributeTypeReal, L"m3/h",
         {L"Datasheet::Size | Inlet.Size", L"Overview::Flow | Flow"}},
        {"class view Object by its view", {}, L"", false, AttributeTypeObject, L"nozzle",
         {L"Datasheet::Outlet | Outlet"}},
        {"composite Enumeration by its enumeration", {}, L"", false, AttributeTypeEnumeration, L"service",
         {L"Overview::Kind | Kind"}},
    };
    for (const AttrCriteriaCase& c : cases) {
        // Views are started from one by one, so that the library's class attributes stay out.
        const auto entries = Run(c, [this](AttributeSearchState& search) {
            // Both searches add to the same list, Datasheet first, so a row with hits in both
            // expects Datasheet::Size before Overview::Flow.
            search.SearchFromClassView(Named<CCSClassView>(L"Datasheet"), list, notAll);
            search.SearchFromCompositeView(Named<CCSCompositeView>(L"Overview"), list, notAll);
        });
        EXPECT_THAT(entries, ElementsAreArray(c.entries)) << c.what;
    }
}

} // namespace
