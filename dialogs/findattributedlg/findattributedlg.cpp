/*
 * Drives the attribute search dialog: it shows the remembered choices, passes the user's changes
 * to the rules and enables controls by their answer, and runs the search. ReadControls takes a
 * snapshot of the widgets, the form in which the rules receive them. The search runs inside the
 * Find click and gives control to pump_ in between, so reject() can be entered while OnFind is
 * still on the stack. The two meet in running_, through which reject() asks the search to stop;
 * OnFind then cleans up and decides whether the dialog closes.
 */
#include "dialogs/findattributedlg/findattributedlg.h"

#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "dialogs/findcommon/finddialogicon.h"
#include "dialogs/findcommon/findpump.h"
#include "dialogs/findcommon/historycombo.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"
#include "search/attributesearch/attributesearchstate.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <optional>
#include <utility>

namespace {

// Both texts of a search go to this pane, so the closing one replaces the one that says a search
// is running.
constexpr std::int32_t kFattrStatusPane = 0;

} // namespace

CFindAttributeDlg::CFindAttributeDlg(FindAttributeStart start, const FindAttributeServices& services, QWidget* parent)
    : QDialog(parent),
      rules_(start.name, services.memory),
      start_(std::move(start)),
      services_(services),
      pump_(FindDialogPump())
{
    setWindowTitle(ToQString(rules_.Caption()));
    SetUpFindDialogFrame(*this);
    BuildControls();
    subObjects_->setText(ToQString(rules_.SubObjectsText()));
    subObjectDepthLabel_->setText(ToQString(rules_.SubObjectDepthText()));
    // Needs the widgets that BuildControls made. Enabling follows in a separate step, since
    // ShowControls sets values alone.
    ShowControls(rules_.Opening());
    EnableControls();
    // Connected once the opening values stand, so that only the user's
    // choices reach the handler.
    connect(dataType_, &QComboBox::currentIndexChanged, this, &CFindAttributeDlg::OnDataTypeChanged);
    findWhat_->setFocus();
}

void CFindAttributeDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so the
    // frame the window system adds is part of the minimum size.
    if (attached_) return;
    // A dialog can be shown more than once; the flag keeps the resizer and the minimum size to the
    // first time.
    attached_ = true;
    AttachResizer();
}

void CFindAttributeDlg::ShowControls(const FindAttributeControls& controls)
{
    // The history is set up first and the text put in after it, so that the remembered text is
    // what stands in the field.
    SetUpHistoryCombo(*findWhat_, services_.memory.findHistory);
    findWhat_->setEditText(ToQString(controls.findText));
    wholeWord_->setChecked(controls.wholeWord);
    regularExpression_->setChecked(controls.regularExpression);
    name_->setChecked(controls.name);
    displayName_->setChecked(controls.displayName);
    description_->setChecked(controls.description);
    category_->setChecked(controls.category);
    disciplines_->setChecked(controls.disciplines);
    filter_->setChecked(controls.filterByType);
    // A data type that is not in the list gives index -1: nothing is selected, and ReadControls
    // then returns an empty data type.
    dataType_->setCurrentIndex(dataType_->findText(ToQString(controls.dataType)));
    SetUpHistoryCombo(*typeName_, services_.memory.typeNameHistory);
    typeName_->setEditText(ToQString(controls.typeName));
    typeWholeWord_->setChecked(controls.typeWholeWord);
    typeRegularExpression_->setChecked(controls.typeRegularExpression);
    subObjects_->setChecked(controls.searchSubObjects);
    associations_->setChecked(controls.includeAssociations);
    // Depths travel as text and become numbers just for the spin box, which holds them to its
    // range of 0 to 256: a value of 300 would show as 256.
    subObjectDepth_->setValue(FindAttributeLeadingNumber(controls.subObjectDepth));
    subClasses_->setChecked(controls.searchSubClasses);
    subClassDepth_->setValue(FindAttributeLeadingNumber(controls.subClassDepth));
    inheritance_->setChecked(controls.searchInheritance);
}

FindAttributeControls CFindAttributeDlg::ReadControls() const
{
    FindAttributeControls controls;
    controls.findText = HistoryComboText(*findWhat_);
    controls.wholeWord = wholeWord_->isChecked();
    controls.regularExpression = regularExpression_->isChecked();
    controls.name = name_->isChecked();
    controls.displayName = displayName_->isChecked();
    controls.description = description_->isChecked();
    controls.category = category_->isChecked();
    controls.disciplines = disciplines_->isChecked();
    controls.filterByType = filter_->isChecked();
    controls.dataType = ToWide(dataType_->currentText());
    controls.typeName = HistoryComboText(*typeName_);
    controls.typeWholeWord = typeWholeWord_->isChecked();
    controls.typeRegularExpression = typeRegularExpression_->isChecked();
    controls.searchSubObjects = subObjects_->isChecked();
    controls.includeAssociations = associations_->isChecked();
    // cleanText gives the bare number as text, so a box at 3 yields "3", the form ShowControls
    // takes back.
    controls.subObjectDepth = ToWide(subObjectDepth_->cleanText());
    controls.searchSubClasses = subClasses_->isChecked();
    controls.subClassDepth = ToWide(subClassDepth_->cleanText());
    controls.searchInheritance = inheritance_->isChecked();
    return controls;
}

void CFindAttributeDlg::EnableControls()
{
    const FindAttributeEnabling& enabling = rules_.Enabling();
    dataType_->setEnabled(enabling.dataType);
    // The type name, its Browse button and its two match boxes switch together on one flag. The
    // casts give the list a single element type.
    for (QWidget* control : {static_cast<QWidget*>(typeName_), static_cast<QWidget*>(browse_),
                             static_cast<QWidget*>(typeWholeWord_), static_cast<QWidget*>(typeRegularExpression_)}) {
        control->setEnabled(enabling.typeName);
    }
    subObjectDepth_->setEnabled(enabling.subObjectDepth);
    associations_->setEnabled(enabling.includeAssociations);
    subClasses_->setEnabled(enabling.searchSubClasses);
    subClassDepth_->setEnabled(enabling.subClassDepth);
}

// The click arrives after the box has changed, so the snapshot holds the new state. The rules must
// see it before EnableControls, which reads their Enabling; the three handlers below work the same
// way.
void CFindAttributeDlg::OnFilterByType()
{
    rules_.OnFilterByType(ReadControls());
    EnableControls();
}

void CFindAttributeDlg::OnDataTypeChanged()
{
    rules_.OnDataTypeChanged(ReadControls());
    EnableControls();
}

void CFindAttributeDlg::OnSearchSubObjects()
{
    rules_.OnSearchSubObjects(ReadControls());
    EnableControls();
}

void CFindAttributeDlg::OnSearchSubClasses()
{
    rules_.OnSearchSubClasses(ReadControls());
    EnableControls();
}

void CFindAttributeDlg::OnBrowse()
{
    // The selected data type decides which chooser opens, if one does. A chooser left without a
    // choice keeps the type name as it was.
    const FindAttributeBrowse browse = FindAttributeBrowseFor(ToWide(dataType_->currentText()));
    if (browse == FindAttributeBrowse::QuantityTypes) {
        const std::optional<std::wstring> chosen =
            services_.dialogs.ChooseQuantityType(ToWide(typeName_->currentText()), this);
        if (chosen) typeName_->setEditText(ToQString(*chosen));
        return;
    }
    if (browse == FindAttributeBrowse::Nothing) return;
    const ChooseItemKind kind =
        browse == FindAttributeBrowse::Classes ? ChooseItemKind::Class : ChooseItemKind::Enumeration;
    const std::optional<ItemHandle> chosen = services_.dialogs.ChooseItem(kind, {}, this);
    if (!chosen) return;
    // The chooser returns a handle, not a pointer, so it is looked up in the store first; if no
    // item is found the type name stays.
    const LiveItem item = services_.store.Resolve(*chosen);
    if (item.item != nullptr) typeName_->setEditText(ToQString(item.item->GetName()));
}

void CFindAttributeDlg::OnFind()
{
    cancel_->setEnabled(true);
    services_.frame.SetStatusText(kFattrStatusPane, L"Searching - Press Cancel to abort.");
    AttributeSearchState search(pump_);
    VXComException record;
    HRESULT found = S_OK;
    {
        // The inner block ends this object before the status text, the error report and the
        // closing of the dialog, so none of them runs with it still in place.
        const RunningSearch running(*find_, running_, search.CancelFlag());
        found = RunMethod(record, [&] { RunSearch(search); });
    }
    // Also after an error, so the status bar never claims a search that ended.
    services_.frame.SetStatusText(kFattrStatusPane, L"Ready");
    // Undoes the disabling in reject(). After a canceled search the dialog stays open and needs
    // the button again to close.
    cancel_->setEnabled(true);
    // The report belongs to the parent's top-level window, or to the dialog itself when it has no
    // parent.
    if (Failed(found)) ReportError(record, static_cast<WindowHandle>(parentWidget() ? parentWidget()->window() : this));
    if (!search.IsCanceled()) QDialog::accept();
}

void CFindAttributeDlg::RunSearch(AttributeSearchState& search)
{
    // One snapshot serves both the saving and the search, so text edited while the pump runs does
    // not alter a search under way.
    const FindAttributeControls controls = ReadControls();
    rules_.Save(controls);
    PrepareFindAttributeSearch(search, services_.memory, controls.findText, controls.typeName);
    RunFindAttributeSearch(search, start_, services_.store, services_.output, controls.findText);
}

void CFindAttributeDlg::reject()
{
    // During a search this call just requests the stop and returns, with the button disabled until
    // OnFind has unwound. Closing here would take the dialog down under a running search. With no
    // search running, the choices are saved even though the dialog is being dismissed.
    if (running_.Cancel()) {
        cancel_->setEnabled(false);
        return;
    }
    rules_.Save(ReadControls());
    QDialog::reject();
}
