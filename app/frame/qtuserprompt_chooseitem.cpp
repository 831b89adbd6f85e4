#include "app/frame/qtuserprompt.h"

#include "shell/qstringwide.h"

#include <QInputDialog>
#include <QStringList>

// A list that cannot be typed into: the user picks one of the names or cancels.
std::optional<std::wstring> QtUserPrompt::ChooseItem(std::wstring_view title, const std::vector<std::wstring>& names,
                                                     std::wstring_view initial)
{
    QStringList items;
    int current = 0;
    for (const std::wstring& name : names) {
        if (name == initial) current = static_cast<int>(items.size());
        items.append(ToQString(name));
    }
    bool accepted = false;
    const QString chosen =
        QInputDialog::getItem(owner_, ToQString(title), QString(), items, current, false, &accepted);
    if (!accepted) return std::nullopt;
    return ToWide(chosen);
}
