/*
 * Lets the user enter a file to compare with and a mapping file, each in an editable list of paths
 * used before. The constructor builds the controls, sets the size limits and fills both lists from
 * the settings. Browse puts a chosen file on top of its list. On OK the two texts are copied out,
 * the dialog closes, and then each list is written back with the accepted path at its head. Errors
 * in reading or writing the lists are reported without undoing the user's choice.
 */
#include "dialogs/comparisonsettingsdlg/comparisonsettingsdlg.h"

#include "dialogs/comparisonsettingsdlg/comparisonhistory.h"
#include "dialogs/comparisonsettingsdlg/comparisonsettingslayout.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"
#include "shell/programicon.h"
#include "shell/qstringwide.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

std::vector<std::wstring> ComparisonComboPaths(const QComboBox& combo)
{
    std::vector<std::wstring> paths;
    for (int row = 0; row < combo.count(); ++row) paths.push_back(ToWide(combo.itemText(row)));
    return paths;
}

// A browsed file goes to the top even when the list holds it already, and
// becomes the field's text.
void BrowseIntoComparisonCombo(QComboBox& combo, std::wstring_view filter)
{
    FileChoice choice;
    choice.title = kComparisonBrowseTitle;
    choice.filter = filter;
    const std::optional<std::wstring> chosen = UserPromptRegistry::Current().ChooseFileToOpen(choice);
    if (!chosen) return;
    combo.insertItem(0, ToQString(*chosen));
    // When the list has rows already, inserting one above them keeps the old row current, so the
    // new one is made current to show its text.
    combo.setCurrentIndex(0);
}

void RememberComparisonCombo(QSettings& settings, const QString& group, const QComboBox& combo,
                             VXComException& record)
{
    std::vector<std::wstring> paths = ComparisonComboPaths(combo);
    std::optional<std::size_t> selected;
    // currentIndex can stay on a row whose text has since been typed over, so index and text go
    // together and ChooseComparisonEntry decides whether the row still counts. An index of -1
    // means no row and leaves selected unset.
    if (combo.currentIndex() >= 0) selected = static_cast<std::size_t>(combo.currentIndex());
    const std::size_t chosen = ChooseComparisonEntry(paths, selected, ToWide(combo.currentText()));
    if (!WriteComparisonHistory(settings, group, ComparisonHistoryToWrite(paths, chosen))) {
        ThrowVXComException(record, E_FAIL, L"Unable to write the comparison file settings %ls", ToWide(group));
    }
}

} // namespace

CComparisonSettingsDlg::CComparisonSettingsDlg(QSettings& settings, const QString& group, QWidget* parent)
    : QDialog(parent), settings_(settings), group_(group)
{
    setWindowTitle(QStringLiteral("Comparison File Settings"));
    setWindowIcon(ProgramIcon());
    setSizeGripEnabled(true);
    BuildControls();
    // The 252 by 70 are dialog units, turned into pixels with the dialog's font; the size limits
    // below are taken from the result.
    resize(DialogUnitsToPixels(252, 70, fontMetrics()));
    // Wider only: the initial size is the least, its height the most.
    setMinimumSize(size());
    if (height() > 0) setMaximumHeight(height());
    FillLists();
}

void CComparisonSettingsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    AttachResizerOnFirstShow(resizer_, *this, kComparisonSettingsAnchors, resizerAttached_);
}

void CComparisonSettingsDlg::BuildControls()
{
    compareTo_ = AddPathRow({QStringLiteral("Compare To:"), kComparisonCompareToLabel, kComparisonCompareTo,
                             kComparisonCompareToBrowse, 7},
                            &CComparisonSettingsDlg::OnBnClickedDiffTreeCompareto);
    mappings_ = AddPathRow({QStringLiteral("Using Mappings:"), kComparisonMappingsLabel, kComparisonMappings,
                            kComparisonMappingsBrowse, 27},
                           &CComparisonSettingsDlg::OnBnClickedDiffTreeMappings);

    AddOkCancelButtons(*this, {88, 50, 50, 14}, {143, 50, 50, 14});
    auto* icon = new QLabel(this);
    PlaceControl(*icon, kComparisonIcon, {221, 46, 20, 20});
    // The smaller side is used so that the square icon fits the label in both directions.
    const int iconSide = std::min(icon->width(), icon->height());
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(iconSide, iconSide));
}

// Builds a label, a list and a button around one top: with row.top 7 the label sits at 10, three
// units below the list's top. All three are children of the dialog, which deletes them, so the
// returned pointer must not be deleted by the caller.
QComboBox* CComparisonSettingsDlg::AddPathRow(const PathRow& row, void (CComparisonSettingsDlg::*onBrowse)())
{
    PlaceControl(*new QLabel(row.label, this), row.labelId, {7, row.top + 3, 55, 8});
    auto* combo = new QComboBox(this);
    combo->setEditable(true);
    // The list changes only by Browse and by OK's remembering, never by
    // typing, and a typed path is not completed into a remembered one.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    PlaceControl(*combo, row.comboId, {64, row.top, 130, 14});
    auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
    PlaceControl(*browse, row.browseId, {198, row.top, 47, 14});
    // Buttons in a QDialog are auto-default unless told otherwise; with this off, Browse does not
    // become the button that Enter presses from a field.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, onBrowse);
    return combo;
}

QString CComparisonSettingsDlg::FieldGroup(std::wstring_view field) const
{
    return group_ + QLatin1Char('/') + ToQString(field);
}

// A list stops at its first entry that cannot be read; the other list is
// filled all the same, so that OK does not replace its remembered paths, and
// the dialog opens with what was read.
void CComparisonSettingsDlg::FillLists()
{
    FillList(*compareTo_, kComparedFilesGroup);
    FillList(*mappings_, kMappingFilesGroup);
}

void CComparisonSettingsDlg::FillList(QComboBox& combo, std::wstring_view field)
{
    VXComException record;
    record.methodName = L"CComparisonSettingsDlg::OnInitDialog";
    const HRESULT filled = RunMethod(record, [&] {
        const QString group = FieldGroup(field);
        const ComparisonHistory history = ReadComparisonHistory(settings_, group);
        for (const std::wstring& path : history.paths) combo.addItem(ToQString(path));
        if (!history.paths.empty()) combo.setCurrentIndex(0);
        if (history.unreadable) {
            // Thrown last, when the readable paths are already in the list, so the failure is
            // reported and nothing that was read is lost.
            ThrowVXComException(record, E_FAIL, L"The remembered file %ld of %ls could not be read",
                                *history.unreadable, ToWide(group));
        }
    });
    // FillList runs from the constructor, when the dialog itself is not on screen yet, so the
    // message gets the parent as its window.
    if (Failed(filled)) ReportError(record, static_cast<WindowHandle>(parentWidget()));
}

void CComparisonSettingsDlg::OnBnClickedDiffTreeCompareto()
{
    BrowseIntoComparisonCombo(*compareTo_, kComparisonLibraryFilter);
}

void CComparisonSettingsDlg::OnBnClickedDiffTreeMappings()
{
    BrowseIntoComparisonCombo(*mappings_, kMappingFileFilter);
}

// The dialog has ended with OK before the paths are remembered: a failure to
// remember them is shown, and the comparison goes ahead all the same.
void CComparisonSettingsDlg::accept()
{
    // Both texts are taken before the lists are written, so they hold whatever becomes of
    // RememberChoices.
    comparisonPath_ = ToWide(compareTo_->currentText());
    mappingPath_ = ToWide(mappings_->currentText());
    QDialog::accept();
    RememberChoices();
}

// Both lists share one record and one RunMethod: if writing the first throws, the second is not
// written. The controls can still be read here, because QDialog::accept hides the dialog and does
// not destroy them at once.
void CComparisonSettingsDlg::RememberChoices()
{
    VXComException record;
    record.methodName = L"CComparisonSettingsDlg::OnOK";
    const HRESULT remembered = RunMethod(record, [&] {
        RememberComparisonCombo(settings_, FieldGroup(kComparedFilesGroup), *compareTo_, record);
        RememberComparisonCombo(settings_, FieldGroup(kMappingFilesGroup), *mappings_, record);
    });
    if (Failed(remembered)) ReportError(record, static_cast<WindowHandle>(parentWidget()));
}
