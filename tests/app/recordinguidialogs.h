/*
 * Replaces the program's modal dialogs in tests with scripted answers, so that code which asks the
 * user runs without a window. A test fills the public queues first, runs the code, then reads the
 * recorded requests and counters. An override records its request and then, where it returns a
 * choice, takes the front of its own queue, so answers to one kind of dialog do not shift those of
 * another.
 */
#pragma once

#include "shell/iuidialogs.h"
#include "shell/openwindows.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vxtest {

// Stands in for the window's choosers and dialogs: records every request and
// answers from a script, cancelling once the script is used up. An item
// dialog's scripted answer may make its item, as the real dialog does through
// the store's New operation.
class RecordingUiDialogs final : public IUiDialogs {
public:
    // Holds copies of the strings, since the views passed in may not outlive the call.
    struct FolderRequest {
        std::wstring title;
        std::wstring initialFolder;
    };

    std::optional<std::wstring> ChooseFolder(std::wstring_view title, std::wstring_view initialFolder,
                                             QWidget*) override
    {
        folderRequests.push_back({std::wstring(title), std::wstring(initialFolder)});
        // A scripted nullopt cancels one request in the middle: with folders {nullopt, L"/b"} the
        // first request is cancelled and the second gets L"/b".
        if (folders.empty()) return std::nullopt;
        std::optional<std::wstring> answer = folders.front();
        folders.pop_front();
        return answer;
    }

    ItemDialogResult RunItemDialog(const ItemDialogRequest& request) override
    {
        itemRequests.push_back(request);
        if (itemAnswers.empty()) return {};
        // The answer is copied and popped before it runs, so it may itself raise another item
        // dialog or add answers without destroying the function being executed.
        const auto answer = itemAnswers.front();
        itemAnswers.pop_front();
        return answer(request);
    }

    std::optional<std::wstring> RunNewLibraryDialog(QWidget*) override
    {
        ++newLibraryRequests;
        return Next(newLibraries);
    }
    std::optional<ImportLibraryChoice> RunImportLibraryDialog(QWidget*) override
    {
        ++importRequests;
        return Next(imports);
    }
    std::optional<MergeLibraryChoice> RunMergeLibraryDialog(QWidget*) override
    {
        ++mergeRequests;
        return Next(merges);
    }
    // Keeps only the document's address; a test may compare it, but follow it only while the
    // document lives.
    void RunRouteQueryDialog(LibraryDocument& document, QWidget*) override { routeQueries.push_back(&document); }

    std::optional<StringPairMap> EditCustomProperties(const StringPairMap& properties, bool readOnly,
                                                      QWidget*) override
    {
        // Stores a copy of the properties as they were at the request; later edits do not show in
        // the record.
        customPropertyRequests.push_back({properties, readOnly});
        return Next(customProperties);
    }
    std::optional<std::vector<std::wstring>> ChooseDisciplines(const std::vector<std::wstring>& given,
                                                                QWidget*) override
    {
        disciplineRequests.push_back(given);
        return Next(disciplines);
    }
    std::optional<ClassViewNodeChoice> RunClassViewNodeDialog(const ItemHandle& classView, QWidget*) override
    {
        nodeRequests.push_back(classView);
        return Next(nodes);
    }
    std::optional<ItemHandle> ChooseSubclass(const ItemHandle& ofClass, QWidget*) override
    {
        subclassRequests.push_back(ofClass);
        return Next(subclasses);
    }
    std::optional<ItemHandle> ChooseItem(ChooseItemKind kind, std::wstring_view presetName, QWidget*) override
    {
        chooseItemRequests.push_back({kind, std::wstring(presetName)});
        return Next(chosenItems);
    }
    std::optional<std::wstring> ChooseQuantityType(std::wstring_view presetName, QWidget*) override
    {
        quantityTypeRequests.emplace_back(presetName);
        return Next(quantityTypes);
    }
    void RunFindAttributeDialog(std::int32_t kind, const ItemHandle& item, QWidget*) override
    {
        // Nothing comes back from this dialog, so there is a record but no queue.
        findAttributeRequests.push_back({kind, item});
    }
    void RunFindReplaceDialog(LibraryDocument&, QWidget*) override { ++findReplaceRequests; }
    std::optional<std::wstring> RunComparisonSettingsDialog(QWidget* parent) override
    {
        ++comparisonSettingsRequests;
        // Overwritten by each request, so it shows the parent of the latest one only.
        comparisonSettingsParent = parent;
        return Next(comparisonPaths);
    }
    std::optional<int> ChooseLevel(QWidget*) override
    {
        ++levelRequests;
        return Next(levels);
    }
    void ShowCustomizeDialog(ToolbarCustomization& customization, QWidget* parent) override
    {
        // Records addresses, not the customization's state at the time of the call.
        customizeRequests.push_back({&customization, parent});
    }
    // The Windows dialog: each request runs the next script on the windows,
    // as the user's clicks would; none left closes it at once.
    void RunWindowsDialog(IOpenWindows& windows, QWidget*) override
    {
        ++windowsDialogRequests;
        if (windowsDialogScripts.empty()) return;
        // Popped before it runs, as with the item answers, so a script may open the dialog again
        // and get the next script.
        const auto script = windowsDialogScripts.front();
        windowsDialogScripts.pop_front();
        script(windows);
    }

    std::deque<std::optional<std::wstring>> folders;
    int findReplaceRequests = 0;
    // The comparison settings' "Compare To:" texts and the chosen levels.
    std::deque<std::optional<std::wstring>> comparisonPaths;
    std::deque<std::optional<int>> levels;
    int comparisonSettingsRequests = 0;
    // Null before the first request and also after a request without a parent; the counter above
    // tells the two apart.
    QWidget* comparisonSettingsParent = nullptr;
    int levelRequests = 0;
    // The Customize dialog's requests, in order.
    struct CustomizeRequest {
        ToolbarCustomization* customization = nullptr;
        QWidget* parent = nullptr;
    };
    std::vector<CustomizeRequest> customizeRequests;
    int windowsDialogRequests = 0;
    std::deque<std::function<void(IOpenWindows&)>> windowsDialogScripts;
    // Functions rather than finished results, so an answer can depend on the request or create the
    // item that it reports. An empty function must not be queued, as calling it throws
    // std::bad_function_call.
    std::deque<std::function<ItemDialogResult(const ItemDialogRequest&)>> itemAnswers;
    std::vector<FolderRequest> folderRequests;
    std::vector<ItemDialogRequest> itemRequests;
    // File New's created paths, the import and merge choices: each request
    // takes the next answer; none left cancels.
    std::deque<std::optional<std::wstring>> newLibraries;
    std::deque<std::optional<ImportLibraryChoice>> imports;
    std::deque<std::optional<MergeLibraryChoice>> merges;
    int newLibraryRequests = 0;
    int importRequests = 0;
    int mergeRequests = 0;
    std::vector<LibraryDocument*> routeQueries;

    // The forms' dialogs: each request recorded, each answered by the next
    // scripted answer; none left cancels.
    struct CustomPropertyRequest {
        StringPairMap properties;
        bool readOnly = false;
    };
    struct ChooseItemRequest {
        ChooseItemKind kind{};
        std::wstring presetName;
    };
    struct FindAttributeRequest {
        std::int32_t kind = 0;
        ItemHandle item;
    };
    std::deque<std::optional<StringPairMap>> customProperties;
    std::deque<std::optional<std::vector<std::wstring>>> disciplines;
    std::deque<std::optional<ClassViewNodeChoice>> nodes;
    std::deque<std::optional<ItemHandle>> subclasses;
    std::deque<std::optional<ItemHandle>> chosenItems;
    std::deque<std::optional<std::wstring>> quantityTypes;
    std::vector<CustomPropertyRequest> customPropertyRequests;
    std::vector<std::vector<std::wstring>> disciplineRequests;
    std::vector<ItemHandle> nodeRequests;
    std::vector<ItemHandle> subclassRequests;
    std::vector<ChooseItemRequest> chooseItemRequests;
    std::vector<std::wstring> quantityTypeRequests;
    std::vector<FindAttributeRequest> findAttributeRequests;

private:
    // Shared by the overrides whose answers are plain optionals. Returns nullopt both for an empty
    // queue and for a scripted cancel; only the latter uses up an entry.
    template <class T>
    static std::optional<T> Next(std::deque<std::optional<T>>& answers)
    {
        if (answers.empty()) return std::nullopt;
        // Moved out before pop_front, which destroys the front element.
        std::optional<T> answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

} // namespace vxtest
