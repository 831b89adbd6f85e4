#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CVXClassStore;
class IUiDialogs;
class QWidget;

// The chooser a type pick or Select asks for.
enum class AttributeChooser { None, Enumeration, Class, QuantityType };

// The chooser an attribute of the data type needs, None for a type that names nothing.
AttributeChooser AttributeChooserOf(std::int32_t type);

// Runs the chooser modally: the chosen name, or none after Cancel or when the
// chosen item no longer resolves in the store.
std::optional<std::wstring> RunAttributeChooser(AttributeChooser chooser, const std::wstring& preset,
    const CVXClassStore* store, IUiDialogs& dialogs, QWidget* parent);

// The Select step of an attribute dialog, also run when a type is picked.
// readControls and showState are the dialog's own: the controls are read
// again after the modal chooser, so that what was typed meanwhile is kept.
template <class Rules, class ReadControls, class ShowState>
void RunAttributeSelect(Rules& rules, std::int32_t type, IUiDialogs& dialogs, QWidget* parent,
    ReadControls readControls, ShowState showState)
{
    const AttributeChooser chooser = rules.BeginSelect(type);
    showState();
    if (chooser == AttributeChooser::None) return;
    const std::optional<std::wstring> chosen =
        RunAttributeChooser(chooser, rules.ChooserPreset(), rules.Attribute().GetClassStore(), dialogs, parent);
    readControls();
    rules.EndSelect(chosen);
    showState();
}
