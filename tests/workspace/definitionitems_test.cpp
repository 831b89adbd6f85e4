/*
 * Compares the table that leads from a class definition to its item with the store's own search by
 * name, which serves as the reference. Each case builds a fresh store, disturbs names, index or
 * definitions, and then makes the table, so the table has to cope with a store that no longer
 * matches its names.
 */
#include "app/workspace/librarytree/definitionitems.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omclass.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Adding 1000 gives the numbers used here four digits each, from Class1000 to Class1299, so the
// order of names is the order of numbers.
std::wstring ClassName(int number) { return L"Class" + std::to_wstring(1000 + number); }

// 300 classes defined in the root, every tenth extended by a definition of
// its own in a second library.
struct Classes {
    // A second NewClass with a name already there extends that item in the other library, so there
    // are 330 definitions for 300 items.
    Classes()
    {
        COMVXClassLibrary& second = store.AddLibrary();
        for (int number = 0; number < 300; ++number) {
            EXPECT_NE(store.NewClass(ClassName(number).c_str(), store.GetRootLibrary()), nullptr);
            if (number % 10 == 0) {
                EXPECT_NE(store.NewClass(ClassName(number).c_str(), &second), nullptr);
            }
        }
    }

    // The name has to be filed still, as the result is dereferenced unchecked. A case that renames
    // an item fetches it first.
    CCSClass& Item(int number) const { return *store.FindItem<CCSClass>(ClassName(number).c_str()); }
    // Found by place, since the root's definitions lie in the order they were made. Unlike Item,
    // this works after a definition was renamed.
    COMClass& RootDefinition(int number) const
    {
        return *store.GetRootLibrary()->Definitions<COMClass>()[static_cast<std::size_t>(number)];
    }
    COMVXClassLibrary& Second() const { return *store.GetLibraries()[1]; }

    CVXClassStore store;
};

// Every class definition of every library gets the item, and its handle,
// that a search of the index by the definition's name gives, whatever
// became of the definitions and the index since the items were made: the
// table answers the plain cases, and a search the others. An answer from
// the table gives the item's place in the index.
TEST(DefinitionItems, EveryDefinitionGetsTheItemItsNameFinds)
{
    struct Case {
        const char* what;
        std::function<void(Classes&)> change;
    };
    const Case cases[] = {
        {"as made", [](Classes&) {}},
        {"a definition named as another item, one as none, one in other capitals",
         [](Classes& c) {
             // Item 5 still holds this definition, but the name now finds item 7, and the name
             // decides. The next one finds nothing, so a null item and an empty handle are
             // expected.
             c.RootDefinition(5).Name.Assign(ClassName(7).c_str());
             c.RootDefinition(6).Name.Assign(L"Nowhere");
             c.RootDefinition(8).Name.Assign(L"CLASS1008");
         }},
        {"an item renamed, its definitions not",
         [](Classes& c) { EXPECT_TRUE(c.store.RenameItem(c.Item(12), L"Renamed")); }},
        {"two items filed under one name with their definitions, the first found",
         [](Classes& c) {
             CCSClass& second = c.Item(21);
             EXPECT_TRUE(c.store.RenameItemBeside(second, ClassName(20).c_str()));
             for (COMClass* definition : second.GetDefinitions()) definition->Name.Assign(ClassName(20).c_str());
         }},
        {"an item filed under another's name, its definitions not",
         [](Classes& c) { EXPECT_TRUE(c.store.RenameItemBeside(c.Item(31), ClassName(30).c_str())); }},
        {"a definition that no item stands over",
         [](Classes& c) { c.Second().Add<COMClass>().Name.Assign(ClassName(30).c_str()); }},
        {"an item over more definitions than the index has items",
         [](Classes& c) {
             // With the two it had, the item ends up over 702 definitions, against 300 items in
             // the index.
             for (int copy = 0; copy < 700; ++copy) {
                 COMClass& extension = c.Second().Add<COMClass>();
                 extension.Name.Assign(ClassName(40).c_str());
                 // Naming the definition does not tie it to the item; this call does. The case
                 // before leaves it out on purpose.
                 c.Item(40).AddDefinition(extension);
             }
         }},
        {"a definition that two items stand over",
         [](Classes& c) { c.Item(51).AddDefinition(c.RootDefinition(50)); }},
    };
    for (const Case& c : cases) {
        Classes classes;
        c.change(classes);
        const CVXClassStore& store = classes.store;
        // Made after the change, so the table sees the disturbed store.
        const DefinitionItems<CCSClass> items(store);
        for (const auto& library : store.GetLibraries()) {
            for (const auto& definition : library->Definitions<COMClass>()) {
                const CCSClass* expected = store.FindItem<CCSClass>(definition->Name.c_str());
                const DefinitionItems<CCSClass>::Found found = items.ItemOf(*definition);
                const std::wstring name(definition->Name.view());
                EXPECT_EQ(found.item, expected) << c.what << ": " << std::string(name.begin(), name.end());
                EXPECT_EQ(found.handle, expected != nullptr ? store.HandleOf(*expected) : ItemHandle{}) << c.what;
                // An unplaced answer passes in any case. A place, when given, must lead to the
                // expected item in the index.
                if (found.place != DefinitionItems<CCSClass>::kUnplaced) {
                    EXPECT_EQ(store.Index<CCSClass>()[found.place].item.get(), expected) << c.what;
                }
            }
        }
    }
}

} // namespace
