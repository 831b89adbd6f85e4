#pragma once

#include "shell/iuidialogs.h"

#include <QFileDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>

class IMainFrameServices;
class IOutputPane;

// The Qt side of IUiDialogs. Each item kind's property dialog comes with its
// own part of the program, which installs a runner for the kind; a kind
// without one has no dialog, and its request is not accepted.
class QtUiDialogs final : public IUiDialogs {
public:
    using ItemDialogRunner = std::function<ItemDialogResult(const ItemDialogRequest& request)>;

    std::optional<std::wstring> ChooseFolder(std::wstring_view title, std::wstring_view initialFolder,
                                             QWidget* parent) override;
    ItemDialogResult RunItemDialog(const ItemDialogRequest& request) override;
    std::optional<std::wstring> RunNewLibraryDialog(QWidget* parent) override;
    std::optional<ImportLibraryChoice> RunImportLibraryDialog(QWidget* parent) override;
    std::optional<MergeLibraryChoice> RunMergeLibraryDialog(QWidget* parent) override;
    void RunRouteQueryDialog(LibraryDocument& document, QWidget* parent) override;
    // The dialogs the forms and item dialogs open.
    std::optional<StringPairMap> EditCustomProperties(const StringPairMap& properties, bool readOnly,
                                                      QWidget* parent) override;
    std::optional<std::vector<std::wstring>> ChooseDisciplines(const std::vector<std::wstring>& disciplines,
                                                                QWidget* parent) override;
    std::optional<ClassViewNodeChoice> RunClassViewNodeDialog(const ItemHandle& classView, QWidget* parent) override;
    std::optional<ItemHandle> ChooseSubclass(const ItemHandle& ofClass, QWidget* parent) override;
    std::optional<ItemHandle> ChooseItem(ChooseItemKind kind, std::wstring_view presetName, QWidget* parent) override;
    std::optional<std::wstring> ChooseQuantityType(std::wstring_view presetName, QWidget* parent) override;
    void RunFindAttributeDialog(std::int32_t kind, const ItemHandle& item, QWidget* parent) override;
    void RunFindReplaceDialog(LibraryDocument& document, QWidget* parent) override;
    std::optional<std::wstring> RunComparisonSettingsDialog(QWidget* parent) override;
    std::optional<int> ChooseLevel(QWidget* parent) override;
    void ShowCustomizeDialog(ToolbarCustomization& customization, QWidget* parent) override;
    void RunWindowsDialog(IOpenWindows& windows, QWidget* parent) override;

    void SetItemDialogRunner(std::int32_t kind, ItemDialogRunner runner);
    // The open document, whose store the choosers list; none: they choose nothing.
    void SetDocumentSource(std::function<LibraryDocument*()> source);
    // Where Find Attribute lists its hits and shows its status; without them
    // it does not open.
    void SetFindTargets(IOutputPane* output, IMainFrameServices* frame);

    // Sets up the folder chooser as ChooseFolder shows it.
    static void ConfigureFolderDialog(QFileDialog& dialog, std::wstring_view title, std::wstring_view initialFolder);

private:
    std::map<std::int32_t, ItemDialogRunner> itemDialogs_;
    std::function<LibraryDocument*()> documentSource_;
    IOutputPane* findOutput_ = nullptr;
    IMainFrameServices* findFrame_ = nullptr;
    // The one Customize dialog while it is open.
    QPointer<QDialog> customize_;
};
