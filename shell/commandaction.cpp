#include "shell/commandaction.h"

#include "shell/commandicons.h"
#include "shell/commandrouter.h"
#include "shell/icommandtarget.h"
#include "shell/qstringwide.h"

#include <QAction>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <string_view>

namespace {

// The status bar shows the prompt up to "\n"; the tool tip is the rest.
void SetPrompt(QAction& action, std::string_view prompt)
{
    const std::size_t end = prompt.find('\n');
    action.setStatusTip(QString::fromUtf8(prompt.substr(0, end)));
    if (end != std::string_view::npos) action.setToolTip(QString::fromUtf8(prompt.substr(end + 1)));
}

// The menu shows the keys bound to the action, which Qt writes after the
// text; a key text of the row's own could name a key that does nothing.
QString ActionText(std::string_view menuText)
{
    return QString::fromUtf8(menuText.substr(0, menuText.find('\t')));
}

// The action's own text, kept the first time a state is shown on it, so that
// a state without a text of its own brings it back.
constexpr const char* kOwnTextProperty = "vxOwnText";

QString ActionOwnText(QAction& action)
{
    const QVariant kept = action.property(kOwnTextProperty);
    if (kept.isValid()) return kept.toString();
    action.setProperty(kOwnTextProperty, action.text());
    return action.text();
}

} // namespace

QList<QKeySequence> CommandKeys(const CommandInfo& command)
{
    // An empty text would read as one empty key.
    if (command.keys.empty()) return {};
    return QKeySequence::listFromString(QString::fromUtf8(command.keys), QKeySequence::PortableText);
}

QAction* MakeCommandAction(const CommandInfo& command, QObject* parent)
{
    auto* action = new QAction(ActionText(command.menuText), parent);
    SetPrompt(*action, command.prompt);
    action->setShortcuts(CommandKeys(command));
    action->setIcon(CommandIcon(command));
    action->setCheckable(command.checkable);
    return action;
}

void ShowCommandState(QAction& action, const CommandState& state)
{
    action.setEnabled(state.enabled);
    if (action.isCheckable()) action.setChecked(state.checked);
    const QString own = ActionOwnText(action);
    // As for the row's text, the keys shown are the action's own.
    action.setText(state.text.empty() ? own : ToQString(state.text).section(QLatin1Char('\t'), 0, 0));
}

void AddCommandActions(CommandRouter& router, QObject& owner)
{
    for (const CommandInfo& command : kCommandTable) router.AddAction(command.id, MakeCommandAction(command, &owner));
}
