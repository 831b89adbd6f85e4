/*
 * Expands a registration text in one pass from left to right, copying the plain stretches and
 * looking up each name between two '%'. Values are appended and not scanned again, so a '%' inside
 * a folder name or in "%f" stays as it is.
 */
#include "app/registration/registrationtemplate.h"

#include "platform/format.h"

namespace {

const Replacement* FindReplacement(const ReplacementMap& replacements, std::wstring_view name)
{
    for (const Replacement& replacement : replacements) {
        // The first entry wins if a name occurs twice. The pointer leads into the caller's list.
        if (replacement.name == name) return &replacement;
    }
    return nullptr;
}

TemplateExpansion Fault(std::wstring fault)
{
    // The text is left empty, so what was expanded before the fault is dropped.
    return {false, {}, std::move(fault)};
}

} // namespace

TemplateExpansion ExpandTemplate(std::wstring_view text, const ReplacementMap& replacements)
{
    TemplateExpansion expansion{true, {}, {}};
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find(L'%', position);
        if (open == std::wstring_view::npos) {
            expansion.text += text.substr(position);
            break;
        }
        expansion.text += text.substr(position, open - position);
        const std::size_t close = text.find(L'%', open + 1);
        if (close == std::wstring_view::npos) return Fault(L"a '%' without its closing '%'");
        const std::wstring_view name = text.substr(open + 1, close - open - 1);
        // In "5%%" open is 1 and close is 2, so the name is empty, one '%' is written and the scan
        // goes on at 3.
        if (name.empty()) {
            expansion.text += L'%';
        } else if (const Replacement* replacement = FindReplacement(replacements, name)) {
            expansion.text += replacement->value;
        } else {
            return Fault(vx::Format(L"the unknown name %%%ls%%", name));
        }
        position = close + 1;
    }
    return expansion;
}
