#pragma once

#include "shell/dialogresizer.h"

#include <QDialog>
#include <QString>

#include <string>

class QComboBox;
class QSettings;

// "Comparison File Settings": the library to compare the open one with, and a
// mapping file, each typed, browsed or taken from the paths used last. OK
// remembers both fields' paths in the settings; Cancel leaves them as they
// were. It can be widened but neither made taller nor smaller than it opens.
class CComparisonSettingsDlg : public QDialog {
    Q_OBJECT

public:
    // settings must outlive the dialog; group holds the two fields' groups.
    CComparisonSettingsDlg(QSettings& settings, const QString& group, QWidget* parent = nullptr);

    // The fields' texts as OK found them.
    const std::wstring& GetComparisonPath() const { return comparisonPath_; }
    const std::wstring& GetMappingPath() const { return mappingPath_; }

    void accept() override;

    // The Browse buttons of "Compare To:" and "Using Mappings:".
    void OnBnClickedDiffTreeCompareto();
    void OnBnClickedDiffTreeMappings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A field's row: its label, the path list and its Browse button.
    struct PathRow {
        QString label;
        int labelId = 0;
        int comboId = 0;
        int browseId = 0;
        int top = 0;
    };

    void BuildControls();
    QComboBox* AddPathRow(const PathRow& row, void (CComparisonSettingsDlg::*onBrowse)());
    void FillLists();
    void FillList(QComboBox& combo, std::wstring_view field);
    void RememberChoices();
    QString FieldGroup(std::wstring_view field) const;

    QSettings& settings_;
    QString group_;
    QComboBox* compareTo_ = nullptr;
    QComboBox* mappings_ = nullptr;
    CDialogResizer resizer_;
    bool resizerAttached_ = false;
    std::wstring comparisonPath_;
    std::wstring mappingPath_;
};
