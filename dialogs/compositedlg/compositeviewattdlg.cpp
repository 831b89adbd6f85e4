#include "dialogs/compositedlg/compositeviewattdlg.h"

#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/attributechooser.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "shell/itemtypeicons.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Sets the text only when it differs, so that the cursor of an edit being
// typed in stays where it is.
void ShowCvAttText(QLineEdit& edit, const std::wstring& text)
{
    const QString shown = ToQString(text);
    if (edit.text() != shown) edit.setText(shown);
}

} // namespace

CCompositeViewAttDlg::CCompositeViewAttDlg(CCSCompositeViewAttribute& attribute, IUiDialogs& dialogs,
                                           QWidget* parent)
    : QDialog(parent), rules_(attribute), dialogs_(dialogs)
{
    setWindowTitle(ToQString(kCompositeViewAttDlgCaption));
    setWindowIcon(ItemTypeIcon(ItemCompositeView));
    BuildControls();
    // Never shown nor written: kept so that the dialog holds the category it read.
    if (CVXClassStore* store = attribute.GetClassStore()) {
        FillCategoryCombo(*category_, *store, rules_.Category().c_str());
    }
    const QSignalBlocker blockName(name_);
    name_->setText(ToQString(rules_.fields.name));
    description_->setPlainText(ToQString(rules_.fields.description));
    route_->setText(ToQString(rules_.fields.route));
    single_->setChecked(!rules_.fields.multiple);
    multiple_->setChecked(rules_.fields.multiple);
    ShowState();
}

void CCompositeViewAttDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so the
    // frame the window system adds is part of the minimum size.
    if (attached_) return;
    attached_ = true;
    AttachResizer();
}

// The type and its detail, which a pick or Select changes, and the enabling.
void CCompositeViewAttDlg::ShowState()
{
    if (rules_.fields.dataType == 0) {
        type_->setCurrentIndex(-1);
    } else {
        SelectDataType(*type_, rules_.fields.dataType);
    }
    ShowCvAttText(*typeDetail_, rules_.TypeDetail());
    EnableControls();
}

void CCompositeViewAttDlg::EnableControls()
{
    const CvAttControls controls = rules_.Controls();
    name_->setEnabled(controls.name);
    type_->setEnabled(controls.type);
    single_->setEnabled(controls.multiplicity);
    multiple_->setEnabled(controls.multiplicity);
    select_->setEnabled(controls.select);
    description_->setEnabled(controls.description);
    route_->setEnabled(controls.route);
    ok_->setEnabled(controls.ok);
}

// Every input but the type, which only a pick or Select takes.
void CCompositeViewAttDlg::ReadControls()
{
    CvAttFields& fields = rules_.fields;
    fields.name = ToWide(name_->text());
    fields.description = ToWide(description_->toPlainText());
    fields.route = ToWide(route_->text());
    fields.multiple = multiple_->isChecked();
}

void CCompositeViewAttDlg::OnNameChanged()
{
    ReadControls();
    EnableControls();
}

void CCompositeViewAttDlg::OnTypePicked()
{
    ReadControls();
    RunSelect(SelectedDataType(*type_));
}

void CCompositeViewAttDlg::OnSelect()
{
    ReadControls();
    RunSelect(rules_.fields.dataType);
}

void CCompositeViewAttDlg::RunSelect(std::int32_t type)
{
    RunAttributeSelect(rules_, type, dialogs_, this, [this] { ReadControls(); }, [this] { ShowState(); });
}

void CCompositeViewAttDlg::OnCustomProperties()
{
    ReadControls();
    const bool readOnly = !rules_.IsEditable();
    std::optional<StringPairMap> edited = dialogs_.EditCustomProperties(rules_.CustomProperties(), readOnly, this);
    if (edited && !readOnly) rules_.SetCustomProperties(std::move(*edited));
}

void CCompositeViewAttDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    ReadControls();
    if (rules_.Commit() == EditResult::Refused) {
        ShowThreadRefusal(this);
        return;
    }
    QDialog::accept();
}
