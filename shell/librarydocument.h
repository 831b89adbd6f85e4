#pragma once

#include "import/migrationservice.h"
#include "shell/updatehint.h"
#include "shell/vxbxrmigrationcb.h"
#include "classstore/csbase.h"
#include "classstore/itemhandle.h"
#include "classstore/loadoutcome.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/classstorehost.h"
#include "globalinclude/errordisplay.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/hresult.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IDocumentAutomationLink;
class ILibraryFileWriter;

// The one document of the program: the open root library with its includes in
// the working class store, from open to close. It saves, compiles and extends
// the store, asking its questions through the user prompt, and tells the views
// of every change through update hints. No widget is involved: its questions,
// file choosers and wait cursor go through the installed user prompt, so the
// document runs the same with a user, in automation and in the batch compile.
class LibraryDocument final : public QObject, private IClassStoreHost {
    Q_OBJECT

public:
    // Update hints: a plain refresh (after an include was added, after a
    // datasheet import), an item changed, items added or removed, locate an item.
    using enum UpdateHint::Number;

    // Whether the views are to be told to check the library before a compile;
    // true when no error was found.
    using CheckBeforeCompile = std::function<bool(CVXClassStore& store)>;
    // Reads a datasheet migration file into the library. E_ABORT: the reader has
    // told the user already; any other failure is shown by the document.
    using DatasheetReader = std::function<HRESULT(std::wstring_view path, COMVXClassLibrary& library)>;

    explicit LibraryDocument(QObject* parent = nullptr);
    ~LibraryDocument() override;
    LibraryDocument(const LibraryDocument&) = delete;
    LibraryDocument& operator=(const LibraryDocument&) = delete;

    CVXClassStore& GetClassStore() { return store_; }
    const CVXClassStore& GetClassStore() const { return store_; }
    // The library the working library is compared with; none until one is loaded.
    CVXClassStore* GetComparisonStore() const { return comparison_.get(); }
    // Frees the comparison store, then for a non-empty path loads the file into
    // a new one. That store has no host, so its load neither marks the document
    // modified nor reaches the views, and it is never saved. A root that did not
    // load keeps no store: the failure, shown by the load, is answered.
    [[nodiscard]] HRESULT LoadComparisonLibrary(std::wstring_view path);
    // Frees the comparison store.
    void ReleaseComparisonLibrary() { comparison_.reset(); }

    const std::wstring& GetPathName() const { return path_; }
    void SetPathName(std::wstring path) { path_ = std::move(path); }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified) { modified_ = modified; }

    // The main window, owner of the error messages; null without one.
    void SetOwnerWindow(WindowHandle owner);

    // New: an empty root that includes the system model; tells documentChanged.
    void New();
    // Loads the root library at the path with its includes. A root that cannot
    // be read or did not load whole fails the open: nothing is told, and the
    // load has shown why. A failed include is shown and skipped. The path name
    // becomes the root's own path, which differs from the one given when the
    // load upgraded a legacy root.
    [[nodiscard]] bool Open(std::wstring_view path);
    // What the last Open met, for callers that want every library whole.
    const LoadOutcome& GetLoadOutcome() const { return loadOutcome_; }

    // Writes every modified library that is not a compiled class store, root
    // first, after the questions: whether to overwrite files someone else
    // changed since they were read or saved, then whether to write read-only
    // files. False when the user declined or any write failed; then the
    // document stays modified.
    [[nodiscard]] bool Save();
    // The save of a client, which nobody may be asked about: a modified
    // read-only library, or one whose file someone else changed since it was
    // read or saved, refuses it before anything is written; otherwise every
    // modified library that is not a compiled class store is written, root
    // first, and the first failure ends it with its error on the thread.
    [[nodiscard]] HRESULT SaveWithoutQuestions();
    // Add Library: an include of the root chosen by the user; a library that
    // does not exist yet is made only when the user confirms it. True when it
    // was added or the user cancelled or declined.
    [[nodiscard]] bool OnAddInclude();
    // Make Class Store, with its questions.
    void OnCompileClassStore();
    // The class store file the compile proposes for the library path.
    static std::wstring ProposeClassStoreName(std::wstring_view documentPath);
    // Compiles the working store into the file; refuses one of its libraries.
    [[nodiscard]] HRESULT CompileInto(std::wstring_view path);
    // Imports a datasheet migration file chosen by the user into the library.
    void ImportDatasheetMigrationFile(COMVXClassLibrary& library);
    // Loads migration mapping files chosen by the user through the migration
    // service, made on first use and kept; failures are shown.
    [[nodiscard]] HRESULT ImportMigrationMappingFile(COMVXClassLibrary* library);

    void UpdateAllViews() { emit updateHint(UpdateHint{}, nullptr); }
    void UpdateViewsItemChanged(std::int32_t kind, ItemPtr item, QObject* sender)
    {
        emit updateHint({ItemChanged, kind, item, std::nullopt}, sender);
    }
    void UpdateViewsItemsAddedRemoved(std::int32_t kind, ItemPtr item, QObject* sender)
    {
        emit updateHint({ItemsAddedRemoved, kind, item, std::nullopt}, sender);
    }
    void UpdateViewsLocateItem(std::int32_t kind, ItemPtr item)
    {
        emit updateHint({LocateItem, kind, item, std::nullopt}, nullptr);
    }
    // A result row names an attribute or option by its place, which the views look up.
    void UpdateViewsLocateItem(std::int32_t kind, const CLocationObject& location)
    {
        emit updateHint({LocateItem, kind, {}, location}, nullptr);
    }

    // The automation object, not owned; null unlinks it.
    void SetAutomationLink(IDocumentAutomationLink* link) { automation_ = link; }
    IDocumentAutomationLink* GetAutomationLink() const { return automation_; }

    // Seams: where the libraries are written, the check before a compile, the
    // datasheet reader (none: the migration file parser over the working store
    // with the document's service) and the migration service factory.
    void SetLibraryFileWriter(ILibraryFileWriter* writer);
    void SetCheckBeforeCompile(CheckBeforeCompile check) { checkBeforeCompile_ = std::move(check); }
    void SetDatasheetReader(DatasheetReader reader) { datasheetReader_ = std::move(reader); }
    void SetMigrationServiceFactory(MigrationServiceFactory factory) { migrationFactory_ = std::move(factory); }
    IVXMigrationService* GetMigrationService() const { return migrationService_.Get(); }
    // A callback this document made is going.
    void ForgetMigrationCallback(VXBXRMigrationCB* callback);

signals:
    // This document was opened or made new. Connect it directly: receivers must
    // have refreshed when the emit returns.
    void documentChanged(LibraryDocument* document);
    // The hint's item is valid during the emit only, so connect it directly;
    // receivers skip a hint whose sender is themselves.
    void updateHint(const UpdateHint& hint, QObject* sender);
    // An item was added to a library (the library tree shows it).
    void itemAdded(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, CCSBase* item);
    // An item, attribute or library left the working store; it resolves to
    // nothing from now on. Connect it directly: receivers drop what they keep
    // of it before the emit returns.
    void itemRemoved(std::int32_t kind, ItemHandle item);
    // The working store is closing with the document; connect it directly.
    void storeClosing();

private:
    // IClassStoreHost
    void OnModifiedChanged(bool modified) override { SetModifiedFlag(modified); }
    void OnItemAdded(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, CCSBase* item) override
    {
        emit itemAdded(kind, library, name, item);
    }
    void OnItemRemoved(std::int32_t kind, const ItemHandle& item) override { emit itemRemoved(kind, item); }
    void OnStoreClosing() override { emit storeClosing(); }
    // The workspace pane builds its tabs again on a plain update, as every view does.
    void OnWorkspaceRefresh() override { UpdateAllViews(); }

    // Save steps.
    // Modified libraries other than compiled class stores, which are read, never written.
    static bool IsToBeWritten(const COMVXClassLibrary& library);
    // The libraries to write whose files are read-only, in their save order.
    std::vector<COMVXClassLibrary*> ReadOnlyLibrariesToWrite() const;
    // The libraries to write whose files someone else changed, in their save order.
    std::vector<COMVXClassLibrary*> ChangedLibrariesToWrite() const;
    bool ConfirmOverwriteChangedFiles(const std::vector<COMVXClassLibrary*>& changed);
    bool ConfirmReadOnlyFiles(const std::vector<COMVXClassLibrary*>& readOnly);
    bool MakeFilesWritable(const std::vector<COMVXClassLibrary*>& readOnly);
    bool WriteModifiedLibraries();
    // Compile steps.
    // S_OK, or E_INVALIDARG with its text when the path names a library of the store.
    [[nodiscard]] HRESULT RefuseLibraryOfStore(std::wstring_view path) const;
    bool ConfirmCompileTarget(std::wstring_view target);
    bool CheckIfAsked();
    [[nodiscard]] HRESULT LoadMappingFiles(std::wstring_view path);
    [[nodiscard]] HRESULT ReadMigrationFile(std::wstring_view path, COMVXClassLibrary& library);
    void ShowThreadError(HRESULT result);

    // Declared first, destroyed last: everything below may point into it.
    CVXClassStore store_;
    std::unique_ptr<CVXClassStore> comparison_;
    vx::com::ComPtr<IVXMigrationService> migrationService_;
    // Not owned: each callback takes itself off the list when it goes.
    std::vector<VXBXRMigrationCB*> callbacks_;
    IDocumentAutomationLink* automation_ = nullptr;
    OMLibraryFileWriter fileWriter_;
    ILibraryFileWriter* writer_ = &fileWriter_;
    CheckBeforeCompile checkBeforeCompile_;
    DatasheetReader datasheetReader_;
    MigrationServiceFactory migrationFactory_ = CreateMigrationService;
    LoadOutcome loadOutcome_;
    WindowHandle owner_ = nullptr;
    std::wstring path_;
    bool modified_ = false;
};
