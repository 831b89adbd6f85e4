#include "dialogs/multilineedit.h"

#include "dialogs/multilinewrap.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <QTextOption>

#include <string_view>

namespace {

// The modes this field chooses between; a field that does not wrap keeps its
// mode, as a line that is never broken is laid out in time by its length.
bool IsWordWrapChoice(QTextOption::WrapMode mode)
{
    return mode == QTextOption::WrapAnywhere || mode == QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Chooses the wrap mode from the text before any of it is laid out, so that
// no change, however long the text it brings, is laid out in the slow mode.
class MultiLineLayout final : public QPlainTextDocumentLayout {
public:
    explicit MultiLineLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        QTextDocument* shown = document();
        const QString text = shown->toPlainText();
        const QTextOption::WrapMode wanted =
            WrapsAnywhere(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())))
                ? QTextOption::WrapAnywhere
                : QTextOption::WrapAtWordBoundaryOrAnywhere;
        QTextOption option = shown->defaultTextOption();
        if (!IsWordWrapChoice(option.wrapMode()) || option.wrapMode() == wanted) {
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
            return;
        }
        // Setting the option lays out the whole document again, in the new mode.
        option.setWrapMode(wanted);
        shown->setDefaultTextOption(option);
    }
};

} // namespace

QPlainTextEdit* NewMultiLineEdit(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    auto* document = new QTextDocument(edit);
    document->setDocumentLayout(new MultiLineLayout(document));
    edit->setDocument(document);
    return edit;
}
