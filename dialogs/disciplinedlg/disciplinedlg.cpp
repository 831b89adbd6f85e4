/*
 * Shows the list of disciplines with a combo of names to pick from, and turns the edited rows into
 * the result on OK. The constructor builds the controls and fills them from the rules object. From
 * then on the list widget holds the working rows, and a combo pick appends to it. Only accept()
 * hands the rows back to the rules, so a cancelled dialog leaves both the names and the shared set
 * as they were.
 */
#include "dialogs/disciplinedlg/disciplinedlg.h"

#include "dialogs/editablelistbox.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "shell/controlid.h"
#include "shell/qstringwide.h"

#include <QComboBox>
#include <QPushButton>

#include <utility>

namespace {

// The designed geometry, in pixels: the list over the combo on the left, OK
// and Cancel on the right.
constexpr int kDisciplineMargin = 10;
// With these values the buttons start at 10 * 2 + 220 = 240 and the dialog is 240 + 80 + 10 = 330
// wide; the combo starts at 10 + 180 + 8 = 198 and the dialog is 198 + 24 + 10 = 232 high.
constexpr int kDisciplineFieldWidth = 220;
constexpr int kDisciplineListHeight = 180;
constexpr int kDisciplineLineHeight = 24;
constexpr int kDisciplineButtonWidth = 80;
constexpr int kDisciplineButtonLeft = kDisciplineMargin * 2 + kDisciplineFieldWidth;
constexpr int kDisciplineWidth = kDisciplineButtonLeft + kDisciplineButtonWidth + kDisciplineMargin;
constexpr int kDisciplineComboTop = kDisciplineMargin + kDisciplineListHeight + 8;
constexpr int kDisciplineHeight = kDisciplineComboTop + kDisciplineLineHeight + kDisciplineMargin;

} // namespace

CDisciplineDlg::CDisciplineDlg(std::vector<std::wstring> disciplines, SortedStringSet& chosenNames, QWidget* parent)
    : QDialog(parent), rules_(std::move(disciplines), chosenNames)
{
    setWindowTitle(QStringLiteral("Choose Disciplines"));
    BuildControls();
    for (const std::wstring& name : rules_.OfferedNames()) InsertSortedNoCase(*combo_, ToQString(name));
    // A combo makes its first inserted entry current, so the choice is cleared to open with an
    // empty field.
    combo_->setCurrentIndex(-1);
    // The parameter was moved into rules_, so the names must be read back from there.
    for (const std::wstring& name : rules_.Disciplines()) list_->AddText(ToQString(name));
}

void CDisciplineDlg::BuildControls()
{
    setFixedSize(kDisciplineWidth, kDisciplineHeight);
    list_ = new EditableListBox(QStringLiteral(" &Disciplines:"), this);
    SetControlId(*list_, kDisciplineListId);
    list_->setGeometry(kDisciplineMargin, kDisciplineMargin, kDisciplineFieldWidth, kDisciplineListHeight);
    combo_ = new QComboBox(this);
    SetControlId(*combo_, kDisciplineComboId);
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setGeometry(kDisciplineMargin, kDisciplineComboTop, kDisciplineFieldWidth, kDisciplineLineHeight);
    // A pick of the entry already shown adds it again, as every pick does.
    connect(combo_, &QComboBox::activated, this, &CDisciplineDlg::OnNamePicked);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(*ok, kDisciplineOkId);
    ok->setDefault(true);
    ok->setGeometry(kDisciplineButtonLeft, kDisciplineMargin, kDisciplineButtonWidth, kDisciplineLineHeight);
    // accept is virtual, so the click runs the override below, which collects the rows first.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetControlId(*cancel, kDisciplineCancelId);
    cancel->setGeometry(kDisciplineButtonLeft, kDisciplineMargin + kDisciplineLineHeight + 6, kDisciplineButtonWidth,
                        kDisciplineLineHeight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDisciplineDlg::OnNamePicked(int index)
{
    const QString text = combo_->itemText(index);
    if (!text.isEmpty()) list_->AddText(text);
}

void CDisciplineDlg::accept()
{
    // Text still being typed is in the editor, not in the list, so it must be committed before
    // Texts() is read.
    list_->FinishEditing();
    std::vector<std::wstring> rows;
    for (const QString& text : list_->Texts()) rows.push_back(ToWide(text));
    rules_.Accept(rows);
    QDialog::accept();
}
