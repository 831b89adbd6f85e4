#pragma once

#include "dialogcontrols.h"
#include "itemforms/formfixture.h"

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace classdlgtest {

using dlgtest::RequireControl;

// Clicks OK as a user would, so a disabled OK does nothing.
inline void ClassDlgClickOk(QDialog& dialog)
{
    QTest::mouseClick(&RequireControl<QPushButton>(dialog, 1), Qt::LeftButton);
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
