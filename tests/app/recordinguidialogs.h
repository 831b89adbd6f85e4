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

    std::deque<std::optional<std::wstring>> folders;
    std::deque<std::function<ItemDialogResult(const ItemDialogRequest&)>> itemAnswers;
    std::vector<FolderRequest> folderRequests;
    std::vector<ItemDialogRequest> itemRequests;
};

} // namespace vxtest
