/*
 * Builds one library in memory, saves it under a temporary folder and remembers the result by
 * attribute count for the rest of the process. FormsLibraryOfSize is the way in: a size already
 * written is answered from its map, and a new one goes to WriteFormsLibrary, which runs the Add
 * functions on a single root library, then places and saves the set. The builders share
 * AttributeName and TypeOf, so one index means the same name and type in the class, the class view
 * and the composite view; routes and mappings rest on that. One random generator runs through all
 * the steps, so their order decides which GUID each item gets.
 */
#include "bench/formslibrary.h"

#include "bench/libraryset.h"
#include "bench/seededrandom.h"
#include "bench/tempfolder.h"
#include "bench/unitsgenerator.h"
#include "objectmodel/omclass.h"
#include "objectmodel/omclassview.h"
#include "objectmodel/omclassviewbinding.h"
#include "objectmodel/omcompositeview.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace {

// Twice the number of plain types, so the pattern repeats every ten attributes: two each of
// string, integer, real and boolean, one date (index 4) and one object (index 9, in place of the
// second date).
constexpr std::int32_t kObjectEvery = 10;
// Kept below kObjectEvery: indexes 0 to 2 are string, integer and real, so the part class has no
// object attribute that would refer back to itself.
constexpr std::int32_t kPartAttributes = 3;
// The plain types the attributes take in turn.
constexpr AttributeType kPlainTypes[] = {AttributeTypeString, AttributeTypeInteger, AttributeTypeReal,
                                         AttributeTypeBoolean, AttributeTypeDate};
// Cast to a signed type so that the remainder in TypeOf is taken between two signed numbers.
constexpr std::int32_t kPlainTypeCount = static_cast<std::int32_t>(std::size(kPlainTypes));
// The quantity type of every real attribute, and the unit the class views show it in.
constexpr wchar_t kRealQuantityType[] = L"Mass";
constexpr wchar_t kRealUnit[] = L"kg";

// The index counts from zero, so the object attributes are 9, 19, 29 and so on, named "Attribute
// 0010", "Attribute 0020", "Attribute 0030".
bool IsObjectAttribute(std::int32_t index)
{
    return index % kObjectEvery == kObjectEvery - 1;
}

// The object test comes first because it overrides the cycle: index 9 would otherwise be a date (9
// % 5 = 4). Index 7 gives 7 % 5 = 2, a real.
AttributeType TypeOf(std::int32_t index)
{
    return IsObjectAttribute(index) ? AttributeTypeObject : kPlainTypes[index % kPlainTypeCount];
}

// The name is also the key that routes and mappings use, so the builders must take it from here.
// Names count from one: index 0 gives "Attribute 0001". Past four digits the number just grows
// wider, so names stay distinct.
std::wstring AttributeName(std::int32_t index)
{
    return vx::Format(L"Attribute %04d", index + 1);
}

// Fills the header every library needs.
void AddFormsHeader(COMVXClassLibrary& library)
{
    library.Major = 1;
    library.Minor = 0;
    COMRevision& revision = library.AddRevision();
    revision.Label = OwnedString(L"1");
    revision.Name = OwnedString(L"Generated");
    revision.Status = OwnedString(L"Open");
    revision.Description = OwnedString(L"Large items for the item forms");
}

// Draws one GUID for the class and then one for each attribute, so a different attribute count
// shifts the GUIDs of the items added after it.
COMClass& AddFormsClass(COMVXClassLibrary& library, SeededRandom& random, const wchar_t* name,
                        std::int32_t attributes)
{
    COMClass& item = library.AddClass();
    item.Name = OwnedString(name);
    item.PrimaryGUID = random.NewGuid();
    item.Description = OwnedString(vx::Format(L"%ls with %d attributes", name, attributes));
    for (std::int32_t a = 0; a < attributes; ++a) {
        COMAttribute& attribute = item.AddAttribute();
        attribute.Name = OwnedString(AttributeName(a));
        attribute.PrimaryGUID = random.NewGuid();
        attribute.Type = TypeOf(a);
        attribute.Multiplicity = OwnedString(L"1");
        attribute.DisplayName = OwnedString(vx::Format(L"Display %d", a + 1));
        // Seven categories, 0 to 6: the eighth attribute (a = 7) is back in "Category 0".
        attribute.CategoryName = OwnedString(vx::Format(L"Category %d", a % 7));
        if (attribute.Type == AttributeTypeReal) attribute.QuantityType = OwnedString(kRealQuantityType);
        if (attribute.Type == AttributeTypeObject) {
            // The combine makes every object attribute case-fixed and not clone-fixed.
            attribute.ClassName = OwnedString(kFormsPartClass);
            attribute.CaseFixed = TriStateTrue;
            attribute.CloneFixed = TriStateFalse;
        }
    }
    return item;
}

// Takes the same attribute count as the class it applies to, so that each view attribute has a
// class attribute of the same name and type.
COMClassView& AddFormsClassView(COMVXClassLibrary& library, SeededRandom& random, const wchar_t* name,
                                const wchar_t* applicationClass, std::int32_t attributes)
{
    COMClassView& view = library.AddClassView();
    view.Name = OwnedString(name);
    view.PrimaryGUID = random.NewGuid();
    view.ApplicationClasses.Add(applicationClass);
    for (std::int32_t a = 0; a < attributes; ++a) {
        COMClassViewAttribute& attribute = view.AddAttribute();
        attribute.Name = OwnedString(AttributeName(a));
        attribute.PrimaryGUID = random.NewGuid();
        attribute.Type = TypeOf(a);
        attribute.Multiplicity = OwnedString(L"1");
        // An object attribute here names another class view, where the class and the composite
        // view name the class itself.
        if (attribute.Type == AttributeTypeObject) attribute.ClassViewName = OwnedString(kFormsPartView);
        if (attribute.Type == AttributeTypeReal) {
            attribute.QuantityType = OwnedString(kRealQuantityType);
            attribute.Units = OwnedString(kRealUnit);
        }
    }
    return view;
}

// The count must not exceed that of the forms class, or the last routes would name attributes the
// class does not have.
void AddFormsCompositeView(COMVXClassLibrary& library, SeededRandom& random, std::int32_t attributes)
{
    COMCompositeView& view = library.AddCompositeView();
    view.Name = OwnedString(kFormsCompositeView);
    view.PrimaryGUID = random.NewGuid();
    view.ClassName = OwnedString(kFormsClass);
    for (std::int32_t a = 0; a < attributes; ++a) {
        COMCompositeViewAttribute& attribute = view.AddAttribute();
        attribute.Name = OwnedString(AttributeName(a));
        attribute.PrimaryGUID = random.NewGuid();
        attribute.Type = TypeOf(a);
        attribute.Multiplicity = OwnedString(L"1");
        attribute.Route = OwnedString(AttributeName(a));
        if (attribute.Type == AttributeTypeObject) attribute.ClassName = OwnedString(kFormsPartClass);
        if (attribute.Type == AttributeTypeReal) attribute.QuantityType = OwnedString(kRealQuantityType);
    }
}

// Relies on both views having been built with at least this many attributes, as each mapping names
// one in each of them.
void AddFormsBinding(COMVXClassLibrary& library, SeededRandom& random, std::int32_t attributes)
{
    COMClassViewBinding& binding = library.AddClassViewBinding();
    binding.Name = OwnedString(vx::Format(L"%ls::%ls", kFormsClassView, kFormsCompositeView));
    binding.PrimaryGUID = random.NewGuid();
    binding.ClassViewName = OwnedString(kFormsClassView);
    binding.CompositeName = OwnedString(kFormsCompositeView);
    binding.Read = true;
    binding.Write = true;
    for (std::int32_t a = 0; a < attributes; ++a) {
        // Object attributes get no mapping: with 10 attributes the binding holds nine, leaving out
        // "Attribute 0010".
        if (IsObjectAttribute(a)) continue;
        const std::wstring name = AttributeName(a);
        binding.Mappings.push_back(std::make_unique<COMClassViewMapping>(name.c_str(), name.c_str()));
    }
}

bool WriteFormsLibrary(std::int32_t attributes, const std::string& folder, GeneratedFiles& files)
{
    // The size is part of the seed, so a size gets the same GUIDs in every run.
    SeededRandom random(1, static_cast<std::uint64_t>(attributes));
    LibrarySet set;
    COMVXClassLibrary& root = set.AddLibrary(L"Forms", L"Forms.vxcl");
    AddFormsHeader(root);
    UnitsGenerator::Fill(root, random);
    AddFormsClass(root, random, kFormsPartClass, kPartAttributes);
    AddFormsClass(root, random, kFormsClass, attributes);
    AddFormsClassView(root, random, kFormsPartView, kFormsPartClass, kPartAttributes);
    AddFormsClassView(root, random, kFormsClassView, kFormsClass, attributes);
    AddFormsCompositeView(root, random, attributes);
    AddFormsBinding(root, random, attributes);
    // Placed before the save, since the folder is where the files go; the root's path is read back
    // further down.
    set.PlaceIn(folder);
    OMLibraryFileWriter writer;
    if (Failed(set.Save(writer))) return false;
    files.folder = folder;
    files.rootPath = std::wstring(set.Root().GetPath().view());
    files.libraries = set.Libraries().size();
    // The file name repeats the one given to AddLibrary above; change both together.
    files.bytes = static_cast<std::int64_t>(std::filesystem::file_size(folder + "/Forms.vxcl"));
    return true;
}

} // namespace

// The returned pointer stays good while other sizes are added, because a std::map does not move
// its elements. Only successful writes are stored, so a size that failed is tried again on the
// next call.
const GeneratedFiles* FormsLibraryOfSize(std::int32_t attributes)
{
    static TempFolder parent;
    static std::map<std::int32_t, GeneratedFiles> written;
    if (const auto found = written.find(attributes); found != written.end()) return &found->second;
    if (parent.Path().empty()) return nullptr;
    const std::string folder = parent.Path() + "/forms" + std::to_string(attributes);
    std::error_code failed;
    // A folder left by an earlier failed try is no error here, so the retry can go on.
    std::filesystem::create_directory(folder, failed);
    GeneratedFiles files;
    if (failed || !WriteFormsLibrary(attributes, folder, files)) return nullptr;
    return &written.emplace(attributes, std::move(files)).first->second;
}
