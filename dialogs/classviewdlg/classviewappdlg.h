#pragma once

#include "dialogs/classviewdlg/classviewdlgrules.h"

#include <QDialog>

class QCloseEvent;
class QLineEdit;
class QPlainTextEdit;

// "ClassView Application Properties": the application data of a class view.
// Its Close button and its window's close box both keep what was typed; the
// class view dialog writes the texts on its own OK. Escape keeps nothing.
class CClassViewAppDlg : public QDialog {
    Q_OBJECT

public:
    CClassViewAppDlg(const ClassViewAppTexts& texts, bool readOnly, QWidget* parent = nullptr);

    // As given, or as typed once closed with Close or the close box.
    const ClassViewAppTexts& Texts() const { return texts_; }

    void accept() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowTexts();
    void ReadTexts();

    ClassViewAppTexts texts_;
    QLineEdit* application_ = nullptr;
    QLineEdit* owner_ = nullptr;
    QLineEdit* version_ = nullptr;
    QPlainTextEdit* classes_ = nullptr;
    QLineEdit* usage_ = nullptr;
    QLineEdit* activity_ = nullptr;
};
