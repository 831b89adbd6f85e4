#pragma once

#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

// The item dialogs name each control "ctl<id>" after its resource id, so the
// tests reach a control by the id the dialog's code uses.
namespace dlgtest {

// The dialog's control of that id; null when there is none.
template <class Control = QWidget>
Control* FindControl(const QWidget& dialog, int id)
{
    return dialog.findChild<Control*>(QStringLiteral("ctl%1").arg(id));
}

// The dialog's control of that id, failing the test (but going on) when there is none.
template <class Control = QWidget>
Control* ExpectControl(const QWidget& dialog, int id)
{
    auto* control = FindControl<Control>(dialog, id);
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// The dialog's control of that id, failing the test and leaving it when there is none.
template <class Control>
Control& RequireControl(const QWidget& dialog, int id)
{
    auto* control = FindControl<Control>(dialog, id);
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << id;
        throw std::runtime_error("missing control");
    }
    return *control;
}

// Clicks the button of that id as a user would, so a disabled one does nothing.
inline void ClickControl(const QWidget& dialog, int id)
{
    QTest::mouseClick(ExpectControl<QPushButton>(dialog, id), Qt::LeftButton);
}

} // namespace dlgtest
