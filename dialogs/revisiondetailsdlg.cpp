/*
 * Shows the five texts of one revision in a fixed pixel layout and writes them back on OK. The
 * constructor builds the controls, then fills them and sets what may be edited, depending on
 * whether the revision is new and whether it is writable. From then on the controls hold the
 * working texts: OnBrowse and accept read them through ControlFields, and the revision stays
 * untouched until accept has had the fields checked. The signals must be connected before the
 * first fill, because the Label's text drives the OK button of a new revision.
 */
#include "dialogs/revisiondetailsdlg.h"

#include "dialogs/multilineedit.h"
#include "globalinclude/userpromptregistry.h"
#include "objectmodel/omrevision.h"
#include "shell/controlid.h"
#include "shell/qstringwide.h"
#include "shell/threadrefusal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// BuildControls sets these ids on the controls; showEvent uses the same constants to anchor OK,
// Cancel and the icon.
constexpr int kRevisionOkId = 1;
constexpr int kRevisionCancelId = 2;
constexpr int kRevisionLabelId = 1140;
constexpr int kRevisionNameId = 1153;
constexpr int kRevisionDescriptionId = 1151;
constexpr int kRevisionNoteId = 1142;
constexpr int kRevisionMappingFileId = 1148;
constexpr int kRevisionBrowseId = 1156;
constexpr int kRevisionIconId = 1091;

// The designed geometry, in pixels: labels in a column on the left, the
// fields beside them, the buttons and the icon along the bottom.
constexpr int kDetailsWidth = 440;
// The last row ends at 246 and the icon starts at 268, so a taller row or another one needs more
// height here; nothing checks for overlap.
constexpr int kDetailsHeight = 310;
constexpr int kDetailsMargin = 10;
constexpr int kDetailsLabelWidth = 90;
// 10 + 90 + 5 = 105, which leaves the fields 440 - 105 - 10 = 325 wide.
constexpr int kDetailsFieldLeft = kDetailsMargin + kDetailsLabelWidth + 5;
constexpr int kDetailsFieldWidth = kDetailsWidth - kDetailsFieldLeft - kDetailsMargin;
constexpr int kDetailsLineHeight = 24;
constexpr int kDetailsTextHeight = 70;
constexpr int kDetailsButtonWidth = 80;
constexpr int kDetailsBrowseWidth = 30;
constexpr int kDetailsIconSize = 32;

// An id of 0 leaves the control without one, as for the row captions. The control comes back with
// its own type, so it can be created, placed and stored in one expression.
template <class Control>
Control* PlaceRevisionDetailsControl(Control* control, int id, const QRect& geometry)
{
    if (id > 0) SetControlId(*control, id);
    control->setGeometry(geometry);
    return control;
}

} // namespace

CRevisionDetailsDlg::CRevisionDetailsDlg(COMRevision& revision, bool isNew, bool writable, QWidget* parent)
    : QDialog(parent), revision_(revision), isNew_(isNew), writable_(writable)
{
    setWindowTitle(ToQString(kRevisionDetailsCaption));
    // Must run before ApplyInitialState, which uses the control pointers; they are null until
    // here.
    BuildControls();
    resize(kDetailsWidth, kDetailsHeight);
    ApplyInitialState();
}

void CRevisionDetailsDlg::BuildControls()
{
    int top = kDetailsMargin;
    // Puts a caption and its field at top, then moves top past the field and a gap of 6. With
    // heights 24, 24, 70, 70 and 24 the rows start at 10, 40, 70, 146 and 222.
    auto addRow = [&](const char* text, QWidget* field, int id, int height, int width) {
        PlaceRevisionDetailsControl(new QLabel(QString::fromLatin1(text), this), 0,
                     QRect(kDetailsMargin, top + 3, kDetailsLabelWidth, kDetailsLineHeight - 6));
        PlaceRevisionDetailsControl(field, id, QRect(kDetailsFieldLeft, top, width, height));
        top += height + 6;
    };
    addRow("Label: ", label_ = new QLineEdit(this), kRevisionLabelId, kDetailsLineHeight, kDetailsFieldWidth);
    addRow("Display Name:", name_ = new QLineEdit(this), kRevisionNameId, kDetailsLineHeight, kDetailsFieldWidth);
    addRow("Description:", description_ = NewMultiLineEdit(this), kRevisionDescriptionId, kDetailsTextHeight,
           kDetailsFieldWidth);
    addRow("Note:", note_ = NewMultiLineEdit(this), kRevisionNoteId, kDetailsTextHeight, kDetailsFieldWidth);
    // Taken before addRow moves top on, so that the browse button lands beside its field at 222
    // and not below it at 252.
    const int mappingTop = top;
    // 325 - 30 - 5 = 290: the field ends at 395 and the browse button starts at 400.
    addRow("Mapping File:", mappingFile_ = new QLineEdit(this), kRevisionMappingFileId, kDetailsLineHeight,
           kDetailsFieldWidth - kDetailsBrowseWidth - 5);
    browse_ = PlaceRevisionDetailsControl(new QPushButton(QStringLiteral("..."), this), kRevisionBrowseId,
                           QRect(kDetailsWidth - kDetailsMargin - kDetailsBrowseWidth, mappingTop, kDetailsBrowseWidth,
                                 kDetailsLineHeight));

    // The bottom row is laid out from the right edge: Cancel at 350, OK at 262, the icon at 222.
    // It uses the designed size because the constructor resizes the dialog only afterwards.
    const int buttonTop = kDetailsHeight - kDetailsMargin - kDetailsLineHeight;
    const int cancelLeft = kDetailsWidth - kDetailsMargin - kDetailsButtonWidth;
    const int okLeft = cancelLeft - 8 - kDetailsButtonWidth;
    ok_ = PlaceRevisionDetailsControl(new QPushButton(QStringLiteral("OK"), this), kRevisionOkId,
                       QRect(okLeft, buttonTop, kDetailsButtonWidth, kDetailsLineHeight));
    cancel_ = PlaceRevisionDetailsControl(new QPushButton(QStringLiteral("Cancel"), this), kRevisionCancelId,
                           QRect(cancelLeft, buttonTop, kDetailsButtonWidth, kDetailsLineHeight));
    icon_ = PlaceRevisionDetailsControl(new QLabel(this), kRevisionIconId,
                         QRect(okLeft - 8 - kDetailsIconSize, kDetailsHeight - kDetailsMargin - kDetailsIconSize,
                               kDetailsIconSize, kDetailsIconSize));
    icon_->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(kDetailsIconSize));
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, &CRevisionDetailsDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CRevisionDetailsDlg::reject);
    connect(browse_, &QPushButton::clicked, this, &CRevisionDetailsDlg::OnBrowse);
    // textChanged also fires when the program sets a different text, so filling in the revision's
    // Label runs OnLabelChanged too.
    connect(label_, &QLineEdit::textChanged, this, &CRevisionDetailsDlg::OnLabelChanged);
}

void CRevisionDetailsDlg::ApplyInitialState()
{
    const RevisionDetailsControls controls = InitialRevisionDetailsControls(isNew_, writable_);
    label_->setReadOnly(controls.labelReadOnly);
    // Must come before ShowFields: for a new revision that already has a Label, the fill enables
    // OK through OnLabelChanged, and setting the initial state later would disable it again.
    ok_->setEnabled(controls.okEnabled);
    ShowFields(ReadRevisionFields(revision_));
    // The casts give the list a single element type. Cancel is not in it, so a dialog that may not
    // write can still be closed.
    for (QWidget* edit : {static_cast<QWidget*>(browse_), static_cast<QWidget*>(label_),
                          static_cast<QWidget*>(description_), static_cast<QWidget*>(note_),
                          static_cast<QWidget*>(mappingFile_), static_cast<QWidget*>(name_)}) {
        edit->setEnabled(controls.editsEnabled);
    }
}

void CRevisionDetailsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so
    // the frame the window system adds is part of the initial size.
    if (attached_) return;
    // A dialog gets a show event each time it is shown again; the flag keeps the registration to
    // the first.
    attached_ = true;
    resizer_.Attach(this);
    for (const int id : {kRevisionOkId, kRevisionCancelId, kRevisionIconId}) {
        [[maybe_unused]] const bool anchored = resizer_.SetAnchor(id, 5, 0x28);
    }
}

// Overwrites all five controls, so a caller must pass in the typed texts it wants to keep, as
// OnBrowse does.
void CRevisionDetailsDlg::ShowFields(const RevisionDetailsFields& fields)
{
    label_->setText(ToQString(fields.label));
    name_->setText(ToQString(fields.name));
    description_->setPlainText(ToQString(fields.description));
    note_->setPlainText(ToQString(fields.note));
    mappingFile_->setText(ToQString(fields.mappingFile));
}

RevisionDetailsFields CRevisionDetailsDlg::ControlFields() const
{
    return {
        .label = ToWide(label_->text()),
        .name = ToWide(name_->text()),
        .description = ToWide(description_->toPlainText()),
        .note = ToWide(note_->toPlainText()),
        .mappingFile = ToWide(mappingFile_->text()),
    };
}

void CRevisionDetailsDlg::OnLabelChanged()
{
    // An existing revision keeps the OK state that ApplyInitialState gave it, although filling its
    // Label can bring control here as well.
    if (isNew_) ok_->setEnabled(IsNewRevisionOkEnabled(writable_, ToWide(label_->text())));
}

void CRevisionDetailsDlg::OnBrowse()
{
    // Taking all the fields keeps what the user has typed so far when they are shown again below;
    // the current mapping file is also the name the prompt starts with.
    RevisionDetailsFields fields = ControlFields();
    const std::optional<std::wstring> chosen = UserPromptRegistry::Current().ChooseFileToOpen(
        {.title = kMappingFileBrowseTitle,
         .filter = kMappingFileBrowseFilter,
         .defaultSuffix = {},
         .folder = {},
         .fileName = fields.mappingFile,
         .mayNotExist = false});
    if (!chosen) return;
    fields.mappingFile = *chosen;
    ShowFields(fields);
}

void CRevisionDetailsDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    // All five fields are checked before the first is written, so a refusal leaves the revision as
    // it was and the dialog open with the typed texts.
    const RevisionDetailsFields fields = ControlFields();
    if (RefuseUnstorableRevisionFields(fields)) {
        ShowThreadRefusal(this);
        return;
    }
    WriteRevisionFields(fields, revision_);
    // Closes the dialog with the accepted result, so it comes only after the revision has been
    // written.
    QDialog::accept();
}
