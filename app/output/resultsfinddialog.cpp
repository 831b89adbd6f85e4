/*
 * Builds the find dialog from plain Qt widgets and runs its searches directly on the text view it
 * was given. The widgets themselves hold the search text and options, so each search reads them
 * afresh and there is no second copy to keep in step. The outcome shows as the view's new
 * selection, or as a message in the label at the bottom.
 */
#include "app/output/resultsfinddialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

QTextDocument::FindFlags ToFindFlags(const ResultsFindOptions& options)
{
    // No flags at all means a forward search that ignores case and also matches parts of words.
    QTextDocument::FindFlags flags;
    if (options.matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWord) flags |= QTextDocument::FindWholeWords;
    if (options.up) flags |= QTextDocument::FindBackward;
    return flags;
}

CResultsFindDialog::CResultsFindDialog(QTextEdit& view)
    : QDialog(&view), view_(view), findText_(new QLineEdit(this)),
      wholeWord_(new QCheckBox(tr("Match &whole word only"), this)),
      matchCase_(new QCheckBox(tr("Match &case"), this)), up_(new QRadioButton(tr("&Up"), this)),
      down_(new QRadioButton(tr("&Down"), this)), notFound_(new QLabel(this))
{
    setWindowTitle(tr("Find"));
    findText_->setObjectName(QStringLiteral("findText"));
    wholeWord_->setObjectName(QStringLiteral("wholeWord"));
    matchCase_->setObjectName(QStringLiteral("matchCase"));
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    notFound_->setObjectName(QStringLiteral("notFound"));
    // Agrees with the default of ResultsFindOptions, where up is false.
    down_->setChecked(true);

    auto* direction = new QGroupBox(tr("Direction"), this);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* findNext = buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
    findNext->setObjectName(QStringLiteral("findNext"));
    // As the default button it also answers Enter, so typing a text and pressing Enter searches.
    findNext->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    // The answer shows in the dialog; the button needs nothing from it.
    connect(findNext, &QPushButton::clicked, this, [this] { (void)FindNext(); });
    // Cancel just hides the dialog, so the text and options are still there when it is shown
    // again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Fi&nd what:"), this), 0, 0);
    grid->addWidget(findText_, 0, 1, 1, 2);
    grid->addWidget(wholeWord_, 1, 0, 1, 2);
    grid->addWidget(matchCase_, 2, 0, 1, 2);
    grid->addWidget(direction, 1, 2, 2, 1);
    grid->addWidget(notFound_, 3, 0, 1, 3);
    grid->addWidget(buttons, 0, 3, 4, 1);
}

void CResultsFindDialog::SetFindText(const QString& text)
{
    findText_->setText(text);
}

void CResultsFindDialog::SetOptions(const ResultsFindOptions& options)
{
    matchCase_->setChecked(options.matchCase);
    wholeWord_->setChecked(options.wholeWord);
    up_->setChecked(options.up);
    // Needed as well as the line above: Qt ignores unchecking the checked button of an exclusive
    // pair, so going from up to down works by checking this one.
    down_->setChecked(!options.up);
}

ResultsFindOptions CResultsFindDialog::GetOptions() const
{
    return {matchCase_->isChecked(), wholeWord_->isChecked(), up_->isChecked()};
}

bool CResultsFindDialog::FindNext()
{
    const QString text = findText_->text();
    // An empty text counts as not found without asking the view. A match becomes the selection and
    // moves the cursor, so the next call continues from there; the search does not wrap round at
    // the end of the text.
    const bool found = !text.isEmpty() && view_.find(text, ToFindFlags(GetOptions()));
    // A hit clears the message left by an earlier miss.
    notFound_->setText(found ? QString() : tr("Cannot find \"%1\"").arg(text));
    return found;
}
