/*
 * Builds the application object and guards the way a document leaves it. SaveModified only asks
 * and saves; CloseDocument destroys without asking, so a caller that must not lose edits calls
 * SaveModified first.
 */
#include "app/startup/vxbxrapp.h"

#include "globalinclude/userpromptregistry.h"
#include "platform/format.h"

#include <string>

namespace {

std::unique_ptr<QSettings> UserSettings(std::unique_ptr<QSettings> given)
{
    if (given) return given;
    return std::make_unique<QSettings>(QStringLiteral("Brenmark"), QStringLiteral("Tolvik Ferrano"));
}

} // namespace

// recent_ is built from *settings_, so settings_ must stay declared before it in the class.
CVXBXRApp::CVXBXRApp(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), settings_(UserSettings(std::move(settings))), recent_(*settings_)
{
}

CVXBXRApp::~CVXBXRApp() = default;

bool CVXBXRApp::SaveModified()
{
    if (!document_ || !document_->IsModified()) return true;
    const std::wstring text = vx::Format(L"Save changes to %ls?", document_->GetPathName());
    const PromptMessage question{text, {}, PromptIcon::Question, PromptButtons::YesNoCancel};
    switch (UserPromptRegistry::Current().Ask(question)) {
    case PromptAnswer::Yes: return document_->Save();
    case PromptAnswer::No: return true;
    // Cancel, like any answer other than Yes or No, keeps the document open.
    default: return false;
    }
}

bool CVXBXRApp::RunFileNewCommand()
{
    if (!fileNew_) return false;
    fileNew_();
    return true;
}

void CVXBXRApp::CloseDocument()
{
    // Receivers of the signal already find GetLibraryDocument null.
    document_.reset();
    emit documentChanged(nullptr);
}
