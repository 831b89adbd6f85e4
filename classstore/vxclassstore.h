#pragma once

#include "classstore/classreferenceindex.h"
#include "classstore/itemhandle.h"
#include "classstore/itemidtable.h"
#include "classstore/itemkinds.h"
#include "classstore/ivxcsbase.h"
#include "classstore/loadoutcome.h"
#include "globalinclude/errordisplay.h"
#include "globalinclude/nameindex.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/processobjectid.h"
#include "globalinclude/sortedstringset.h"
#include "objectmodel/iincludeloader.h"
#include "objectmodel/ilibraryowner.h"
#include "objectmodel/omlegacyupgradetargets.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

class CCSBase;
class COMVXClassLibrary;
class IBXRClassStore;
class IClassStoreHost;
struct NewLibraryParameters;

// Whether two entries of one kind's index share a name, as of a count of the
// index's changes.
template <class T>
struct IndexNamesakes {
    std::uint64_t seenAt = 0;
    bool found = false;
};

// The combined model of one root library and every library it includes. It owns
// the libraries (root first), the merged items of the top-level kinds (ItemKinds)
// in one name index per kind, the library of UOM definitions, and the items and
// libraries that left the store: those stay alive on its retired lists until the
// store itself goes, so that no view, wrapper or item ever points at freed memory.
class CVXClassStore final : public ILibraryOwner, public IIncludeLoader {
public:
    // An empty store with a root library that has no path.
    CVXClassStore();
    ~CVXClassStore();
    CVXClassStore(const CVXClassStore&) = delete;
    CVXClassStore& operator=(const CVXClassStore&) = delete;

    // ILibraryOwner
    COMVXClassLibrary* GetRootLibrary() const override;
    IClassStoreHost* GetClassStoreHost() const override { return host_; }

    // Only the document's working store has a host; it is not owned.
    void SetClassStoreHost(IClassStoreHost* host) { host_ = host; }

    // Libraries. The owned ones in load order, the root first.
    const std::vector<std::unique_ptr<COMVXClassLibrary>>& GetLibraries() const { return libraries_; }
    // A new empty library of this store, appended to the owned libraries.
    COMVXClassLibrary& AddLibrary();
    // A new empty library of this store at that place among the owned
    // libraries (at the end when the place lies beyond them); never before the
    // root.
    COMVXClassLibrary& InsertLibrary(std::size_t position);
    // Takes the library out of the owned libraries onto the retired list; false
    // when the store does not own it.
    bool RetireLibrary(COMVXClassLibrary* library);
    // Not owning; element 0 is the root library.
    std::vector<COMVXClassLibrary*>& GetPrecedenceList() { return precedence_; }
    const std::vector<COMVXClassLibrary*>& GetPrecedenceList() const { return precedence_; }
    // Folders searched for compiled class store includes.
    OwnedStringArray& GetSearchPath() { return searchPath_; }
    // The library of UOM definitions; null until one was loaded.
    COMVXClassLibrary* GetCustomUOMLibrary() const { return customUOMLibrary_.get(); }
    // Replaces the library of UOM definitions; the earlier one is retired, as
    // items may still stand over its definitions until the next combine.
    void SetCustomUOMLibrary(std::unique_ptr<COMVXClassLibrary> library);
    // Whether the path names the file of one of the owned libraries or of the
    // library of UOM definitions, spelled alike or through another path.
    bool IsLibraryOfStore(std::wstring_view path) const;

    // Set once the legacy upgrade ran on the store's libraries; never cleared.
    bool IsUpgraded() const { return upgraded_; }
    void SetUpgraded() { upgraded_ = true; }

    // An include failed to load: definitions whose items seem gone may only lie
    // in the missing library, so they are kept where they are. Every combine
    // sets it from the includes it meets.
    bool KeepsOrphanedDefinitions() const { return keepOrphans_; }
    void SetKeepOrphanedDefinitions(bool keep) { keepOrphans_ = keep; }

    // Loading (the root library with its includes, the system model, includes
    // added and removed). Every load ends with a combine.

    // The program file whose folder the search path is found from; empty (the
    // default) stands for the running program.
    void SetModulePath(std::wstring path) { modulePath_ = std::move(path); }
    std::wstring GetModulePath() const;
    // The window that owns the error messages of loads; null without one.
    void SetErrorOwner(WindowHandle owner) { errorOwner_ = owner; }
    // Fills the folders with the one folder two levels above the program's
    // folder, followed by "WorkspaceLibraries/DataModel", and then, when it
    // exists, the folder of the class stores that come with the program:
    // "../share/vxbxr" from the program's folder.
    static void BuildSearchPath(std::wstring_view modulePath, OwnedStringArray& folders);
    // The file an include text stands for: beside the including library, else,
    // for a compiled class store, anywhere below a search folder. Names match
    // exactly first, then without regard to case. E_FAIL with its error text
    // when there is no such file.
    [[nodiscard]] static HRESULT ResolveIncludePath(std::wstring_view includingPath, std::wstring_view includeText,
                                      std::wstring_view fileName, const OwnedStringArray& searchPath,
                                      std::wstring& out);
    // The first file of the name in a depth-first walk of the folder, a folder's
    // own file before its subfolders, subfolders in sorted order and symbolic
    // links never followed; empty when there is none.
    static void FindFileInFolderTree(std::wstring_view folder, std::wstring_view fileName, std::wstring& out);
    // Loads the root library from the file with its includes, offers the legacy
    // upgrade and combines. A root that cannot be read is shown and ends the
    // load, with nothing upgraded or combined; an empty path combines the empty
    // root. The outcome names every library that did not load whole.
    LoadOutcome LoadRootLibrary(std::wstring_view path);
    // The includes that did not load whole since the store was made or its
    // last root load began, for a caller that reads its root library itself
    // with this store as the include loader; LoadRootLibrary hands them over
    // in its outcome instead.
    const LoadOutcome& GetIncludeFailures() const { return loadOutcome_; }
    // Loads the library an include of the including library names, unless the
    // store has a library of that file name already. Failures are shown to the
    // user, kept for the outcome of the root's load, and the loads of the other
    // libraries go on.
    void LoadInclude(COMVXClassLibrary& includingLibrary, std::wstring_view includeText) override;
    // A new document: an empty root of the current format that includes the
    // system model class store from the search path.
    void LoadSystemModel();
    // Adds an include of the root library: a class store from the search path,
    // or a library beside the root (made, empty, when there is none yet).
    // S_FALSE for the root's own file.
    [[nodiscard]] HRESULT AddInclude(std::wstring_view path);
    // Takes the root's include of the library out and combines.
    [[nodiscard]] HRESULT RemoveInclude(const COMVXClassLibrary* library);
    // Some include of the root library names the library's file.
    bool IsDirectInclude(const COMVXClassLibrary* library) const;
    // Replaces the library of UOM definitions with the file's contents; an
    // empty path only removes it. The caller combines.
    [[nodiscard]] HRESULT LoadUOMDefinitions(const wchar_t* path);
    // The files that the legacy upgrade found at its libraries' new paths.
    LegacyUpgradeTargets& GetLegacyUpgradeTargets() { return legacyUpgradeTargets_; }

    // Writes a new library file with the parameters' header texts and
    // includes and no items, making the missing folders of its path first. The
    // file is written safely: an existing file is replaced only by a whole new
    // one, and a read-only one is refused. A class store path is refused, as a
    // library never writes one. The failure of a step is the result, with its
    // error text installed.
    [[nodiscard]] static HRESULT CreateLibraryFile(const NewLibraryParameters& parameters);

    // Combine: the definitions of the libraries merged into the items (CombinePass).
    void Combine();
    // The first owned library whose file name is the last component of the
    // include text, without regard to case; null when there is none.
    COMVXClassLibrary* FindIncludedLibrary(std::wstring_view includeText) const;

    // New items. Each makes a new primary definition with a fresh GUID in the
    // library (null: the root), appends it to the library's list of its kind,
    // marks the library changed and adds it to the item of that name, made when
    // there is none. The name is not tested. A library that CanCreateIn refuses
    // gets nothing: the result is null with the reason as the thread's error.
    CCSAssociation* NewAssociation(const wchar_t* name, COMVXClassLibrary* library);
    CCSClass* NewClass(const wchar_t* name, COMVXClassLibrary* library);
    CCSClassView* NewClassView(const wchar_t* name, COMVXClassLibrary* library);
    CCSCompositeView* NewCompositeView(const wchar_t* name, COMVXClassLibrary* library);
    CCSEnumeration* NewEnumeration(const wchar_t* name, COMVXClassLibrary* library);
    // With a base item, the definition names it and holds its GUID.
    CCSQuantityType* NewQuantityType(const wchar_t* name, const CCSQuantityType* base, COMVXClassLibrary* library);
    CCSUnitSet* NewUnitSet(const wchar_t* name, COMVXClassLibrary* library);
    // The hidden class view that lists the attributes reached through the node
    // attribute, a class view attribute of type Object: named by the text of
    // its own GUID, made in the library of the view definition that holds the
    // node's primary, linked to its parent view and node, bound to every
    // composite view the parent is bound to, and the node made to lead to it.
    // Refused before anything is made when that library may not be edited or
    // no definition of the node can take the change: the result is null with
    // the reason as the thread's error.
    CCSClassView* NewNodeClassView(class CCSClassViewAttribute& nodeAttribute);
    // Whether new items may be made in the library (null: the root): not when
    // it is compiled, did not load completely or is otherwise read-only, as
    // such an item could never be saved.
    bool CanCreateIn(const COMVXClassLibrary* library) const;

    // Names gathered by the combine and by the category setters.
    SortedStringSet& GetCategoryNames() { return categoryNames_; }
    const SortedStringSet& GetCategoryNames() const { return categoryNames_; }
    SortedStringSet& GetDisciplineNames() { return disciplineNames_; }
    const SortedStringSet& GetDisciplineNames() const { return disciplineNames_; }
    // Null is ignored; a name present in any case leaves the set as it is.
    void AddCategoryName(const wchar_t* name);

    // The name index of a top-level kind. The store's own operations change it.
    template <class T>
    const NameIndex<T>& Index() const { return std::get<NameIndex<T>>(indexes_); }

    // The item of that name without regard to case, or null.
    template <class T>
    T* FindItem(const wchar_t* name) const { return Index<T>().FindItem(name); }
    CCSClass* FindClass(const wchar_t* name) const;
    // Whether two entries of the kind's index hold one name without regard
    // to case, FindItem then answering the first of them for it. Worked out
    // again only after the index changed.
    template <class T>
    bool IndexHasNamesakes() const;
    // The classes that may refer to the named class through a superclass
    // entry, through the type of an own attribute, or through either, each
    // once and in index order. A class whose references merely hash alike may
    // be among them: the caller tests the names.
    std::vector<CCSClass*> FindReferringClasses(const wchar_t* name, bool superclasses, bool attributeTypes) const;
    // The classes that may name the class as a superclass, in no particular
    // order and without a copy, until a class's references are next filed.
    std::span<CCSClass* const> FindSubClassCandidates(const wchar_t* name) const;
    // Starts reading where FindSubClassCandidates looks the name up.
    void PrefetchSubClassCandidates(const wchar_t* name) const;
    // Sorts the classes in the order of the index, each once.
    static void SortInIndexOrder(std::vector<CCSClass*>& classes);
    // The classes file and forget their references here themselves.
    ClassReferenceIndex& GetClassReferences() { return classReferences_; }
    // Grows with every change that may alter what the class hierarchy
    // answers: an index entry made, dropped or renamed, and a class's
    // definitions or superclass names, each of which refiles the class's
    // references. A table built from the hierarchy holds while it stays.
    std::uint64_t HierarchyChanges() const { return indexChanges_ + classReferences_.Filings(); }
    // The item is one of the store's live items: made for the store and not
    // retired.
    bool Holds(const CCSBase& item) const;
    // Starts reading where Holds will look for the item, for a walk that
    // knows the items it asks about next: in a store of 10^5 classes each
    // look-up lies anywhere.
    void PrefetchHolds(const CCSBase& item) const;
    // The first class view in index order whose item GUID is the given one;
    // null for an all-zero GUID and when there is none. Node views find their
    // parents through it, so it must not cost a walk of every view.
    CCSClassView* FindClassViewByGuid(const vx::com::Guid& guid) const;
    // The first class in index order whose item GUID is the given one; null
    // for an all-zero GUID and when there is none. The inheritance diagram
    // finds the classes it shows through it after every edit of a class, so
    // it must not cost a walk of every class, and a rename, which changes no
    // GUID and no entry, keeps what it is built on.
    CCSClass* FindClassByGuid(const vx::com::Guid& guid) const;
    // Whether FindClass answers the class for its own name: it does unless
    // the index files another class of that name before it. Without such
    // namesakes in the store, no name is looked up.
    bool FindsClassByOwnName(const CCSClass& cls) const;
    CCSQuantityType* FindQuantityType(const wchar_t* name) const;
    void RunCheck(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    [[nodiscard]] HRESULT CompileXML(const wchar_t* path);

    // The item of that name, made and filed under the name when the index has
    // none. The entry shares the name's characters: the store files every
    // definition's name, 10^5 of them for a large library.
    template <class T>
    T& FindOrCreateItem(const OwnedString& name);

    // Files the item under its new name; false, changing nothing, when the index
    // does not hold the item or another item holds the name.
    template <class T>
    bool RenameItem(const T& item, const wchar_t* newName);
    // Files the item under its new name behind the items that have it already
    // (NameIndex::RenameBeside); false when the index does not hold the item.
    template <class T>
    bool RenameItemBeside(const T& item, const wchar_t* newName);
    // Takes the item out of its index onto the retired list; its wrappers and
    // those of its sub-items are disconnected. Nothing happens to an item that
    // the index does not hold.
    template <class T>
    void RetireItem(T& item);
    // Takes the item out of its index and hands it to the caller, who retires it
    // once done; null when the index does not hold it.
    template <class T>
    std::unique_ptr<T> TakeItem(const T& item);
    // Keeps an item that left its parent (an attribute, a unit of measure) until
    // the store goes, its wrappers disconnected.
    template <class T>
    void Retire(std::unique_ptr<T> item);
    std::size_t GetRetiredItemCount() const { return retiredItems_.size(); }

    // The automation object's internal interface, held with one reference and
    // disconnected when the store goes.
    ivxCSBase* GetAutomationObject() const { return automation_.Get(); }
    void SetAutomationObject(vx::com::ComPtr<ivxCSBase> automation) { automation_ = std::move(automation); }
    // A new automation object of the store (CoVXClassStore), answering for iid
    // into out with one reference.
    [[nodiscard]] HRESULT CreateCoObject(const vx::com::Guid& iid, void** out);
    // The store's automation object with one reference for the caller: made at
    // the first request and the same one for as long as the store lives.
    [[nodiscard]] HRESULT GetInterface(IBXRClassStore** out);

    // The type names most recently chosen for an attribute, shared by every
    // store of the process: newest first, at most 21, none equal to another
    // without regard to case.
    static void AddRecentTypeName(const wchar_t* name);
    // Appends every name, newest first, at the end of the list.
    static void GetRecentTypeNames(OwnedStringArray& list);
    static void ClearRecentTypeNames();

private:
    friend class CombinePass;
    // Items join the id table as they are made.
    friend class CCSBase;

    template <class T>
    NameIndex<T>& MutableIndex() { return std::get<NameIndex<T>>(indexes_); }
    // An index gained or lost an entry: lookups built on the indexes are made
    // again when next asked.
    void NoteIndexChange()
    {
        ++indexChanges_;
        ++entryChanges_;
    }
    // An index entry was filed under a new name: only the lookups that follow
    // the index order are made again.
    void NoteIndexRekey() { ++indexChanges_; }
    void DestroyAllItems();

    // Loading.
    void LogSearchPath();
    // Reads the root library's file with its includes; false, with the reason
    // shown and kept, when the root could not be read whole.
    bool ReadRootLibrary(std::wstring_view path);
    void OfferUpgrade();
    // The text the root's include entry of the path is to hold, and whether the
    // file is there to load; fails, changing nothing, when the include can be
    // neither found nor made beside the root.
    [[nodiscard]] HRESULT PrepareInclude(std::wstring_view path, std::wstring& libraryText, bool& found);
    // A new, empty library of the current format beside the root, written to
    // its file at once.
    [[nodiscard]] HRESULT CreateIncludeLibrary(std::wstring_view libraryText, std::wstring_view fileName);

    // The library a New operation makes its definition in; null, with the
    // refusal as the thread's error, when CanCreateIn refuses it.
    COMVXClassLibrary* CreationLibrary(const wchar_t* name, COMVXClassLibrary* library);
    template <class T, class Fill>
    T* NewItem(const wchar_t* name, COMVXClassLibrary* library, Fill&& fill);

    void RebuildClassViewGuids() const;
    void RebuildClassGuids() const;

    SortedStringSet categoryNames_;
    SortedStringSet disciplineNames_;
    std::vector<COMVXClassLibrary*> precedence_;
    vx::com::ComPtr<ivxCSBase> automation_;
    OwnedStringArray searchPath_;
    // Declared before every owner of items, so that they outlive them.
    ItemIdTable itemIds_;
    ClassReferenceIndex classReferences_;
    KindTuple<NameIndex, ItemKinds> indexes_;
    std::vector<std::unique_ptr<COMVXClassLibrary>> libraries_;
    std::unique_ptr<COMVXClassLibrary> customUOMLibrary_;
    bool upgraded_ = false;
    bool keepOrphans_ = false;
    std::wstring modulePath_;
    WindowHandle errorOwner_ = nullptr;
    // The failures that the loads of the current root load met; the root load
    // starts it empty and hands it over.
    LoadOutcome loadOutcome_;
    LegacyUpgradeTargets legacyUpgradeTargets_;
    IClassStoreHost* host_ = nullptr;
    std::vector<std::unique_ptr<CCSBase>> retiredItems_;
    std::vector<std::unique_ptr<COMVXClassLibrary>> retiredLibraries_;
    std::uint64_t indexChanges_ = 1;
    std::uint64_t entryChanges_ = 1;
    mutable std::uint64_t classViewGuidsBuiltAt_ = 0;
    mutable std::map<vx::com::Guid, CCSClassView*> classViewGuids_;
    // Every class with a GUID, sorted by GUID; and whether every class had one
    // when it was made, so that a GUID it lacks is known to be no class's.
    mutable std::uint64_t classGuidsBuiltAt_ = 0;
    mutable bool classGuidsComplete_ = false;
    mutable std::vector<std::pair<vx::com::Guid, CCSClass*>> classGuids_;
    mutable KindTuple<IndexNamesakes, ItemKinds> namesakes_;

public:
    // Handles: this store's id, never another store's, and the handle of an
    // item or library of the store. Resolve gives the live object a handle
    // names; nothing for another store's handle and for an object that left
    // the store (deleted, retired by a combine, its include taken out).
    std::uint64_t GetStoreId() const { return storeId_; }
    ItemHandle HandleOf(const CCSBase& item) const;
    ItemHandle HandleOf(const COMVXClassLibrary& library) const;
    LiveItem Resolve(const ItemHandle& handle) const;

private:
    // Tells the host that the item, with its attributes or units, or the
    // library left the store; it is out of its list already and still alive.
    void TellRemoved(const CCSBase& item) const;
    // Takes the item, with its attributes or units, out of the id table.
    void ForgetIds(const CCSBase& item);
    // Takes a class out of the index of references.
    void ForgetReferences(const CCSBase& item);
    void TellRemoved(const COMVXClassLibrary& library) const;

    const std::uint64_t storeId_ = NewProcessObjectId();
};

template <class T>
T& CVXClassStore::FindOrCreateItem(const OwnedString& name)
{
    NameIndex<T>& index = MutableIndex<T>();
    const SearchResult where = index.Find(name.c_str());
    if (where.found) return *index[where.index].item;
    auto item = std::make_unique<T>(this);
    NoteIndexChange();
    NameIndexEntry<T>& entry = index.InsertAt(where.index);
    entry.name = name;
    entry.item = std::move(item);
    return *entry.item;
}

template <class T>
bool CVXClassStore::IndexHasNamesakes() const
{
    IndexNamesakes<T>& seen = std::get<IndexNamesakes<T>>(namesakes_);
    if (seen.seenAt != indexChanges_) {
        // The index is sorted, so namesakes stand side by side.
        const NameIndex<T>& index = Index<T>();
        seen.found = false;
        for (std::size_t i = 1; i < index.size() && !seen.found; ++i) {
            seen.found = CompareNullableNoCase(ToNullable(index[i - 1].name), ToNullable(index[i].name)) == 0;
        }
        seen.seenAt = indexChanges_;
    }
    return seen.found;
}

template <class T>
bool CVXClassStore::RenameItem(const T& item, const wchar_t* newName)
{
    if (!MutableIndex<T>().Rename(&item, newName)) return false;
    NoteIndexRekey();
    return true;
}

template <class T>
bool CVXClassStore::RenameItemBeside(const T& item, const wchar_t* newName)
{
    if (!MutableIndex<T>().RenameBeside(&item, newName)) return false;
    NoteIndexRekey();
    return true;
}

template <class T>
void CVXClassStore::RetireItem(T& item)
{
    Retire(TakeItem(item));
}

template <class T>
std::unique_ptr<T> CVXClassStore::TakeItem(const T& item)
{
    std::unique_ptr<T> taken = MutableIndex<T>().Take(&item);
    if (taken != nullptr) NoteIndexChange();
    return taken;
}

template <class T>
void CVXClassStore::Retire(std::unique_ptr<T> item)
{
    if (item == nullptr) return;
    ForgetIds(*item);
    ForgetReferences(*item);
    TellRemoved(*item);
    item->DisconnectWrappers();
    retiredItems_.push_back(std::move(item));
}
