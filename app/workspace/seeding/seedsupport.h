#pragma once

#include "classstore/editresult.h"
#include "classstore/trimmedtext.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"

#include <cstdint>
#include <string_view>

class COMVXClassLibrary;

// The lines the seeding logs at severity 3.
inline constexpr wchar_t kSeedLibraryReadOnly[] =
    L"The selected library is read only so a new class could not be created\n";
inline constexpr wchar_t kSeedNonSeededExists[] =
    L"A Non-seeded classview of this name already exists Please use a different name\n";
inline constexpr wchar_t kSeedViewNotWhole[] =
    L"The seeded class view %ls was not updated: the library %ls does not define it whole\n";
inline constexpr wchar_t kSeedNoSubView[] = L"Could not seed a sub class view for attribute %ls\n";

// The refusals shown: a selected library that cannot be edited, and a view
// met under the name that lies where seeding cannot add.
inline constexpr wchar_t kSeedLibraryLocked[] = L"Cannot create a view in the library '%ls' (%ls): it cannot be edited";
inline constexpr wchar_t kSeedViewLocked[] =
    L"Cannot seed the class view %ls: its attributes would go into a library that cannot be edited";

// The question before sub views are made for Object attributes.
inline constexpr wchar_t kSeedSubViewQuestion[] =
    L"This Composite view contains at least one attribute of Object type.";
inline constexpr wchar_t kSeedSubViewCaption[] = L"Do you want to seed new sub class views?";

// The item type codes the seeding hands to the pane and the frame.
inline constexpr std::int32_t kSeedCompositeViewKind = 5;
inline constexpr std::int32_t kSeedClassViewKind = 6;
inline constexpr std::int32_t kSeedCompositeViewForm = 15;

void LogSeedWarning(std::wstring_view text);
// Shows why the store refused to make an item or attribute (the thread's
// error, left there by the refusal).
void ShowSeedRefusal();
// Shows one of the seeding's own refusals.
void ShowSeedLibraryLocked(const COMVXClassLibrary& library);
void ShowSeedViewLocked(std::wstring_view viewName);

// The seeded attribute takes the source's description: its last non-empty
// one, trimmed, when that differs exactly from the seeded one's.
template <class From, class To>
void CopySeedDescription(const From& source, To& seeded)
{
    const OwnedString description = TrimmedText(source.GetDescription());
    if (description.view() == TextRef(seeded.GetDescription()).view()) return;
    AllowRefusal(seeded.SetDescription(description.c_str()));
}

// The enumeration name of the attribute's primary definition; null without one.
template <class Attribute>
const wchar_t* SeedPrimaryEnumName(const Attribute& attribute)
{
    const auto* primary = attribute.GetPrimaryDefinition();
    return primary != nullptr ? primary->EnumName.c_str() : nullptr;
}

// Names of referenced items compared without regard to case; null reads as empty.
inline bool SeedNamesMatch(const wchar_t* a, const wchar_t* b)
{
    return vx::EqualNoCase(TextRef(a).view(), TextRef(b).view());
}
