#pragma once

#include "globalinclude/kindlist.h"
#include "globalinclude/ownedstring.h"
#include "globalinclude/processobjectid.h"
#include "objectmodel/ilibraryfilewriter.h"
#include "objectmodel/ilibraryowner.h"
#include "objectmodel/omassociation.h"
#include "objectmodel/omclass.h"
#include "objectmodel/omclassview.h"
#include "objectmodel/omclassviewbinding.h"
#include "objectmodel/omcompositeview.h"
#include "objectmodel/omenumeration.h"
#include "objectmodel/ominclude.h"
#include "objectmodel/omquantitytype.h"
#include "objectmodel/omrevision.h"
#include "objectmodel/omunitset.h"
#include "platform/fileidentity.h"
#include "platform/hresult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class IIncludeLoader;
class VXComException;

// Logged as a Warning with the library's Name and path by every change of a
// library whose file is read-only; the library is still marked modified.
inline constexpr wchar_t ReadOnlyLibraryWarning[] =
    L"Warning a change has been made to the read-only library \"%ls\"\n"
    L"  The file %ls must be made writeable before you can save your changes\n";

// One library file in memory: a root library (.vxcl), an include (.vxci), a
// compiled class store read as an include (.vxcs), a legacy library before its
// upgrade, or the library of UOM definitions. It owns its definitions, one list
// per kind, each in the order the definitions were added.
class COMVXClassLibrary {
public:
    explicit COMVXClassLibrary(ILibraryOwner* classStore = nullptr) : ClassStore(classStore) {}
    COMVXClassLibrary(const COMVXClassLibrary&) = delete;
    COMVXClassLibrary& operator=(const COMVXClassLibrary&) = delete;
    ~COMVXClassLibrary() = default;

    // Reads the library or class store file at the path into this library,
    // which must be empty: the path is set as SetPath sets it, and each include
    // met is handed to the loader at the end of its element (none: the include
    // is only recorded). A file that fails to read, or whose root element is no
    // library's, leaves what was read so far and marks the library as not
    // loaded completely, so it is never saved over its file.
    [[nodiscard]] HRESULT Load(std::wstring_view path, IIncludeLoader* includeLoader = nullptr);

    // Stores the path and its last component (after the last '\' or '/'), and
    // makes the library compiled exactly when the path is longer than five
    // characters and ends with ".vxcs" without regard to case. A new path
    // forgets the file the library last read or wrote.
    void SetPath(std::wstring_view path);
    const OwnedString& GetPath() const { return Path; }
    const OwnedString& GetFileName() const { return FileName; }
    // The path before its last separator; "" for a bare file name and for a file
    // name preceded only by one separator.
    std::wstring GetFolder() const;

    // A file exists at the path and its owner may not write it.
    bool IsFileReadOnly() const;
    // Someone else wrote the file since this library last read or wrote it: a
    // save would drop their change. A library that has not read or written its
    // file yet, and one whose file has gone, have nothing there to lose.
    bool IsFileChangedOnDisk() const;
    // Whether the library may not be edited whatever its file allows: the
    // root's first revision is "Closed", the library is compiled, or it did not
    // load completely.
    bool IsLocked() const;
    // Whether the library may not be edited: it is locked or its file is
    // read-only.
    bool IsReadOnly() const;
    // The first library of its class store.
    bool IsRoot() const;
    // Gives the owner read and write permission on the file, keeping the other
    // bits; 0 on success, -1 on failure.
    int MakeWritable();

    bool IsModified() const { return Modified; }
    // Stores the flag and tells the store's host, if any.
    void SetModified(bool flag);
    // A definition of the library changed (flag set) or was saved: warns on every
    // change of a read-only file, and passes the flag on when it differs.
    void SetModifiedByDefinition(bool flag);
    // Logs ReadOnlyLibraryWarning for this library.
    void LogReadOnlyWarning() const;

    // A library whose load failed part-way holds only part of its file: it is
    // read-only from then on and never saved over the good file.
    void MarkLoadFailed();
    bool IsLoadFailed() const { return LoadFailed; }

    // Writes the library to its file through the writer. A compiled library is
    // never written (S_OK). A library without a path, one that did not load
    // completely and a read-only file are refused with E_FAIL before the writer
    // runs; a failure of the writer is returned as it gave it. The modified flag
    // is left to the caller, which clears it once every library was saved.
    [[nodiscard]] HRESULT Save(ILibraryFileWriter& writer);

    // Deletes every definition, revision and include. The path, names, format,
    // version, header texts and flags stay.
    void Clear();

    // The first quantity type whose Name equals the name without regard to case;
    // a null name only finds one whose Name is null.
    COMQuantityType* FindQuantityType(const wchar_t* name) const;

    // The library's list of a top-level kind of definition (kDefinitionLists).
    template <class Definition>
    std::vector<std::unique_ptr<Definition>>& Definitions();
    template <class Definition>
    const std::vector<std::unique_ptr<Definition>>& Definitions() const;

    // New entries and definitions of this library, appended to their lists. An
    // include is made without its library link, as the reader leaves it; the
    // class store sets it when it adds an include itself.
    COMRevision& AddRevision();
    COMInclude& AddInclude();
    template <class Definition>
    Definition& Add();
    COMQuantityType& AddQuantityType();
    COMUnitSet& AddUnitSet();
    COMClass& AddClass();
    COMEnumeration& AddEnumeration();
    COMAssociation& AddAssociation();
    COMClassView& AddClassView();
    COMCompositeView& AddCompositeView();
    COMClassViewBinding& AddClassViewBinding();

    ILibraryOwner* ClassStore = nullptr;  // not owned
    OwnedString Name;
    // 1 is the current format; 0 or less marks a legacy library.
    std::int32_t Format = 0;
    // A compiled class store: read-only, never saved, no fresh GUIDs at read.
    bool Compiled = false;
    std::vector<std::unique_ptr<COMRevision>> Revisions;
    std::vector<std::unique_ptr<COMInclude>> Includes;
    std::vector<std::unique_ptr<COMQuantityType>> QuantityTypes;
    std::vector<std::unique_ptr<COMUnitSet>> UnitSets;
    std::vector<std::unique_ptr<COMClass>> Classes;
    std::vector<std::unique_ptr<COMEnumeration>> Enumerations;
    std::vector<std::unique_ptr<COMAssociation>> Associations;
    std::vector<std::unique_ptr<COMClassView>> ClassViews;
    std::vector<std::unique_ptr<COMCompositeView>> CompositeViews;
    std::vector<std::unique_ptr<COMClassViewBinding>> ClassViewBindings;
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    OwnedString Author;
    OwnedString Company;
    OwnedString Comments;
    OwnedString Keywords;
    // The library's position in the class store's precedence list, kept by the store.
    std::int32_t PrecedenceIndex = 0;

private:
    // Raises the failure of a library that must not be written to its path.
    void CheckSavable(VXComException& record) const;

    OwnedString Path;
    OwnedString FileName;
    // The file as this library last read or wrote it.
    std::optional<vx::FileIdentity> fileIdentity_;
    bool Modified = false;
    bool LoadFailed = false;

public:
    // Never the id of another object of the process; handles name the library by it.
    std::uint64_t GetObjectId() const { return objectId_; }

private:
    const std::uint64_t objectId_ = NewProcessObjectId();
};

template <class Definition>
using DefinitionList = std::vector<std::unique_ptr<Definition>>;

// The library's list of each top-level kind of definition, in the order its
// file holds them. What the library does for every kind (clearing, writing,
// adding a definition, finding the list of a kind) walks this list, so a new
// kind is its member above and its entry here.
inline constexpr std::tuple kDefinitionLists{
    &COMVXClassLibrary::UnitSets,
    &COMVXClassLibrary::QuantityTypes,
    &COMVXClassLibrary::Enumerations,
    &COMVXClassLibrary::Classes,
    &COMVXClassLibrary::Associations,
    &COMVXClassLibrary::ClassViews,
    &COMVXClassLibrary::CompositeViews,
    &COMVXClassLibrary::ClassViewBindings,
};

template <class Definition, class Lists = std::remove_const_t<decltype(kDefinitionLists)>>
inline constexpr bool kIsLibraryDefinition = false;
// A top-level kind: the library holds a list of it.
template <class Definition, class... Lists>
inline constexpr bool kIsLibraryDefinition<Definition, std::tuple<Lists...>> =
    kTimesNamed<DefinitionList<Definition> COMVXClassLibrary::*, Lists...> == 1;

// Visits the library's list of each kind in the order of kDefinitionLists.
template <class Library, class Visit>
void ForEachDefinitionList(Library& library, Visit&& visit)
{
    std::apply([&](auto... list) { (visit(library.*list), ...); }, kDefinitionLists);
}

template <class Definition>
std::vector<std::unique_ptr<Definition>>& COMVXClassLibrary::Definitions()
{
    return this->*std::get<DefinitionList<Definition> COMVXClassLibrary::*>(kDefinitionLists);
}

template <class Definition>
const std::vector<std::unique_ptr<Definition>>& COMVXClassLibrary::Definitions() const
{
    return this->*std::get<DefinitionList<Definition> COMVXClassLibrary::*>(kDefinitionLists);
}

template <class Definition>
Definition& COMVXClassLibrary::Add()
{
    return *Definitions<Definition>().emplace_back(std::make_unique<Definition>(this));
}

// The library's IsReadOnly; false without a library.
bool IsLibraryReadOnly(const COMVXClassLibrary* library);
// The library's SetModifiedByDefinition; nothing without a library.
void SetLibraryModifiedByDefinition(COMVXClassLibrary* library, bool flag);
