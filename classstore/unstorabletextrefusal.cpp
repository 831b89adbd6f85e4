/*
 * Tests the texts of an edit one by one and refuses the edit at the first one with a character
 * that cannot be stored. The overloads differ only in how they walk their texts; an empty list is
 * not refused.
 */
#include "classstore/unstorabletextrefusal.h"

#include "classstore/editrefusal.h"
#include "globalinclude/storabletext.h"
#include "globalinclude/stringpairmap.h"

namespace {

bool RefuseIfUnstorable(std::wstring_view text)
{
    const auto unstorable = FindUnstorableChar(text);
    if (!unstorable) return false;
    // The message goes in as an argument, so a percent sign in it is not read as a format.
    AllowRefusal(RefuseEdit(E_INVALIDARG, L"%ls", UnstorableCharMessage(*unstorable)));
    return true;
}

} // namespace

bool RefuseUnstorableText(std::initializer_list<std::wstring_view> texts)
{
    for (const std::wstring_view text : texts) {
        if (RefuseIfUnstorable(text)) return true;
    }
    return false;
}

bool RefuseUnstorableText(std::span<const std::wstring> texts)
{
    for (const std::wstring& text : texts) {
        if (RefuseIfUnstorable(text)) return true;
    }
    return false;
}

bool RefuseUnstorableText(const StringPairMap& properties)
{
    for (const StringPair& pair : properties) {
        if (RefuseIfUnstorable(pair.name.view()) || RefuseIfUnstorable(pair.value.view())) return true;
    }
    return false;
}
