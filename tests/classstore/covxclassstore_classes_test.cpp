/*
 * Checks how classes are listed, found and created through the store's automation wrapper, each
 * result compared with what the store itself holds. The first test builds a bare store by hand;
 * the others call Open first and work on the loaded project. Creation is followed through to the
 * library that receives the class, its modified mark and, for the root, the saved text.
 */
#include "classstore/classstorewrapperfixture.h"
#include "classstore/allitemkinds.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The class store's members that hand out classes through IBXRClass.
namespace {

namespace com = vx::com;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::ResultName;
using vxtest::ResultObject;

TEST(ClassStoreClasses, ClassesAreListedInNameOrderWithoutRegardToCase)
{
    CVXClassStore store;
    // The names go in out of order, so position 1 answering A shows that listing follows the names
    // and not the order of creation.
    for (const wchar_t* name : {L"b", L"A", L"c"}) ASSERT_NE(store.NewClass(name, nullptr), nullptr);
    const auto classStore = vxtest::WrapStore(store);
    EXPECT_EQ(GetProperty(*classStore, L"ClassCount").result.i4(), 3);
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"Class", 1)), L"A");
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"Class", 2)), L"b");
    EXPECT_EQ(ResultName(GetProperty(*classStore, L"Class", 3)), L"c");
    EXPECT_EQ(GetProperty(*classStore, L"Class", 4).hr, E_INVALIDARG);
}

using ClassStoreClassHandOut = vxtest::ClassStoreWrapperTest;

TEST_F(ClassStoreClassHandOut, FindingAndListingGiveTheClassesOwnObject)
{
    Open();
    const DispatchReply found = CallMethod(*classStore, L"FindClass", L"pump");
    ASSERT_EQ(found.hr, S_OK) << found.errorText;
    EXPECT_EQ(ResultName(found), L"Pump");
    const DispatchReply again = CallMethod(*classStore, L"FindClass", L"PUMP");
    EXPECT_EQ(ResultObject(again), ResultObject(found));
    const auto& classes = store.Index<CCSClass>();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const DispatchReply listed = GetProperty(*classStore, L"Class", static_cast<int>(i + 1));
        ASSERT_EQ(listed.hr, S_OK) << listed.errorText;
        EXPECT_EQ(ResultName(listed), std::wstring(classes[i].item->GetName()));
        // Listing and finding must share one wrapper per class. Positions count from 1 while the
        // index counts from 0, hence the i + 1 above.
        if (classes[i].item.get() == store.FindClass(L"Pump")) {
            EXPECT_EQ(ResultObject(listed), ResultObject(found));
        }
    }
}

TEST_F(ClassStoreClassHandOut, ANewClassGoesToTheRootAndIntoItsFile)
{
    Open();
    const DispatchReply made = CallMethod(*classStore, L"CreateClass", L"Valve");
    ASSERT_EQ(made.hr, S_OK) << made.errorText;
    EXPECT_EQ(ResultName(made), L"Valve");
    EXPECT_EQ(ResultObject(CallMethod(*classStore, L"FindClass", L"valve")), ResultObject(made));
    EXPECT_TRUE(Root().IsModified());
    std::string saved = SavedBytes(Root());
    std::erase(saved, '\r');
    EXPECT_NE(saved.find("  <Class Name=\"Valve\" PrimaryGUID=\"{"), std::string::npos) << saved;
}

TEST_F(ClassStoreClassHandOut, ANewClassGoesToTheNamedLibrary)
{
    Open();
    const DispatchReply made = CallMethod(*classStore, L"CreateClass", L"Valve", L"PIPING");
    ASSERT_EQ(made.hr, S_OK) << made.errorText;
    EXPECT_EQ(ResultName(made), L"Valve");
    // PIPING is matched against the library's name without regard to case, while the Library
    // helper is given the file name.
    EXPECT_EQ(store.FindClass(L"Valve")->GetPrimaryDefinition()->Library, Library(L"Piping.vxci"));
    // With a library named, the root must stay unmarked.
    EXPECT_FALSE(Root().IsModified());
}

} // namespace
