/*
 * Builds the preferences controls, fills them from the current values and applies them on OK. The
 * constructor creates the widgets first, since ShowState and ControlState use their pointers
 * without a check. On OK the control state passes through AcceptDialogState, and its outcome goes
 * to the caller's preferences, the module's threshold and, if needed, the status bar host.
 */
#include "app/settings/preferencesdlg.h"

#include "app/settings/statusbarhost.h"
#include "globalinclude/vxbxrmodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The dialog's size of 189 by 113 dialog units in pixels of its font: a
// horizontal unit is a quarter of the average character width, a vertical one
// an eighth of the line height.
QSize DialogUnitSize(const QFontMetrics& metrics)
{
    // Multiplying before dividing keeps the fraction until the end: an average width of 7 and a
    // line height of 16 give 1323 / 4 = 330 by 1808 / 8 = 226 pixels.
    return QSize(189 * metrics.averageCharWidth() / 4, 113 * metrics.height() / 8);
}

QCheckBox* AddCheckBox(QVBoxLayout& layout, const char* text, const char* objectName)
{
    auto* box = new QCheckBox(QString::fromLatin1(text));
    box->setObjectName(QString::fromLatin1(objectName));
    // The layout is already set on the group box, so adding the check box makes the group box its
    // parent and owner.
    layout.addWidget(box);
    return box;
}

} // namespace

CPreferencesDlg::CPreferencesDlg(Preferences& preferences, IStatusBarHost* statusBar, QWidget* parent)
    : QDialog(parent), preferences_(preferences), statusBar_(statusBar)
{
    setWindowTitle(QStringLiteral("Mendova Preferences"));
    BuildControls();
    ShowState(InitialDialogState(preferences_, CVXBXRModule::Instance().GetLogThreshold()));
    // The size hint counts the finished controls, so this comes last; the larger width and the
    // larger height win, so that the controls fit with a wide font too.
    resize(DialogUnitSize(fontMetrics()).expandedTo(sizeHint()));
}

void CPreferencesDlg::BuildControls()
{
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    showWarnings_ = AddCheckBox(*optionsLayout, "Show &Warnings when checking", "showWarnings");
    fixedColumn_ = AddCheckBox(*optionsLayout, "Scroll using fixed &column", "fixedColumn");
    showStatusBar_ = AddCheckBox(*optionsLayout, "Show &Status Bar", "showStatusBar");

    levelOfOutput_ = new QComboBox;
    levelOfOutput_->setObjectName(QStringLiteral("levelOfOutput"));
    for (const wchar_t* name : kOutputLevelNames) levelOfOutput_->addItem(QString::fromWCharArray(name));
    auto* levelRow = new QFormLayout;
    levelRow->addRow(new QLabel(QStringLiteral("Level of output:")), levelOfOutput_);
    optionsLayout->addLayout(levelRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPreferencesDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPreferencesDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(buttons);
}

void CPreferencesDlg::ShowState(const PreferencesDialogState& state)
{
    showWarnings_->setChecked(state.showWarnings);
    fixedColumn_->setChecked(state.fixedColumn);
    showStatusBar_->setChecked(state.showStatusBar);
    // Adding the first entry selected it, so -1 has to be set explicitly to show no selection.
    levelOfOutput_->setCurrentIndex(state.levelIndex);
}

PreferencesDialogState CPreferencesDlg::ControlState() const
{
    return PreferencesDialogState{
        .showWarnings = showWarnings_->isChecked(),
        .fixedColumn = fixedColumn_->isChecked(),
        .showStatusBar = showStatusBar_->isChecked(),
        .levelIndex = levelOfOutput_->currentIndex(),
    };
}

void CPreferencesDlg::accept()
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    // Worked out before preferences_ is overwritten, because the status bar change is found by
    // comparing the controls with the old values.
    const PreferencesDialogOutcome outcome = AcceptDialogState(ControlState(), preferences_, module.GetLogThreshold());
    preferences_ = outcome.preferences;
    module.SetLogThreshold(outcome.threshold);
    if (outcome.statusBarChanged && statusBar_ != nullptr) statusBar_->ShowStatusBar(outcome.preferences.showStatusBar);
    QDialog::accept();
}
