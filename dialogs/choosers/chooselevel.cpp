/*
 * Lays out a fixed-size modal dialog with one number field, OK and Cancel, and hands the number
 * back as an optional. ChooseLevel runs the dialog and reads GetLevel after acceptance, so a
 * cancelled run gives no value instead of 0, which is itself an answer. OK goes through the accept
 * override, which settles the typed text before the dialog closes.
 */
#include "dialogs/choosers/chooselevel.h"

#include "dialogs/choosers/levelspinbox.h"
#include "shell/controlid.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kChooseLevelOkId = 1;
constexpr int kChooseLevelCancelId = 2;
constexpr int kChooseLevelWidth = 300;
constexpr int kChooseLevelHeight = 110;
constexpr int kChooseLevelMargin = 10;
constexpr int kChooseLevelLineHeight = 24;
constexpr int kChooseLevelButtonWidth = 80;

} // namespace

CChooseLevel::CChooseLevel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Choose Level"));
    auto* prompt = new QLabel(QStringLiteral("Enter 0 for all levels or the number of levels:"), this);
    prompt->setGeometry(kChooseLevelMargin, kChooseLevelMargin, kChooseLevelWidth - 2 * kChooseLevelMargin, 20);
    level_ = new LevelSpinBox(this);
    level_->setGeometry(kChooseLevelMargin, 36, 100, kChooseLevelLineHeight);
    level_->setValue(0);

    // Measured from the bottom right: the buttons stand at y 110 - 10 - 24 = 76, Cancel at x 300 -
    // 10 - 80 = 210 and OK, 8 pixels to its left, at 122.
    const int buttonTop = kChooseLevelHeight - kChooseLevelMargin - kChooseLevelLineHeight;
    const int cancelLeft = kChooseLevelWidth - kChooseLevelMargin - kChooseLevelButtonWidth;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(cancelLeft - 8 - kChooseLevelButtonWidth, buttonTop, kChooseLevelButtonWidth,
                    kChooseLevelLineHeight);
    SetControlId(*ok, kChooseLevelOkId);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(cancelLeft, buttonTop, kChooseLevelButtonWidth, kChooseLevelLineHeight);
    SetControlId(*cancel, kChooseLevelCancelId);
    connect(ok, &QPushButton::clicked, this, &CChooseLevel::accept);
    connect(cancel, &QPushButton::clicked, this, &CChooseLevel::reject);

    setFixedSize(kChooseLevelWidth, kChooseLevelHeight);
    level_->setFocus();
    // With the opening 0 selected, the first digit typed replaces it: typing 3 gives 3, not 30 or
    // 03.
    level_->selectAll();
}

int CChooseLevel::GetLevel() const { return level_->value(); }

void CChooseLevel::accept()
{
    // A number still being typed counts, as OK reads the field.
    level_->interpretText();
    QDialog::accept();
}

std::optional<int> ChooseLevel(QWidget* parent)
{
    CChooseLevel dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.GetLevel();
}
