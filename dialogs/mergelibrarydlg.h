#pragma once

#include "shell/dialogresizer.h"
#include "shell/iuidialogs.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// "Merge Library": asks for the class library to merge into the open one and
// whether its values overwrite existing ones. The file is neither opened nor
// tested here: after OK the caller hands the text to the merge.
class CMergeLibrary : public QDialog {
    Q_OBJECT

public:
    explicit CMergeLibrary(QWidget* parent = nullptr);

    // What the user chose; valid after OK.
    const MergeLibraryChoice& GetChoice() const { return choice_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();

    QLineEdit* path_ = nullptr;
    QCheckBox* overwrite_ = nullptr;
    CDialogResizer resizer_;
    bool resizerAttached_ = false;
    MergeLibraryChoice choice_;
};
