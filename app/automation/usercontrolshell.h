#pragma once

#include "app/frame/qterrordisplay.h"
#include "app/frame/qtuserprompt.h"

#include <QObject>

class IErrorDisplay;
class IUserPrompt;

// Message boxes for questions and errors exactly while a user has control of
// the main window: nobody else could answer them. Without control, the prompt
// and error display that were installed before (the headless ones, which never
// wait) serve again.
class CUserControlShell final : public QObject {
    Q_OBJECT

public:
    explicit CUserControlShell(QWidget* mainWindow);
    // Puts back what it replaced.
    ~CUserControlShell() override;
    CUserControlShell(const CUserControlShell&) = delete;
    CUserControlShell& operator=(const CUserControlShell&) = delete;

    bool IsInstalled() const { return installed_; }

public slots:
    void OnUserControlChanged(bool control);

private:
    void Install();
    void Uninstall();

    QtUserPrompt prompt_;
    QtErrorDisplay errorDisplay_;
    bool installed_ = false;
    IUserPrompt* previousPrompt_ = nullptr;
    IErrorDisplay* previousDisplay_ = nullptr;
};
