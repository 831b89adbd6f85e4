#pragma once

#include "shell/documenttestsupport.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace libdlgtest {

// Runs the action on the first modal dialog of the type that comes up while
// this lives, so that a dialog's exec() started by a button returns offscreen.
template <class Dialog>
class WhenModal {
public:
    explicit WhenModal(std::function<void(Dialog&)> action) : action_(std::move(action))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Act(); });
        timer_.start(5);
    }

    bool acted = false;

private:
    void Act()
    {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || acted) return;
        acted = true;
        timer_.stop();
        action_(*dialog);
    }

    std::function<void(Dialog&)> action_;
    QTimer timer_;
};

// The widget of the dialog or page with the control id.
template <class Control>
Control* ControlOf(const QWidget& parent, int id)
{
    return parent.findChild<Control*>(QStringLiteral("ctl%1").arg(id));
}

// A copy of the sheet's library set, open as the document.
class LibrarySet {
public:
    LibrarySet()
    {
        for (const char* name : {"Plant.vxcl", "Closed.vxcl", "Parts.vxci"}) {
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/dialogs/libdlg/" + name, folder.File(name));
        }
    }

    // Opens the root; false when it did not open whole.
    bool Open(const std::string& root) { return document.Open(folder.WideFile(root)); }
    COMVXClassLibrary& Root() { return *document.GetClassStore().GetRootLibrary(); }
    COMVXClassLibrary& Include() { return *document.GetClassStore().GetLibraries().at(1); }
    void MakeReadOnly(const std::string& name) const
    {
        std::filesystem::permissions(folder.File(name), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    }

    vxtest::ScopedTempFolder folder;
    LibraryDocument document;
};

} // namespace libdlgtest
