#pragma once

#include "shell/dialogresizer.h"
#include "shell/iuidialogs.h"

#include <QDialog>

class QLineEdit;

// "Import 12.1 Class Library": asks for a legacy library and, optionally, its
// units file. It neither opens nor tests them: after OK the caller hands the
// texts to the import, which reports what is wrong with them.
class CImport121Library : public QDialog {
    Q_OBJECT

public:
    explicit CImport121Library(QWidget* parent = nullptr);

    // What the user chose; valid after OK.
    const ImportLibraryChoice& GetChoice() const { return choice_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();

    QLineEdit* libraryPath_ = nullptr;
    QLineEdit* uomPath_ = nullptr;
    CDialogResizer resizer_;
    bool resizerAttached_ = false;
    ImportLibraryChoice choice_;
};
