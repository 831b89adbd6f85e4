#pragma once

#include "shell/dialogresizer.h"

#include <QDialog>

class LibraryDocument;
class QLineEdit;

// "Query Route Mapping": asks the document's migration service how a route of
// a class of the old data model is translated, once mapping files are loaded.
// It can be widened but neither made taller nor smaller than it opens.
class QueryRouteMappingDialog : public QDialog {
    Q_OBJECT

public:
    // document must outlive the dialog; parent is the window the dialog's
    // boxes belong to.
    explicit QueryRouteMappingDialog(LibraryDocument& document, QWidget* parent = nullptr);

    // "Find Mapping".
    void OnBnClickedFindmapping();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ShowError(const QString& text);

    LibraryDocument& document_;
    QLineEdit* className_ = nullptr;
    QLineEdit* route_ = nullptr;
    QLineEdit* translated_ = nullptr;
    CDialogResizer resizer_;
    bool resizerAttached_ = false;
};
