#pragma once

#include "itemformsessionsupport.h"

#include "app/startup/editorsession.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "classstore/csclassattribute.h"
#include "forms/classform/classform.h"
#include "forms/classform/classtreelist.h"
#include "shell/cmd.h"
#include "shell/commandrouter.h"
#include "shell/itemkindtable.h"
#include "support/scoped_temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vxtest {

// The main window at a size that fits every item dialog, shown and exposed.
inline void ShowSessionWindow(CEditorSession& editor)
{
    editor.GetMainFrame().resize(1200, 900);
    editor.GetMainFrame().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.GetMainFrame()));
}

// The forms' library set copied into the folder and opened as the editor's library, the window shown.
inline void OpenFormsSession(CEditorSession& editor, const ScopedTempFolder& set)
{
    CopyFormsLibrarySet(set);
    ASSERT_NE(editor.GetApplication().OpenDocumentFile(set.WideFile("Forms.vxcl")), nullptr);
    ShowSessionWindow(editor);
}

// Pump's (or another class's) form opened as the active window; null when none showed.
inline CClassForm* ShowClassForm(CEditorSession& editor, const wchar_t* name)
{
    CVXClassStore& store = editor.GetApplication().GetLibraryDocument()->GetClassStore();
    editor.GetMainFrame().ShowItemProperties(FindKindRow(ItemClass)->openAs, store.FindClass(name));
    QCoreApplication::processEvents();
    QMdiSubWindow* frame = editor.GetMainFrame().GetMdiArea()->activeSubWindow();
    return frame != nullptr ? qobject_cast<CClassForm*>(frame->widget()) : nullptr;
}

inline void SelectAttributeRow(CClassForm& form, const wchar_t* name)
{
    CClassTreeList& list = form.ClassList();
    for (CTreeItem* row : list.VisibleRows()) {
        const CCSClassAttribute* attribute = list.Rows().Attribute(row);
        if (attribute != nullptr && std::wstring(attribute->GetName()) == name) list.SelectTreeItem(row);
    }
}

// The pane's commands reach the pane only while it has the focus, so the
// window is activated and the tree focused after the node is made current.
inline void SelectTreeNode(CEditorSession& editor, const QString& text)
{
    QTreeWidget& tree = editor.GetWorkspaceBar().Tree();
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    tree.setCurrentItem(found.front());
    editor.GetMainFrame().activateWindow();
    tree.setFocus();
    QApplication::processEvents();
}

// The window's command through its router, its actions brought up to date first.
inline void TriggerCommand(CEditorSession& editor, Cmd id)
{
    CommandRouter& router = editor.GetMainFrame().GetCommandRouter();
    router.UpdateActions();
    router.Action(id)->trigger();
}

// Runs open with the dialog of the class it shows as the modal widget handed
// to drive; false when no such dialog showed. A dialog left open is cancelled.
template <class Dialog>
bool DriveModalDialog(const std::function<void(Dialog&)>& drive, const std::function<void()>& open)
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown = true;
        drive(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    open();
    return shown;
}

inline void PressOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ctl1")), Qt::LeftButton);
}

}  // namespace vxtest
