#pragma once

#include "shell/iuidialogs.h"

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
    struct FolderRequest {
        std::wstring title;
        std::wstring initialFolder;
    };

    std::optional<std::wstring> ChooseFolder(std::wstring_view title, std::wstring_view initialFolder,
                                             QWidget*) override
    {
        folderRequests.push_back({std::wstring(title), std::wstring(initialFolder)});
        if (folders.empty()) return std::nullopt;
        std::optional<std::wstring> answer = folders.front();
        folders.pop_front();
        return answer;
    }

    ItemDialogResult RunItemDialog(const ItemDialogRequest& request) override
    {
        itemRequests.push_back(request);
        if (itemAnswers.empty()) return {};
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
    void RunRouteQueryDialog(LibraryDocument& document, QWidget*) override { routeQueries.push_back(&document); }

    std::deque<std::optional<std::wstring>> folders;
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

private:
    template <class T>
    static std::optional<T> Next(std::deque<std::optional<T>>& answers)
    {
        if (answers.empty()) return std::nullopt;
        std::optional<T> answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

} // namespace vxtest
