/*
 * Connects the class attribute dialog's controls to rules_, which holds the edited fields and
 * decides what is enabled. Data moves in two directions: ReadControls copies the controls into the
 * fields, and ShowState writes the fields to the controls and then sets their enabled states. A
 * handler reads the controls first, so that typed input is not lost when the state is shown again
 * or a further dialog opens. On OK, accept reads them a last time and commits through the rules,
 * and a refusal keeps the dialog open.
 */
#include "dialogs/classattdlg/classattdlg.h"

#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/attributechooser.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "shell/itemtypeicons.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Sets the text only when it differs, so that the cursor of an edit being
// typed in stays where it is.
void ShowClassAttText(QLineEdit& edit, const std::wstring& text)
{
    const QString shown = ToQString(text);
    if (edit.text() != shown) edit.setText(shown);
}

} // namespace

CClassAttDlg::CClassAttDlg(CCSClassAttribute& attribute, IUiDialogs& dialogs, QWidget* parent)
    : QDialog(parent), rules_(attribute), dialogs_(dialogs)
{
    setWindowTitle(QStringLiteral("Class Attribute"));
    setWindowIcon(ItemTypeIcon(ItemClass));
    BuildControls();
    CVXClassStore* store = attribute.GetClassStore();
    // Without a store the category combo gets no entries from here, but ShowTexts still puts the
    // attribute's own category into its edit field.
    if (store != nullptr) FillCategoryCombo(*category_, *store, rules_.fields.category.c_str());
    FillDisciplines();
    ShowState();
}

void CClassAttDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so the
    // frame the window system adds is part of the minimum size.
    if (attached_) return;
    // Set before attaching, so later show events skip the registration.
    attached_ = true;
    AttachResizer();
}

void CClassAttDlg::ShowState()
{
    // The controls' change signals must not read the fields back while
    // some of them still show the old state.
    const QSignalBlocker blockName(name_);
    ShowTexts();
    EnableControls();
}

void CClassAttDlg::ShowTexts()
{
    const ClassAttFields& fields = rules_.fields;
    ShowClassAttText(*name_, fields.name);
    ShowClassAttText(*displayName_, fields.displayName);
    // Compared first, because setPlainText resets the cursor and the undo history even when the
    // text is the same.
    if (description_->toPlainText() != ToQString(fields.description)) {
        description_->setPlainText(ToQString(fields.description));
    }
    category_->setEditText(ToQString(fields.category));
    if (fields.dataType == 0) {
        // Type 0 stands for no type chosen, shown as an empty combo.
        type_->setCurrentIndex(-1);
    } else {
        SelectDataType(*type_, fields.dataType);
    }
    ShowClassAttText(*typeDetail_, rules_.TypeDetail());
    ShowClassAttText(*defaultValue_, fields.defaultValue);
    single_->setChecked(!fields.multiple);
    // The two radio buttons show one flag and are set as opposites; ReadControls needs to read
    // back just multiple_.
    multiple_->setChecked(fields.multiple);
    caseFixed_->setChecked(fields.caseFixed);
    cloneFixed_->setChecked(fields.cloneFixed);
}

// Takes all enabled states from the rules in one go, so they must be applied again after any field
// they depend on has changed.
void CClassAttDlg::EnableControls()
{
    const ClassAttControls controls = rules_.Controls();
    name_->setEnabled(controls.name);
    type_->setEnabled(controls.type);
    single_->setEnabled(controls.multiplicity);
    multiple_->setEnabled(controls.multiplicity);
    select_->setEnabled(controls.select);
    displayName_->setEnabled(controls.displayName);
    description_->setEnabled(controls.description);
    category_->setEnabled(controls.category);
    disciplines_->setEnabled(controls.disciplines);
    editDisciplines_->setEnabled(controls.disciplines);
    defaultValue_->setEnabled(controls.defaultValue);
    caseFixed_->setEnabled(controls.caseFixed);
    cloneFixed_->setEnabled(controls.cloneFixed);
    ok_->setEnabled(controls.ok);
}

// Every input but the type, which only a pick or Select takes.
void CClassAttDlg::ReadControls()
{
    ClassAttFields& fields = rules_.fields;
    fields.name = ToWide(name_->text());
    fields.displayName = ToWide(displayName_->text());
    fields.description = ToWide(description_->toPlainText());
    fields.category = ToWide(category_->currentText());
    fields.defaultValue = ToWide(defaultValue_->text());
    fields.multiple = multiple_->isChecked();
    fields.caseFixed = caseFixed_->isChecked();
    fields.cloneFixed = cloneFixed_->isChecked();
}

// Updates the enabled states, OK among them, as the name changes. The texts are not shown again,
// so the field being typed in is left alone.
void CClassAttDlg::OnNameChanged()
{
    ReadControls();
    EnableControls();
}

void CClassAttDlg::OnTypePicked()
{
    ReadControls();
    // The picked type is passed on without being stored in the fields here; until the selection is
    // taken, they keep the former type.
    RunSelect(SelectedDataType(*type_));
}

void CClassAttDlg::OnSelect()
{
    ReadControls();
    // Starts from the type the attribute has now, where a pick in the combo starts from the new
    // one.
    RunSelect(rules_.fields.dataType);
}

void CClassAttDlg::RunSelect(std::int32_t type)
{
    // Both ways of choosing a type meet here. The shared routine gets one callback that reads the
    // controls into the rules and one that shows the rules again.
    RunAttributeSelect(rules_, type, dialogs_, this, [this] { ReadControls(); }, [this] { ShowState(); });
}

void CClassAttDlg::OnEditDisciplines()
{
    ReadControls();
    const std::optional<std::vector<std::wstring>> chosen = dialogs_.ChooseDisciplines(rules_.Disciplines(), this);
    // No value leaves the disciplines as they are, while an empty list is an answer and replaces
    // them.
    if (chosen) rules_.SetDisciplines(*chosen);
    FillDisciplines();
}

// Rebuilds the combo from the rules, sorted without regard to case. The first entry is shown
// afterwards, or none when there are no disciplines.
void CClassAttDlg::FillDisciplines()
{
    disciplines_->clear();
    for (const std::wstring& name : rules_.Disciplines()) InsertSortedNoCase(*disciplines_, ToQString(name));
    disciplines_->setCurrentIndex(disciplines_->count() > 0 ? 0 : -1);
}

void CClassAttDlg::OnCustomProperties()
{
    ReadControls();
    // An attribute that cannot be edited still shows its properties, and whatever the dialog then
    // returns is dropped.
    const bool readOnly = !rules_.IsEditable();
    std::optional<StringPairMap> edited = dialogs_.EditCustomProperties(rules_.CustomProperties(), readOnly, this);
    if (edited && !readOnly) rules_.SetCustomProperties(std::move(*edited));
}

void CClassAttDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    ReadControls();
    // On a refusal the user's input stays in the open dialog, and OK can be tried again.
    if (rules_.Commit() == EditResult::Refused) {
        ShowThreadRefusal(this);
        return;
    }
    QDialog::accept();
}
