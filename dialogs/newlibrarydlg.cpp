/*
 * Collects the fields of a new library, shows live where its file will go, and writes that file on
 * OK. The constructor builds, places, fills and anchors the controls before it connects the two
 * edits that drive the status line. Each change of name or folder then runs UpdateStatus, which
 * also enables OK. On OK, accept takes the fields once, checks them by the same rule, asks before
 * overwriting and creates the file; the dialog closes only on success. The path rules and the
 * remembered folder live outside the dialog, which holds just widgets and the created path.
 */
#include "dialogs/newlibrarydlg.h"

#include "dialogs/classstorescan.h"
#include "dialogs/editclassstores.h"
#include "dialogs/editlibraryname.h"
#include "dialogs/middleelidedlabel.h"
#include "dialogs/multilineedit.h"
#include "dialogs/newlibraryfolder.h"
#include "dialogs/newlibraryrules.h"
#include "shell/controlid.h"
#include "shell/iuidialogs.h"
#include "shell/programicon.h"
#include "shell/qstringwide.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <cstdint>

namespace {

namespace newlibid {

// These ids link a widget made in BuildControls to its rows in the place and anchor tables. A new
// control needs an id here and a row in both tables, or it is left without a place or an anchor.
constexpr int kNameLabel = 1164;
constexpr int kName = 1163;
constexpr int kFolderLabel = 1237;
constexpr int kFolder = 1238;
constexpr int kBrowse = 1235;
constexpr int kUpperLine = 1241;
constexpr int kLowerLine = 1242;
constexpr int kStatus = 1239;
constexpr int kDescriptionLabel = 1165;
constexpr int kDescription = 1166;
constexpr int kAuthorLabel = 1245;
constexpr int kAuthor = 1247;
constexpr int kOrganisationLabel = 1246;
constexpr int kOrganisation = 1248;
constexpr int kClassStoreGroup = 1249;
constexpr int kClassStoreNote = 1250;
constexpr int kClassStores = 1240;
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;

} // namespace newlibid

// The dialog's designed size and its controls' places, in dialog units.
constexpr int kNewLibraryWidthUnits = 373;
// The lowest controls, the buttons, end at 229 + 14 = 243, which leaves the same margin of 7 units
// as at the top.
constexpr int kNewLibraryHeightUnits = 250;

struct NewLibraryPlace {
    int id;
    int left;
    int top;
    int width;
    int height;
};

constexpr std::array<NewLibraryPlace, 19> kNewLibraryPlaces{{
    {newlibid::kNameLabel, 7, 9, 76, 8},
    {newlibid::kName, 85, 7, 281, 14},
    {newlibid::kFolderLabel, 7, 27, 76, 8},
    {newlibid::kFolder, 85, 25, 225, 14},
    {newlibid::kBrowse, 314, 24, 52, 16},
    {newlibid::kUpperLine, 7, 45, 359, 2},
    {newlibid::kStatus, 7, 50, 359, 20},
    {newlibid::kLowerLine, 7, 73, 359, 2},
    {newlibid::kDescriptionLabel, 7, 81, 76, 8},
    {newlibid::kDescription, 85, 79, 281, 30},
    {newlibid::kAuthorLabel, 7, 115, 76, 8},
    {newlibid::kAuthor, 85, 113, 103, 14},
    {newlibid::kOrganisationLabel, 194, 115, 54, 8},
    {newlibid::kOrganisation, 250, 113, 116, 14},
    {newlibid::kClassStoreGroup, 7, 133, 359, 90},
    {newlibid::kClassStoreNote, 14, 146, 100, 40},
    {newlibid::kClassStores, 120, 144, 239, 73},
    {newlibid::kOkButton, 259, 229, 50, 14},
    {newlibid::kCancelButton, 316, 229, 50, 14},
}};

// The two codes go to the resizer's SetAnchor as they stand, one for each direction.
struct NewLibraryAnchor {
    int id;
    std::uint32_t horizontal;
    std::uint32_t vertical;
};

// In the order the anchors are set.
constexpr std::array<NewLibraryAnchor, 19> kNewLibraryAnchors{{
    {newlibid::kNameLabel, 3, 0x18},
    {newlibid::kName, 6, 0x18},
    {newlibid::kFolderLabel, 3, 0x18},
    {newlibid::kFolder, 6, 0x18},
    {newlibid::kBrowse, 5, 0x18},
    {newlibid::kUpperLine, 6, 0x18},
    {newlibid::kStatus, 6, 0x18},
    {newlibid::kLowerLine, 6, 0x18},
    {newlibid::kDescriptionLabel, 3, 0x18},
    {newlibid::kDescription, 6, 0x18},
    {newlibid::kAuthorLabel, 3, 0x18},
    {newlibid::kAuthor, 2, 0x18},
    {newlibid::kOrganisationLabel, 0, 0x18},
    {newlibid::kOrganisation, 0, 0x18},
    {newlibid::kClassStoreGroup, 6, 0x30},
    {newlibid::kClassStoreNote, 3, 0x30},
    {newlibid::kClassStores, 6, 0x30},
    {newlibid::kOkButton, 5, 0x28},
    {newlibid::kCancelButton, 5, 0x28},
}};

// Hands the control to the dialog, which deletes it as its Qt parent, and gives it the id by which
// PlaceControls finds it. The control's own type is returned, so callers can store it without a
// cast.
template <class Control>
Control* AdoptNewLibraryControl(QWidget* dialog, int id, Control* control)
{
    control->setParent(dialog);
    SetControlId(*control, id);
    return control;
}

// With a buddy, the letter after & in the text becomes a shortcut that moves the focus to that
// field. The field therefore has to exist before its label.
QLabel* NewLibraryLabel(QWidget* dialog, int id, const char* text, QWidget* buddy = nullptr)
{
    auto* label = AdoptNewLibraryControl(dialog, id, new QLabel(QString::fromLatin1(text)));
    if (buddy != nullptr) label->setBuddy(buddy);
    return label;
}

QFrame* NewLibraryLine(QWidget* dialog, int id)
{
    auto* line = AdoptNewLibraryControl(dialog, id, new QFrame);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// The order matters: places are found through the ids BuildControls sets, and the anchors are set
// once the controls stand at their designed places. The folder is filled in before the signals are
// connected, so UpdateStatus is called once by hand to set the first status and the state of OK.
CNewLibraryDlg::CNewLibraryDlg(IUiDialogs& dialogs, std::wstring_view modulePath, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setWindowTitle(QStringLiteral("Create New Class Library "));
    setWindowIcon(ProgramIcon());
    BuildControls();
    PlaceControls();
    folder_->setText(ToQString(NewLibraryBaseFolder::Initial()));
    FillClassStores(modulePath);
    UpdateStatus();
    AnchorControls();
    connect(name_, &QLineEdit::textChanged, this, &CNewLibraryDlg::UpdateStatus);
    connect(folder_, &QLineEdit::textChanged, this, &CNewLibraryDlg::UpdateStatus);
}

// The group box comes before the controls it frames, which are drawn over it.
void CNewLibraryDlg::BuildControls()
{
    // Qt's default tab order follows the order in which the controls join the dialog, so moving a
    // field here also changes where Tab goes.
    name_ = AdoptNewLibraryControl(this, newlibid::kName, new CEditLibraryName);
    NewLibraryLabel(this, newlibid::kNameLabel, "Library &Name:", name_);
    folder_ = AdoptNewLibraryControl(this, newlibid::kFolder, new QLineEdit);
    NewLibraryLabel(this, newlibid::kFolderLabel, "&Data Model Folder:", folder_);
    auto* browse = AdoptNewLibraryControl(this, newlibid::kBrowse, new QPushButton(QStringLiteral("Browse...")));
    // Push buttons in a QDialog are auto-default and would take over Enter while focused. Turning
    // that off here and on Cancel leaves Enter with OK.
    browse->setAutoDefault(false);
    NewLibraryLine(this, newlibid::kUpperLine);
    status_ = AdoptNewLibraryControl(this, newlibid::kStatus, new MiddleElidedLabel);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NewLibraryLine(this, newlibid::kLowerLine);
    description_ = AdoptNewLibraryControl(this, newlibid::kDescription, NewMultiLineEdit());
    NewLibraryLabel(this, newlibid::kDescriptionLabel, "&Description:", description_);
    author_ = AdoptNewLibraryControl(this, newlibid::kAuthor, new QLineEdit);
    NewLibraryLabel(this, newlibid::kAuthorLabel, "&Author:", author_);
    organisation_ = AdoptNewLibraryControl(this, newlibid::kOrganisation, new QLineEdit);
    NewLibraryLabel(this, newlibid::kOrganisationLabel, "&Organisation:", organisation_);
    AdoptNewLibraryControl(this, newlibid::kClassStoreGroup, new QGroupBox(QStringLiteral("Included Class Stores ")));
    auto* note = NewLibraryLabel(this, newlibid::kClassStoreNote,
                                 "Select on the right the default Class Stores that the library will use.");
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    classStores_ = AdoptNewLibraryControl(this, newlibid::kClassStores, new CEditClassStores);
    ok_ = AdoptNewLibraryControl(this, newlibid::kOkButton, new QPushButton(QStringLiteral("OK")));
    ok_->setDefault(true);
    auto* cancel = AdoptNewLibraryControl(this, newlibid::kCancelButton, new QPushButton(QStringLiteral("Cancel")));
    cancel->setAutoDefault(false);

    connect(browse, &QPushButton::clicked, this, &CNewLibraryDlg::OnBrowse);
    connect(ok_, &QPushButton::clicked, this, &CNewLibraryDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CNewLibraryDlg::reject);
}

// Matches each row to the dialog's direct children by id; inner widgets, such as the viewport of
// the description field, are left to their owners. A row whose id no child has is skipped
// silently.
void CNewLibraryDlg::PlaceControls()
{
    for (const NewLibraryPlace& place : kNewLibraryPlaces) {
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (ControlId(*child) == place.id) {
                child->setGeometry(DialogUnits(place.left, place.top, place.width, place.height));
            }
        }
    }
    resize(DialogUnits(0, 0, kNewLibraryWidthUnits, kNewLibraryHeightUnits).size());
}

void CNewLibraryDlg::AnchorControls()
{
    resizer_.Attach(this);
    for (const NewLibraryAnchor& anchor : kNewLibraryAnchors) {
        (void)resizer_.SetAnchor(anchor.id, anchor.horizontal, anchor.vertical);
    }
}

// Offers the stores found on the module's search path and lists one of them as the initial choice.
// SetAvailable comes first because the default is picked from what Available() returns; if neither
// known store is there, the list starts without one.
void CNewLibraryDlg::FillClassStores(std::wstring_view modulePath)
{
    OwnedStringArray folders;
    CVXClassStore::BuildSearchPath(modulePath, folders);
    classStores_->SetAvailable(ScanClassStores(folders));
    const std::wstring initial = DefaultClassStore(classStores_->Available());
    if (!initial.empty()) classStores_->AddItem(initial);
}

// Runs on every edit of name or folder, so the text, the tip and the OK button always come from
// the same pair of values.
void CNewLibraryDlg::UpdateStatus()
{
    const std::wstring name = ToWide(name_->text());
    const std::wstring folder = ToWide(folder_->text());
    const NewLibraryStatus status = NewLibraryStatusOf(name, folder);
    // A long path loses its middle on the line; the tip shows it whole.
    status_->SetFullText(ToQString(status.text));
    // Without a name or a folder there is no complete path, so the tip is cleared rather than left
    // showing the last one.
    status_->setToolTip(status.okEnabled ? ToQString(NewLibraryFilePath(folder, name)) : QString());
    ok_->setEnabled(status.okEnabled);
}

void CNewLibraryDlg::OnBrowse()
{
    const std::optional<std::wstring> chosen = dialogs_.ChooseFolder(L"Choose a base folder", ToWide(folder_->text()),
                                                                     this);
    // A cancelled chooser leaves the field alone. A new folder reaches the status line through
    // textChanged, so no call to UpdateStatus is needed.
    if (chosen) folder_->setText(ToQString(*chosen));
}

// Every early return leaves the dialog open with the user's entries, so they can be corrected and
// OK pressed again.
void CNewLibraryDlg::accept()
{
    const NewLibraryFields fields{ToWide(name_->text()), ToWide(folder_->text()), ToWide(description_->toPlainText()),
                                  ToWide(author_->text()), ToWide(organisation_->text()), classStores_->Items()};
    // Remembered before the checks, so the folder is proposed next time even if the overwrite is
    // declined or the creation fails. An empty folder is not stored and the earlier one stays.
    if (!fields.folder.empty()) NewLibraryBaseFolder::Remember(fields.folder);
    // The disabled button does not cover a direct call of accept, so the rule is tested again on
    // the fields just read.
    if (!NewLibraryStatusOf(fields.name, fields.folder).okEnabled) return;
    const std::wstring path = NewLibraryFilePath(fields.folder, fields.name);
    // The question is asked only for a path that is taken; for a free one the second operand is
    // not evaluated.
    if (IsNewLibraryPathTaken(path) && !ConfirmOverwrite(path)) return;
    const HRESULT result = CreateNewLibraryFile(fields);
    if (Failed(result)) {
        ShowCreationFailure(result);
        return;
    }
    // Set only after the file was created, so a non-empty CreatedPath() means success.
    createdPath_ = path;
    QDialog::accept();
}

// Any answer other than OK counts as a refusal.
bool CNewLibraryDlg::ConfirmOverwrite(const std::wstring& path)
{
    const std::wstring question = NewLibraryOverwriteQuestion(path);
    const PromptMessage message{question, {}, PromptIcon::Question, PromptButtons::OkCancel};
    return UserPromptRegistry::Current().Ask(message) == PromptAnswer::Ok;
}

// The cause stays in the error's chain below the dialog's own headline.
void CNewLibraryDlg::ShowCreationFailure(HRESULT result)
{
    VXComException record;
    record.SetResult(result);
    record.SetErrorFormat(result, L"%ls", kNewLibraryCreationFailed);
    ReportError(record, static_cast<WindowHandle>(parentWidget()));
}

// Dialog units of the dialog's font: a horizontal unit is a quarter of the
// average character width, a vertical one an eighth of the line height.
QRect CNewLibraryDlg::DialogUnits(int left, int top, int width, int height) const
{
    // Multiplying before dividing keeps the fraction until the end. With an average width of 6 and
    // a height of 16, {85, 7, 281, 14} becomes left 510 / 4 = 127, top 14, width 1686 / 4 = 421
    // and height 28.
    const int x = fontMetrics().averageCharWidth();
    const int y = fontMetrics().height();
    return {left * x / 4, top * y / 8, width * x / 4, height * y / 8};
}
