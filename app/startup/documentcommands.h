#pragma once

#include "shell/icommandtarget.h"

class CVXBXRApp;

// The open library document's own commands, Save and Close, whatever view is
// active: the router's document level while a document is open.
class CDocumentCommands final : public ICommandTarget {
public:
    // The application outlives this.
    explicit CDocumentCommands(CVXBXRApp& application) : application_(application) {}

    bool Handles(Cmd id) const override;
    // Save while the document is modified, Close while one is open.
    void Update(Cmd id, CommandState& state) const override;
    // Close asks to save a modified document first; Cancel keeps it open.
    void Execute(Cmd id) override;

private:
    CVXBXRApp& application_;
};
