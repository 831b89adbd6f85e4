#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace vxtest {

// One message box as the user saw it.
struct SeenBox {
    QString caption;
    QString text;
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
};

// A user who reads every message box that comes up while it lives and closes
// it as Escape does, so that code which shows boxes runs to its end offscreen.
class ModalBoxCloser {
public:
    ModalBoxCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActiveBox(); });
        timer_.start(5);
    }

    std::vector<SeenBox> seen;

private:
    void CloseActiveBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == last_) return;
        last_ = box;
        seen.push_back({box->windowTitle(), box->text(), box->detailedText(), box->icon(), box->parentWidget()});
        box->reject();
    }

    QTimer timer_;
    QPointer<QMessageBox> last_;
};

} // namespace vxtest
