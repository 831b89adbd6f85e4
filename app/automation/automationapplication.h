#pragma once

class CVXBXRApp;
class CoVXBXRApp;

// What the application object's automation face asks of the running
// application: its main window, its documents, and the link between the
// application and the one automation object that stands for it.
class IAutomationApplication {
public:
    virtual bool IsMainWindowVisible() const = 0;
    // Shows the main window (restoring a minimised one) or hides it; the user
    // has control of the application exactly while it is shown on a display.
    virtual void ShowMainWindow(bool show) = 0;
    // Raises the main window and asks for the keyboard focus; a desktop may
    // refuse the focus, which is no failure.
    virtual void BringMainWindowToFront() = 0;
    // Whether a user sees the window and answers its questions; without one
    // nothing may wait for an answer.
    virtual bool UserHasControl() const = 0;

    // The application's document services, which the automation objects open,
    // create and reach documents through.
    virtual CVXBXRApp& GetDocumentServices() = 0;

    // The linked automation object, or null; not owned: the object clears the
    // link when its last reference goes.
    virtual CoVXBXRApp* GetAutomationObject() const = 0;
    virtual void SetAutomationObject(CoVXBXRApp* object) = 0;

protected:
    ~IAutomationApplication() = default;
};

// The application that automation objects created by ProgID link to: the
// class factory has no other way to find it. Not owned; returns the one it
// replaces.
IAutomationApplication* InstallAutomationApplication(IAutomationApplication* application);
IAutomationApplication* RunningAutomationApplication();
