#include "dialogs/multilineedit.h"

#include "dialogs/multilinewrap.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <QTextOption>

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
        const QTextOption::WrapMode wanted = WrapsAnywhere(shown->toPlainText())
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
