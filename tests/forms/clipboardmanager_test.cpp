/*
 * Drives a clipboard manager against the application's real clipboard, with row payloads and with
 * plain text. The fixture empties the clipboard and attaches a recording handler; a test fills the
 * clipboard through the manager or with raw bytes, pastes, and looks at the record.
 * handler.payloadsSeen tells whether a payload got as far as the handler and handler.pastes
 * whether it was taken, which shows on which side a refusal happened.
 */
#include "forms/clipboardmanager.h"
#include "forms/transferfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Clipboard : public vxtest::TransferTest {
protected:
    Clipboard()
    {
        // The clipboard is shared by the whole process, so content of an earlier test would still
        // be there.
        QGuiApplication::clipboard()->clear();
        manager.SetSource(&handler);
    }
    // setMimeData takes ownership of the object, hence the release().
    static void Put(const QByteArray& bytes) { QGuiApplication::clipboard()->setMimeData(Data(bytes).release()); }
    // Nothing was pasted and the library is as it was.
    void ExpectNothingChanged()
    {
        EXPECT_TRUE(handler.pastes.empty());
        EXPECT_FALSE(store.GetRootLibrary()->IsModified());
    }

    CClipboardManager manager;
};

TEST_F(Clipboard, CopiedRowPastesAsACopy)
{
    handler.selection = PumpRow();
    manager.Copy();
    EXPECT_TRUE(manager.CanPaste());
    EXPECT_FALSE(manager.CanPasteText());

    manager.Paste();
    ASSERT_EQ(handler.pastes.size(), 1u);
    EXPECT_EQ(handler.pastes[0].payload, TransferPayload(PumpRow()));
    EXPECT_EQ(handler.pastes[0].effect, Qt::CopyAction);
}

TEST_F(Clipboard, ForeignShortAndEmptyPayloadsNeverReachTheHandler)
{
    manager.Copy();  // nothing selected: an empty payload
    manager.Paste();
    for (const QByteArray& bytes : {ForeignRow(), ShortRow()}) {
        Put(bytes);
        manager.Paste();
    }
    EXPECT_EQ(handler.payloadsSeen, 0);
    ExpectNothingChanged();
}

TEST_F(Clipboard, PayloadOfAGoneItemIsRefused)
{
    handler.selection = PumpRow();
    manager.Copy();
    // The copied bytes stay well formed, so the payload does reach the handler, which then refuses
    // it.
    DeletePump();
    manager.Paste();
    EXPECT_EQ(handler.payloadsSeen, 1);
    ExpectNothingChanged();
}

struct TextCase {
    std::wstring copied;
    std::wstring pasted;
};

TEST_F(Clipboard, TextPastesUpToItsFirstLineEnd)
{
    // The first text has 2049 characters and ends in a non-ASCII one, so a cut at 2048 or a
    // narrowing conversion would show.
    const std::vector<TextCase> cases{
        {std::wstring(2048, L'x') + L"\u00e9", std::wstring(2048, L'x') + L"\u00e9"},
        {L"a\nb", L"a"},
        {L"a\r\nb", L"a"},
        {L"a\rb", L"a"},
        {L"\nb", L""},
        {L"", L""},
    };
    for (const TextCase& c : cases) {
        manager.CopyText(c.copied);
        EXPECT_EQ(manager.PasteText(), c.pasted);
    }
    EXPECT_TRUE(manager.CanPaste());
    EXPECT_TRUE(manager.CanPasteText());
    EXPECT_TRUE(manager.CanCopy());
}

TEST_F(Clipboard, NothingUsableOnTheClipboard)
{
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b>Pump</b>"));
    // Leaves html as the only format, so neither a row nor text can be found.
    html->removeFormat(QStringLiteral("text/plain"));
    QGuiApplication::clipboard()->setMimeData(html);
    EXPECT_FALSE(manager.CanPaste());
    EXPECT_FALSE(manager.CanPasteText());
    EXPECT_EQ(manager.PasteText(), L"");
    manager.Paste();
    EXPECT_EQ(handler.payloadsSeen, 0);
}

TEST(ClipboardWithoutHandler, PastesNoText)
{
    CClipboardManager manager;
    manager.CopyText(L"kept");
    EXPECT_EQ(manager.PasteText(), L"");
    EXPECT_TRUE(manager.CanPasteText());
}

} // namespace
