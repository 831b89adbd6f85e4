/*
 * Carries out the print commands through the dialogs it is given. Handles answers for Update as
 * well, so a command is shown enabled exactly when Execute has a case for it.
 */
#include "app/frame/vxbxrview.h"

#include "shell/iprintdialogs.h"

#include <QPainter>
#include <QPrinter>

CVXBXRView::CVXBXRView(IPrintDialogs& printing, QWidget* dialogParent)
    : printing_(printing), dialogParent_(dialogParent)
{
}

bool CVXBXRView::Handles(Cmd id) const
{
    return id == Cmd::Print || id == Cmd::PrintDirect || id == Cmd::PrintPreview;
}

void CVXBXRView::Update(Cmd id, CommandState& state) const
{
    state.enabled = Handles(id);
}

void CVXBXRView::Execute(Cmd id)
{
    switch (id) {
    case Cmd::Print:
        // Nothing is printed when AskToPrint returns false; PrintDirect goes to the same printer
        // without asking.
        if (printing_.AskToPrint(dialogParent_)) PrintEmptyPage(printing_.GetPrinter());
        break;
    case Cmd::PrintDirect: PrintEmptyPage(printing_.GetPrinter()); break;
    case Cmd::PrintPreview: printing_.ShowPreview(dialogParent_, [](QPrinter&) {}); break;
    default: break;
    }
}

void CVXBXRView::PrintEmptyPage(QPrinter& printer)
{
    // Opening and closing a painter on the printer makes one page with nothing on it.
    QPainter page(&printer);
}
