/*
 * Lets the user type a class and a route and shows the route's translation in a read-only third
 * field. The dialog only lays out the controls and displays results; FindRouteMapping makes the
 * checks, asks the service and returns what to show. Each query leaves the dialog open for the
 * next one. The resizer is attached at the first show and finds the controls by the ids they are
 * placed with.
 */
#include "dialogs/routequerydlg.h"

#include "dialogs/routequeryrules.h"
#include "shell/librarydocument.h"
#include "shell/qstringwide.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// The coordinates belong to the 300 by 92 layout the constructor asks for: the edit runs from 78
// to 293 and leaves a margin of 7. The labelId and editId must be the ones kRouteQueryAnchors
// lists.
QLineEdit* AddRouteQueryRow(QDialog& dialog, const char* label, int labelId, int editId, int top)
{
    PlaceControl(*new QLabel(QString::fromLatin1(label), &dialog), labelId, {7, top + 2, 68, 8});
    auto* edit = new QLineEdit(&dialog);
    PlaceControl(*edit, editId, {78, top, 215, 14});
    return edit;
}

} // namespace

QueryRouteMappingDialog::QueryRouteMappingDialog(LibraryDocument& document, QWidget* parent)
    : QDialog(parent), document_(document)
{
    setWindowTitle(QStringLiteral("Query Route Mapping"));
    BuildControls();
    resize(DialogUnitsToPixels(300, 92, fontMetrics()));
    // Wider only: the initial size is the least, its height the most.
    setMinimumSize(size());
    // A height of 0 is not made the maximum, since that would leave the dialog no room at all.
    if (height() > 0) setMaximumHeight(height());
}

void QueryRouteMappingDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    AttachResizerOnFirstShow(resizer_, *this, kRouteQueryAnchors, resizerAttached_);
}

void QueryRouteMappingDialog::BuildControls()
{
    className_ = AddRouteQueryRow(*this, "Query Class", kRouteQueryClassLabel, kRouteQueryClassEdit, 7);
    route_ = AddRouteQueryRow(*this, "Query Route", kRouteQueryRouteLabel, kRouteQueryRouteEdit, 27);
    translated_ =
        AddRouteQueryRow(*this, "Translated Route", kRouteQueryTranslatedLabel, kRouteQueryTranslatedEdit, 47);
    translated_->setReadOnly(true);

    auto* icon = new QLabel(this);
    PlaceControl(*icon, kRouteQueryIcon, {273, 68, 20, 20});
    // Read after PlaceControl has sized the label; the smaller side keeps the square picture
    // inside it if width and height differ.
    const int iconSide = std::min(icon->width(), icon->height());
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSide, iconSide));

    auto* find = new QPushButton(QStringLiteral("Find Mapping"), this);
    PlaceControl(*find, kRouteQueryFind, {148, 71, 60, 14});
    find->setDefault(true);
    connect(find, &QPushButton::clicked, this, &QueryRouteMappingDialog::OnBnClickedFindmapping);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    PlaceControl(*cancel, kRouteQueryCancel, {213, 71, 50, 14});
    // Push buttons in a dialog are auto-default, so a focused Cancel would otherwise take Enter;
    // this way Enter still starts Find Mapping.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QueryRouteMappingDialog::reject);
}

void QueryRouteMappingDialog::OnBnClickedFindmapping()
{
    QWidget* owner = parentWidget();
    const RouteQueryOutcome outcome =
        FindRouteMapping(document_.GetClassStore(), document_.GetMigrationService(), ToWide(className_->text()),
                         ToWide(route_->text()), owner != nullptr ? owner->window() : nullptr);
    // The box is modal, so the field below changes only after it is closed. A route without a
    // mapping gives both a message and an empty text, which clears the field; a missing class
    // gives a message only, and the old translation stays.
    if (!outcome.message.empty()) ShowError(ToQString(outcome.message));
    if (outcome.translated) translated_->setText(ToQString(*outcome.translated));
}

// The box belongs to the window the dialog belongs to; while it is up the
// dialog takes no input.
void QueryRouteMappingDialog::ShowError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, ToQString(kRouteQueryCaption), text, QMessageBox::Ok, parentWidget());
    box.exec();
}
