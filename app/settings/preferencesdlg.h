#pragma once

#include "shell/preferences.h"
#include "app/settings/preferencesdialogrules.h"

#include <QDialog>

class IStatusBarHost;
class QCheckBox;
class QComboBox;

// The preferences dialog, opened modally by the Preferences command. OK puts
// the controls into the preferences and the module's log threshold at once and
// has the host show or hide its status bar when that choice changed; Cancel
// changes nothing. The values are stored only at shut-down.
class CPreferencesDlg : public QDialog {
    Q_OBJECT

public:
    // preferences and statusBar (which may be null) must outlive the dialog.
    CPreferencesDlg(Preferences& preferences, IStatusBarHost* statusBar, QWidget* parent = nullptr);

    void accept() override;

private:
    void BuildControls();
    void ShowState(const PreferencesDialogState& state);
    PreferencesDialogState ControlState() const;

    Preferences& preferences_;
    IStatusBarHost* statusBar_;
    QCheckBox* showWarnings_ = nullptr;
    QCheckBox* fixedColumn_ = nullptr;
    QCheckBox* showStatusBar_ = nullptr;
    QComboBox* levelOfOutput_ = nullptr;
};
