#pragma once

#include <QDialog>

#include <optional>

class LevelSpinBox;

// "Choose Level": how many levels of a diagram to show, 0 for all. It always
// opens at 0.
class CChooseLevel : public QDialog {
    Q_OBJECT

public:
    explicit CChooseLevel(QWidget* parent = nullptr);

    // The number shown; after OK, the number chosen.
    int GetLevel() const;

    void accept() override;

private:
    LevelSpinBox* level_ = nullptr;
};

// Runs the level chooser: the number of levels on OK, none on Cancel.
std::optional<int> ChooseLevel(QWidget* parent);
