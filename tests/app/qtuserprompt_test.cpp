#include "app/qtuserprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/waitcursor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace {

struct BoxCase {
    const char* name;
    PromptButtons buttons;
    QMessageBox::StandardButton clicked;  // NoButton: the box is closed with Escape
    PromptAnswer answer;
};

class QtMessageBox : public ::testing::TestWithParam<BoxCase> {};

// The box shows the text and caption as given and answers with the button the
// user pressed; a box closed without one answers as a headless run would.
TEST_P(QtMessageBox, AnswersTheButtonPressed)
{
    QtUserPrompt prompt;
    QString seenText;
    QString seenCaption;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenCaption = box->windowTitle();
        if (GetParam().clicked == QMessageBox::NoButton) {
            box->reject();
        } else {
            box->button(GetParam().clicked)->click();
        }
    });

    const PromptAnswer answer =
        prompt.Ask({L"Line one\nline two", L"Check for Errors?", PromptIcon::Question, GetParam().buttons});

    EXPECT_EQ(answer, GetParam().answer);
    EXPECT_EQ(seenText, QStringLiteral("Line one\nline two"));
    EXPECT_EQ(seenCaption, QStringLiteral("Check for Errors?"));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QtMessageBox,
    ::testing::Values(BoxCase{"Yes", PromptButtons::YesNoCancel, QMessageBox::Yes, PromptAnswer::Yes},
                      BoxCase{"No", PromptButtons::YesNoCancel, QMessageBox::No, PromptAnswer::No},
                      BoxCase{"Cancel", PromptButtons::YesNoCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
                      BoxCase{"Retry", PromptButtons::RetryCancel, QMessageBox::Retry, PromptAnswer::Retry},
                      BoxCase{"Ok", PromptButtons::Ok, QMessageBox::Ok, PromptAnswer::Ok},
                      BoxCase{"EscapeOnYesNo", PromptButtons::YesNo, QMessageBox::NoButton, PromptAnswer::No},
                      BoxCase{"EscapeOnRetry", PromptButtons::RetryCancel, QMessageBox::NoButton, PromptAnswer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtWaitCursor, ShowsTheWaitCursorForTheGuardsLifetime)
{
    QtUserPrompt prompt;
    IUserPrompt* previous = UserPromptRegistry::Install(&prompt);
    {
        CWaitCursor outer;
        CWaitCursor inner;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    UserPromptRegistry::Install(previous);
}

} // namespace
