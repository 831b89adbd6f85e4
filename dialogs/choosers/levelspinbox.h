#pragma once

#include <QSpinBox>

// The level chooser's number with its arrows: it takes any typed number from
// 0 up, while the arrows and the arrow keys stay within 0 to 256.
class LevelSpinBox : public QSpinBox {
    Q_OBJECT

public:
    // The spin box is control 1280 and its edit field 1281.
    explicit LevelSpinBox(QWidget* parent = nullptr);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};
