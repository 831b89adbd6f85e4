#pragma once

#include "itemforms/formfixture.h"

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace classdlgtest {

// The dialog's control of that id, failing the test when there is none.
template <class Control>
Control& ClassDlgControl(QWidget& dialog, int id)
{
    auto* control = dialog.findChild<Control*>(QStringLiteral("ctl%1").arg(id));
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << id;
        throw std::runtime_error("missing control");
    }
    return *control;
}

// Clicks OK as a user would, so a disabled OK does nothing.
inline void ClassDlgClickOk(QDialog& dialog)
{
    QTest::mouseClick(&ClassDlgControl<QPushButton>(dialog, 1), Qt::LeftButton);
}

// Makes the copy of a set file read-only (0444), as a user's chmod would.
inline void MakeReadOnly(vxtest::FormFixture& fixture, const std::string& fileName)
{
    namespace fs = std::filesystem;
    fs::permissions(fixture.File(fileName), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
}

inline std::wstring ClassDlgWide(const QString& text) { return text.toStdWString(); }

} // namespace classdlgtest
