#pragma once

// The document's side of its automation object: the document does not own
// it, and tells it when the document goes, so that a client that still holds
// the object gets "The document object has been closed" instead of a call
// into a destroyed document. The object unlinks itself (SetAutomationLink
// with null) when its last reference goes.
class IDocumentAutomationLink {
public:
    virtual void DisconnectDocument() = 0;

protected:
    ~IDocumentAutomationLink() = default;
};
