#pragma once

#include "dialogs/editablelistbox.h"

class CVXClassStore;
class IUiDialogs;

// The class dialog's superclass list. Its browse button picks a class of the
// store: the choice replaces the selected entry, or is appended and selected.
class CSuperClassEdit final : public EditableListBox {
    Q_OBJECT

public:
    CSuperClassEdit(const QString& title, const CVXClassStore& store, IUiDialogs& dialogs, QWidget* parent = nullptr);

protected:
    void onBrowse() override;

private:
    const CVXClassStore& store_;
    IUiDialogs& dialogs_;
};
