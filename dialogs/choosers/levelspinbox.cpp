/*
 * A spin box with two limits: typing may reach INT_MAX, while stepping goes through SteppedLevel
 * and stops at kMaxSteppedLevel. stepEnabled applies the same limits, so an arrow that could not
 * move the value is greyed.
 */
#include "dialogs/choosers/levelspinbox.h"

#include "dialogs/choosers/chooselevelrules.h"
#include "shell/controlid.h"

#include <QLineEdit>

#include <climits>

namespace {

constexpr int kLevelSpinId = 1280;
constexpr int kLevelEditId = 1281;

} // namespace

LevelSpinBox::LevelSpinBox(QWidget* parent) : QSpinBox(parent)
{
    // The full range keeps a typed number above the arrows' limit as typed.
    setRange(0, INT_MAX);
    setGroupSeparatorShown(false);
    SetControlId(*this, kLevelSpinId);
    SetControlId(*lineEdit(), kLevelEditId);
}

void LevelSpinBox::stepBy(int steps)
{
    // From a typed 1000, one step down gives 256, not 999, as the result is clamped.
    setValue(SteppedLevel(value(), steps));
    selectAll();
}

QAbstractSpinBox::StepEnabled LevelSpinBox::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (value() > 0) enabled |= StepDownEnabled;
    if (value() < kMaxSteppedLevel) enabled |= StepUpEnabled;
    return enabled;
}
