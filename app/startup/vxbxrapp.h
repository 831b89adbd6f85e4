#pragma once

#include "shell/librarydocument.h"
#include "shell/preferences.h"
#include "app/settings/recentfilelist.h"
#include "forms/applicationcolumnsets.h"
#include "globalinclude/errordisplay.h"
#include "platform/hresult.h"

#include <QObject>
#include <QSettings>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct NewLibraryParameters;

// The application object's document services: it owns at most one library
// document, opens and creates libraries into it, and tells every change of the
// open document through documentChanged.
class CVXBXRApp final : public QObject {
    Q_OBJECT

public:
    // The user settings of the program ("Brenmark", "Tolvik Ferrano") unless
    // others are given.
    explicit CVXBXRApp(std::unique_ptr<QSettings> settings = nullptr, QObject* parent = nullptr);
    ~CVXBXRApp() override;
    CVXBXRApp(const CVXBXRApp&) = delete;
    CVXBXRApp& operator=(const CVXBXRApp&) = delete;

    // The open document, or null.
    LibraryDocument* GetLibraryDocument() const { return document_.get(); }
    // The owner of the messages of every document from now on.
    void SetOwnerWindow(WindowHandle owner) { owner_ = owner; }
    const RecentFileList& GetRecentFileList() const { return recent_; }
    // The program's user settings, which the recent files and the window's
    // customisation are kept in.
    QSettings& GetSettings() const { return *settings_; }
    // The user's preferences, loaded at start-up and stored at shut-down. The
    // check before a compile reads ShowWarnings each time it runs.
    Preferences& GetPreferences() { return preferences_; }
    const Preferences& GetPreferences() const { return preferences_; }
    // The folder of the help pages that the help commands open (see HelpFolder).
    const std::wstring& GetHelpFolder() const { return helpFolder_; }
    void SetHelpFolder(std::wstring folder) { helpFolder_ = std::move(folder); }
    // The item forms' column layouts, over the product's settings: made once
    // the preferences are loaded, freed once they are stored; null otherwise.
    ApplicationColumnSets* GetColumnSets() const { return columnSets_.get(); }
    void CreateColumnSets();
    void FreeColumnSets() { columnSets_.reset(); }

    // Closes the open document after its save prompt and opens the path. A
    // cancelled prompt or a failed save keeps the open document, which is
    // returned; a failed open leaves none (null).
    LibraryDocument* OpenDocumentFile(std::wstring_view path);
    // OpenDocumentFile for an entry of the recent files: an entry that does
    // not open, after the open has shown why, leaves the list.
    LibraryDocument* OpenRecentFile(std::wstring_view path);
    // Writes a new library file and opens it. A failure of the file is the
    // result, with its error on the thread; S_OK otherwise, even when the save
    // prompt kept the old document open.
    [[nodiscard]] HRESULT CreateNewLibrary(const NewLibraryParameters& parameters);
    // The save prompt of a modified document: true when it may be closed.
    [[nodiscard]] bool SaveModified();
    // Destroys the open document, then tells documentChanged(nullptr).
    void CloseDocument();
    // File New as the window runs it (its save prompt, the new library dialog,
    // the open), for the automation's DoFileNew; none without a window.
    void SetFileNewCommand(std::function<void()> command) { fileNew_ = std::move(command); }
    // Runs File New; false when there is no window to run it.
    bool RunFileNewCommand();

signals:
    // The open document changed; null when none is open any more. Connect it
    // directly: a receiver must be done with the old document when the emit
    // returns, as it is destroyed next.
    void documentChanged(LibraryDocument* document);

private:
    std::unique_ptr<QSettings> settings_;
    RecentFileList recent_;
    std::unique_ptr<LibraryDocument> document_;
    WindowHandle owner_ = nullptr;
    Preferences preferences_;
    std::wstring helpFolder_;
    std::unique_ptr<ApplicationColumnSets> columnSets_;
    std::function<void()> fileNew_;
};
