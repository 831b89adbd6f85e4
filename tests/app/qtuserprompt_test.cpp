/*
 * Drives the Qt prompts from inside: a zero-delay timer is queued first, then the blocking call
 * opens its dialog, and the timer's callback finds that dialog as the active modal widget and
 * operates it. The tests compare what the call returns with the button pressed, the way the box
 * was closed or the file name selected. The last test needs no dialog; it follows the
 * application's override cursor while wait cursor guards live.
 */
#include "app/frame/qtuserprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/waitcursor.h"
#include "support/scoped_temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// QMessageBox::button returns null for a standard button that the box does not have, so clicked
// must name a button of the row's own set or be NoButton.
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
    // The callback runs while Ask waits in the box's event loop, so the locals it captures by
    // reference are still alive.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenCaption = box->windowTitle();
        // Qt has no standard Overwrite button; the prompt uses Save with another label, so the
        // rows click Save and expect Overwrite.
        if (GetParam().buttons == PromptButtons::OverwriteCancel) {
            EXPECT_EQ(box->button(QMessageBox::Save)->text(), QStringLiteral("Overwrite"));
        }
        if (GetParam().clicked == QMessageBox::NoButton) {
            // Closes the box without a button being clicked, so the prompt has to choose the
            // answer: No for YesNo, Cancel for the sets that have one.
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
                      BoxCase{"OkOnOkCancel", PromptButtons::OkCancel, QMessageBox::Ok, PromptAnswer::Ok},
                      BoxCase{"CancelOnOkCancel", PromptButtons::OkCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
                      BoxCase{"EscapeOnYesNo", PromptButtons::YesNo, QMessageBox::NoButton, PromptAnswer::No},
                      BoxCase{"EscapeOnRetry", PromptButtons::RetryCancel, QMessageBox::NoButton,
                              PromptAnswer::Cancel},
                      BoxCase{"EscapeOnOkCancel", PromptButtons::OkCancel, QMessageBox::NoButton,
                              PromptAnswer::Cancel},
                      BoxCase{"Overwrite", PromptButtons::OverwriteCancel, QMessageBox::Save, PromptAnswer::Overwrite},
                      BoxCase{"CancelOnOverwrite", PromptButtons::OverwriteCancel, QMessageBox::Cancel,
                              PromptAnswer::Cancel},
                      BoxCase{"EscapeOnOverwrite", PromptButtons::OverwriteCancel, QMessageBox::NoButton,
                              PromptAnswer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

// The chooser takes the filter, the proposed name and the default suffix, which
// completes a name typed without one.
TEST(QtFileChooser, OffersTheProposedNameAndCompletesTheSuffix)
{
    vxtest::ScopedTempFolder folder;
    QtUserPrompt prompt;
    QStringList filters;
    QString suffix;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        // Replaces the proposed "Pumps.vxcs" by a name without a suffix; the chooser turns "Plant"
        // into "Plant.vxcs".
        dialog->selectFile(QString::fromStdString(folder.File("Plant")));
        // accept() is protected in QFileDialog but public in QDialog. The cast makes it callable,
        // and being virtual it still runs QFileDialog's version, which completes the file
        // selection.
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    FileChoice choice;
    choice.filter = L"Tolvik Ferrano Class Store Files (*.vxcs)";
    choice.defaultSuffix = L"vxcs";
    const std::wstring proposed = folder.WideFile("Pumps.vxcs");
    choice.fileName = proposed;

    const std::optional<std::wstring> chosen = prompt.ChooseFileToSave(choice);

    EXPECT_EQ(filters, QStringList{QStringLiteral("Tolvik Ferrano Class Store Files (*.vxcs)")});
    EXPECT_EQ(suffix, QStringLiteral("vxcs"));
    EXPECT_EQ(chosen, folder.WideFile("Plant.vxcs"));
}

TEST(QtWaitCursor, ShowsTheWaitCursorForTheGuardsLifetime)
{
    QtUserPrompt prompt;
    // The guards reach the prompt through the registry, so it is installed before the first one is
    // made.
    IUserPrompt* previous = UserPromptRegistry::Install(&prompt);
    {
        // With two guards at once, the override cursor must be gone only after both have ended; a
        // nested guard may not leave one behind on Qt's cursor stack.
        CWaitCursor outer;
        CWaitCursor inner;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    UserPromptRegistry::Install(previous);
}

} // namespace
