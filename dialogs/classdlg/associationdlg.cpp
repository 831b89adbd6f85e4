/*
 * Builds and runs the dialog for one association, with its name, category, disciplines and two
 * role panels. The constructor creates the controls, fills them from the rules' opening values and
 * then sets what is enabled. Typed values stay in the controls until OK, while the browse handlers
 * store the chosen class, disciplines and custom properties in rules_ at once and show them from
 * there. accept collects the controls with ControlFields, passes them to the rules' Commit and
 * closes the dialog only when that reports a write. A role index of 0 means Role A and 1 means
 * Role B throughout.
 */
#include "dialogs/classdlg/associationdlg.h"

#include "classstore/csassociation.h"
#include "classstore/csitemtype.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"
#include "shell/iuidialogs.h"
#include "shell/librarydocument.h"
#include "shell/qstringwide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The designed geometry, in pixels: the association's fields on top, the two
// roles side by side below them, the buttons along the bottom.
constexpr int kAssociationDlgWidth = 580;
constexpr int kAssociationDlgHeight = 430;
constexpr int kAssociationDlgMargin = 10;
constexpr int kAssociationDlgLine = 24;
constexpr int kAssociationDlgLabelWidth = 100;
constexpr int kAssociationDlgButtonWidth = 80;
// Two panels fit side by side: the first spans 10 to 285 and the second starts at 580 - 10 - 275 =
// 295.
constexpr int kAssociationRoleWidth = 275;
// The panels start at 104, below the three rows, and end at 394, just above the buttons at 430 -
// 10 - 24 = 396.
constexpr int kAssociationRoleHeight = 290;

// The buddy receives the focus when the label's & shortcut is pressed, so the field has to be
// created before its label.
QLabel* AssociationDlgLabel(const char* text, QWidget* parent, int left, int top, QWidget* buddy)
{
    auto* label = PlaceControl(new QLabel(QString::fromLatin1(text), parent), 0,
                               QRect(left, top + 3, kAssociationDlgLabelWidth, 18));
    label->setBuddy(buddy);
    return label;
}

} // namespace

CAssociationDlg::CAssociationDlg(LibraryDocument& document, IUiDialogs& dialogs, CCSAssociation* item,
                                 COMVXClassLibrary* library, QWidget* parent)
    : QDialog(parent), document_(document), dialogs_(dialogs), rules_(document.GetClassStore(), item, library)
{
    // The order matters: ShowOpening writes into the controls made here and relies on their
    // signals being connected already, and ApplyFlags judges OK by the name that ShowOpening has
    // filled in.
    BuildControls();
    setFixedSize(kAssociationDlgWidth, kAssociationDlgHeight);
    ShowOpening();
    ApplyFlags();
}

void CAssociationDlg::BuildControls()
{
    const int fieldLeft = kAssociationDlgMargin + kAssociationDlgLabelWidth;
    const int fieldWidth = kAssociationDlgWidth - fieldLeft - kAssociationDlgMargin;
    int top = kAssociationDlgMargin;
    name_ = PlaceControl(new QLineEdit(this), kNameId,
                         QRect(fieldLeft, top, fieldWidth, kAssociationDlgLine));
    AssociationDlgLabel("&Name:", this, kAssociationDlgMargin, top, name_);
    top += kAssociationDlgLine + 6;
    category_ = PlaceControl(new QComboBox(this), kCategoryId,
                             QRect(fieldLeft, top, fieldWidth, kAssociationDlgLine));
    category_->setEditable(true);
    // Enter in the edit field must not add the typed text to the list.
    category_->setInsertPolicy(QComboBox::NoInsert);
    AssociationDlgLabel("&Category:", this, kAssociationDlgMargin, top, category_);
    top += kAssociationDlgLine + 6;
    // Display only: the list changes through Browse alone.
    disciplines_ = PlaceControl(new QLineEdit(this), kDisciplinesId,
                                QRect(fieldLeft, top, fieldWidth - 85, kAssociationDlgLine));
    disciplines_->setReadOnly(true);
    AssociationDlgLabel("&Disciplines:", this, kAssociationDlgMargin, top, disciplines_);
    disciplinesBrowse_ = PlaceControl(new QPushButton(QStringLiteral("Browse..."), this),
                                      kDisciplinesBrowseId,
                                      QRect(fieldLeft + fieldWidth - 80, top, 80, kAssociationDlgLine));
    top += kAssociationDlgLine + 10;
    BuildRole(0, kAssociationDlgMargin, top);
    BuildRole(1, kAssociationDlgWidth - kAssociationDlgMargin - kAssociationRoleWidth, top);

    const int buttonTop = kAssociationDlgHeight - kAssociationDlgMargin - kAssociationDlgLine;
    const int cancelLeft = kAssociationDlgWidth - kAssociationDlgMargin - kAssociationDlgButtonWidth;
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), 1,
                       QRect(cancelLeft - 8 - kAssociationDlgButtonWidth, buttonTop,
                                           kAssociationDlgButtonWidth, kAssociationDlgLine));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2,
                                QRect(cancelLeft, buttonTop, kAssociationDlgButtonWidth,
                                                    kAssociationDlgLine));
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, &CAssociationDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CAssociationDlg::reject);
    connect(name_, &QLineEdit::textChanged, this, &CAssociationDlg::OnNameChanged);
    connect(disciplinesBrowse_, &QPushButton::clicked, this, &CAssociationDlg::OnBrowseDisciplines);
}

// Builds one panel and stores its controls in roles_[role]. The controls are children of the group
// box, so the coordinates below count from the panel's corner and both roles share them.
void CAssociationDlg::BuildRole(int role, int left, int top)
{
    auto* group = PlaceControl(new QGroupBox(role == 0 ? QStringLiteral("Role &A")
                                                                     : QStringLiteral("Role &B"), this),
                               0, QRect(left, top, kAssociationRoleWidth, kAssociationRoleHeight));
    constexpr int inner = 10;
    constexpr int fieldLeft = inner + kAssociationDlgLabelWidth;
    // 275 - 110 - 10 = 155.
    constexpr int fieldWidth = kAssociationRoleWidth - fieldLeft - inner;
    RoleControls& controls = roles_[static_cast<std::size_t>(role)];
    const std::size_t slot = static_cast<std::size_t>(role);
    int y = 22;
    controls.name = PlaceControl(new QLineEdit(group), kRoleNameIds[slot],
                                 QRect(fieldLeft, y, fieldWidth, kAssociationDlgLine));
    AssociationDlgLabel("&Role Name:", group, inner, y, controls.name);
    y += kAssociationDlgLine + 6;
    controls.multiplicity = PlaceControl(new QComboBox(group), kMultiplicityIds[slot],
                                         QRect(fieldLeft, y, 60, kAssociationDlgLine));
    // The order of the entries is part of the data: ShowOpening and ControlFields exchange the
    // index with the rules, 0 for "1" and 1 for "n". Another order would change the meaning of the
    // stored choice.
    controls.multiplicity->addItems({QStringLiteral("1"), QStringLiteral("n")});
    AssociationDlgLabel("&Multiplicity:", group, inner, y, controls.multiplicity);
    y += kAssociationDlgLine + 6;
    // The class is picked with Browse, so that the name comes from an item of the store. The field
    // takes 90 of the 155 pixels and leaves 5 before the button.
    controls.className = PlaceControl(new QLineEdit(group), kClassIds[slot],
                                      QRect(fieldLeft, y, fieldWidth - 65, kAssociationDlgLine));
    controls.className->setReadOnly(true);
    AssociationDlgLabel("&Class:", group, inner, y, controls.className);
    controls.browse = PlaceControl(new QPushButton(QStringLiteral("Browse..."), group),
                                   kClassBrowseIds[slot],
                                   QRect(fieldLeft + fieldWidth - 60, y, 60, kAssociationDlgLine));
    auto* navigable = PlaceControl(new QCheckBox(QStringLiteral("&Navigable"), group),
                                   kNavigableIds[slot], QRect(inner, y, 100, kAssociationDlgLine));
    navigable->hide();
    y += kAssociationDlgLine + 6;
    controls.classAttribute = PlaceControl(new QLineEdit(group), kClassAttributeIds[slot],
                                           QRect(fieldLeft, y, fieldWidth, kAssociationDlgLine));
    // Filled by OnRoleNameChanged from the other role's name, not typed.
    controls.classAttribute->setReadOnly(true);
    AssociationDlgLabel("Class &Attribute:", group, inner, y, controls.classAttribute);
    y += kAssociationDlgLine + 6;
    controls.customProperties =
        PlaceControl(new QPushButton(QStringLiteral("Custom Properties..."), group),
                     kCustomPropertiesIds[slot], QRect(inner, y, 140, kAssociationDlgLine));
    y += kAssociationDlgLine + 6;
    // Takes the height that remains: y is 22 + 5 * 30 = 172 here, so the box starts at 192 below
    // its label and is 290 - 172 - 20 - 10 = 88 high. A row added above shrinks it.
    controls.description = PlaceControl(NewMultiLineEdit(group), kDescriptionIds[slot],
                                        QRect(inner, y + 20, kAssociationRoleWidth - 2 * inner,
                                                            kAssociationRoleHeight - y - 20 - inner));
    AssociationDlgLabel("&Description:", group, inner, y, controls.description);

    // role is captured by value, because the parameter is gone by the time a signal arrives; a
    // reference would dangle.
    connect(controls.name, &QLineEdit::textChanged, this, [this, role] { OnRoleNameChanged(role); });
    connect(controls.browse, &QPushButton::clicked, this, [this, role] { OnBrowseClass(role); });
    connect(controls.customProperties, &QPushButton::clicked, this, [this, role] { OnRoleCustomProperties(role); });
}

void CAssociationDlg::ShowOpening()
{
    const AssociationDlgFields& opening = rules_.Opening();
    name_->setText(ToQString(opening.name));
    FillCategoryCombo(*category_, document_.GetClassStore(), opening.category.c_str());
    disciplines_->setText(ToQString(rules_.DisciplinesText()));
    for (std::size_t slot = 0; slot < roles_.size(); ++slot) {
        const AssociationRoleFields& role = opening.roles[slot];
        // A non-empty name fires textChanged, and OnRoleNameChanged then fills the other panel's
        // class attribute. That is why this loop does not set that field itself.
        roles_[slot].name->setText(ToQString(role.name));
        roles_[slot].multiplicity->setCurrentIndex(role.multiplicity);
        roles_[slot].description->setPlainText(ToQString(role.description));
        ShowRoleClass(static_cast<int>(slot));
    }
}

// Sets the caption and the enabled state from the rules. It is called from the constructor alone,
// so these flags do not change while the dialog is open.
void CAssociationDlg::ApplyFlags()
{
    setWindowTitle(ToQString(rules_.Caption()));
    const bool enabled = rules_.FieldsEnabled();
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget* control : {static_cast<QWidget*>(name_), static_cast<QWidget*>(category_),
                             static_cast<QWidget*>(disciplines_)}) {
        control->setEnabled(enabled);
    }
    for (const RoleControls& role : roles_) {
        for (QWidget* control : {static_cast<QWidget*>(role.name), static_cast<QWidget*>(role.multiplicity),
                                 static_cast<QWidget*>(role.className), static_cast<QWidget*>(role.description),
                                 static_cast<QWidget*>(role.customProperties)}) {
            control->setEnabled(enabled);
        }
    }
    // Needed although textChanged is connected: setting an empty name on the empty field sends no
    // signal, and OK would then keep its initial state whatever the rules say.
    OnNameChanged();
}

// Shows the class that the rules hold for the role, in red when they report it missing.
void CAssociationDlg::ShowRoleClass(int role)
{
    QLineEdit& edit = *roles_[static_cast<std::size_t>(role)].className;
    edit.setText(ToQString(rules_.RoleClass(role)));
    if (rules_.RoleClassMissing(role)) {
        SetTextRed(edit);
    } else {
        // An empty palette lets the field inherit its colours again, which removes the red left by
        // an earlier missing class.
        edit.setPalette(QPalette());
    }
}

// Collects what the user can type or select, plus the displayed class names. Disciplines and
// custom properties are left out because rules_ already holds them.
AssociationDlgFields CAssociationDlg::ControlFields() const
{
    AssociationDlgFields fields{
        .name = ToWide(name_->text()), .category = ToWide(category_->currentText()), .roles = {}};
    for (std::size_t slot = 0; slot < roles_.size(); ++slot) {
        fields.roles[slot] = {
            .name = ToWide(roles_[slot].name->text()),
            .className = ToWide(roles_[slot].className->text()),
            .description = ToWide(roles_[slot].description->toPlainText()),
            .multiplicity = roles_[slot].multiplicity->currentIndex(),
        };
    }
    return fields;
}

// Asks the rules again on each edit of the name, so the condition for OK is kept in one place.
void CAssociationDlg::OnNameChanged() { ok_->setEnabled(rules_.OkEnabled(ToWide(name_->text()))); }

// The attribute that one role's class gets is named by the other role.
void CAssociationDlg::OnRoleNameChanged(int role)
{
    // Typing "owner" as the name of Role A shows "owner" as the class attribute of Role B, and the
    // other way round.
    roles_[role == 0 ? 1 : 0].classAttribute->setText(roles_[static_cast<std::size_t>(role)].name->text());
}

void CAssociationDlg::OnBrowseClass(int role)
{
    // The chooser opens on the role's current class, and Cancel leaves that class as it was.
    const std::optional<ItemHandle> chosen = dialogs_.ChooseItem(ChooseItemKind::Class, rules_.RoleClass(role), this);
    if (!chosen) return;
    const CCSBase* item = document_.GetClassStore().Resolve(*chosen).item;
    // The handle may resolve to no item, and an item without a name gives the role nothing to
    // store; in both cases the previous class stays.
    if (item == nullptr || item->GetName() == nullptr) return;
    // The rules come first, because ShowRoleClass reads both the name and the missing state back
    // from them.
    rules_.SetRoleClass(role, item->GetName());
    ShowRoleClass(role);
}

void CAssociationDlg::OnBrowseDisciplines()
{
    if (std::optional<std::vector<std::wstring>> chosen = dialogs_.ChooseDisciplines(rules_.Disciplines(), nullptr)) {
        rules_.SetDisciplines(std::move(*chosen));
    }
    // Runs after Cancel too, where the list is unchanged and the same text is shown again.
    disciplines_->setText(ToQString(rules_.DisciplinesText()));
}

void CAssociationDlg::OnRoleCustomProperties(int role)
{
    std::optional<StringPairMap> edited =
        dialogs_.EditCustomProperties(rules_.RoleCustomProperties(role), false, this);
    // Assigns through the reference that the rules return, so opening the editor again starts from
    // the edited map. After Cancel the map is left alone.
    if (edited) rules_.RoleCustomProperties(role) = std::move(*edited);
}

// Overrides the slot that OK triggers. QDialog::accept is reached only in the Written case; after
// a duplicate name or a refusal the dialog stays open with the user's input, so that it can be
// corrected and OK pressed again.
void CAssociationDlg::accept()
{
    // The callback lets Commit report a refusal while it is still running; the outcome it returns
    // is handled separately below.
    switch (rules_.Commit(ControlFields(), [this] { ShowThreadRefusal(this); })) {
    case AssociationDlgOutcome::Duplicate:
        ShowDuplicateName(kDuplicateAssociationName);
        return;
    case AssociationDlgOutcome::Refused:
        ShowThreadRefusal(this);
        return;
    case AssociationDlgOutcome::Written:
        // The views are told before the dialog closes, so they are notified by the time exec
        // returns to the caller.
        document_.UpdateViewsItemChanged(ItemAssociation, {}, nullptr);
        QDialog::accept();
        return;
    }
}
