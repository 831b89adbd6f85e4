#include "dialogs/editlibraryname.h"

#include "dialogs/newlibraryrules.h"

#include <QApplication>
#include <QValidator>

#include <functional>
#include <utility>

namespace {

// Drops the refused characters from any new text, keeping the cursor where
// it was among the characters that stay. A text is never rejected whole, so
// the rest of a paste arrives.
class LibraryNameValidator final : public QValidator {
public:
    LibraryNameValidator(std::function<void()> onRefused, QObject* parent)
        : QValidator(parent), onRefused_(std::move(onRefused))
    {
    }

    State validate(QString& input, int& cursor) const override
    {
        QString kept;
        int keptCursor = cursor;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!IsRefusedInLibraryName(input[i].unicode())) {
                kept.append(input[i]);
            } else if (i < cursor) {
                --keptCursor;
            }
        }
        if (kept.size() != input.size()) {
            input = kept;
            cursor = keptCursor;
            onRefused_();
        }
        return Acceptable;
    }

private:
    std::function<void()> onRefused_;
};

} // namespace

CEditLibraryName::CEditLibraryName(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new LibraryNameValidator([this] { Refuse(); }, this));
}

void CEditLibraryName::Refuse()
{
    QApplication::beep();
    emit charactersRefused();
}
