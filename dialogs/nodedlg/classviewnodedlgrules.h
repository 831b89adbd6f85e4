#pragma once

#include "shell/iuidialogs.h"

#include <string>

// The node dialog without its window: a node name, and, when the box is
// ticked, the public class view the node is to show. It makes no test of
// either: the form that inserts the node deals with what it gets.
class ClassViewNodeDlgRules {
public:
    std::wstring nodeName;
    std::wstring classViewName;

    // A name of blanks is a name.
    bool OkEnabled() const { return !nodeName.empty(); }
    bool UseExisting() const { return useExisting_; }
    void ToggleUseExisting() { useExisting_ = !useExisting_; }
    // A class view name left from an earlier tick counts only while ticked.
    ClassViewNodeChoice Choice() const;
    // True, with the reason on the thread, when the node name holds a
    // character that a library file cannot hold: OK keeps the dialog open.
    bool RefusesNodeName() const;

private:
    bool useExisting_ = false;
};
