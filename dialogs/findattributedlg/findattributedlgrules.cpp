/*
 * Turns the remembered search settings into control values, decides which controls are enabled,
 * and writes the controls back, all without a window. The constructor derives the first enabling
 * from Opening; after that each handler recomputes just the flags its own control affects, from
 * the control values passed in. The memory is held by reference and changes only in Save, so a
 * dialog left without Save leaves it as it was. The free functions at the top interpret the type
 * words and the depth texts for these steps.
 */
#include "dialogs/findattributedlg/findattributedlgrules.h"

#include "objectmodel/omtypes.h"
#include "platform/nocase.h"

#include <climits>
#include <utility>

namespace {

// One accepted spelling of a data type and the code it stands for; several spellings may share a
// code.
struct FindAttributeTypeWord {
    const wchar_t* word;
    std::int32_t code;
};

// The words differ from each other without regard to case, so their order does not matter. Each
// entry of kFindAttributeDataTypes must have a word here, or picking it would give
// AttributeTypeNotSet.
constexpr FindAttributeTypeWord kFindAttributeTypeWords[] = {
    {L"Binary", AttributeTypeBinary},   {L"Bool", AttributeTypeBoolean},     {L"Boolean", AttributeTypeBoolean},
    {L"Date", AttributeTypeDate},       {L"Enum", AttributeTypeEnumeration}, {L"Enumeration", AttributeTypeEnumeration},
    {L"Int", AttributeTypeInteger},     {L"Integer", AttributeTypeInteger},  {L"Object", AttributeTypeObject},
    {L"Real", AttributeTypeReal},       {L"String", AttributeTypeString},
};

// The returned pointer may point into the history, so it holds only until the history changes.
const wchar_t* FirstHistoryEntry(const OwnedStringArray& history)
{
    // An entry can hold a null pointer, and building a std::wstring from null is undefined, so
    // null becomes empty text just as an empty history does.
    return history.empty() || history[0].c_str() == nullptr ? L"" : history[0].c_str();
}

} // namespace

std::int32_t FindAttributeTypeCode(std::wstring_view text)
{
    for (const FindAttributeTypeWord& entry : kFindAttributeTypeWords) {
        // The whole word must match: "int" finds AttributeTypeInteger, while "inte" falls through
        // to AttributeTypeNotSet.
        if (vx::EqualNoCase(text, entry.word)) return entry.code;
    }
    return AttributeTypeNotSet;
}

// Asks the Browse rule, so the type-name pattern is enabled for exactly the types that Browse has
// something to offer for.
bool FindAttributeTypeHasName(std::wstring_view dataType)
{
    return FindAttributeBrowseFor(dataType) != FindAttributeBrowse::Nothing;
}

// Matches full words only, the ones the data type list shows; a short form such as "enum" gives
// Nothing.
FindAttributeBrowse FindAttributeBrowseFor(std::wstring_view dataType)
{
    if (vx::EqualNoCase(dataType, L"object")) return FindAttributeBrowse::Classes;
    if (vx::EqualNoCase(dataType, L"enumeration")) return FindAttributeBrowse::Enumerations;
    if (vx::EqualNoCase(dataType, L"real")) return FindAttributeBrowse::QuantityTypes;
    return FindAttributeBrowse::Nothing;
}

// Reads digits up to the first other character: "12 levels" gives 12, while "", " 5" and "-3" give
// 0. The result is never negative.
std::int32_t FindAttributeLeadingNumber(std::wstring_view text)
{
    std::int64_t value = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') break;
        value = value * 10 + (c - L'0');
        // Checked after each digit, so the value is at most INT_MAX before the next multiplication
        // and cannot overflow 64 bits. "2147483648" passes the limit by one at its last digit and
        // gives INT_MAX.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<std::int32_t>(value);
}

// Opening reads both start_ and memory_, so they must be set before the body calls it.
FindAttributeDlgRules::FindAttributeDlgRules(FindAttributeStartName start, FindAttributeMemory& memory)
    : start_(std::move(start)), memory_(memory)
{
    const FindAttributeControls opening = Opening();
    enabling_.dataType = memory_.filterByType;
    // With the filter ticked and "String" remembered, the type list is enabled but the name
    // pattern is not; with "Real" both are.
    enabling_.typeName = opening.filterByType && FindAttributeTypeHasName(opening.dataType);
    enabling_.subObjectDepth = opening.searchSubObjects;
    // A library start never searches sub-classes, so its depth is off too.
    enabling_.subClassDepth = opening.searchSubClasses;
    // No handler turns these two back on for a library, so they stay off as long as the rules
    // live.
    if (start_.IsLibrary()) {
        enabling_.includeAssociations = false;
        enabling_.searchSubClasses = false;
    }
}

std::wstring FindAttributeDlgRules::Caption() const { return L"Find Attribute in " + start_.name; }

std::wstring FindAttributeDlgRules::SubObjectsText() const
{
    return start_.IsLibrary() ? L"Search Included Libraries" : L"Search Sub-Objects";
}

std::wstring FindAttributeDlgRules::SubObjectDepthText() const
{
    return start_.IsLibrary() ? L"Maximum Library Depth:" : L"Maximum Sub-Object Depth:";
}

// Builds a fresh set of values on each call and changes nothing, so it can be called again after
// Save to see the stored state.
FindAttributeControls FindAttributeDlgRules::Opening() const
{
    FindAttributeControls controls;
    controls.findText = FirstHistoryEntry(memory_.findHistory);
    controls.wholeWord = memory_.wholeWord;
    controls.regularExpression = memory_.regularExpression;
    controls.name = memory_.name;
    controls.displayName = memory_.displayName;
    controls.description = memory_.description;
    controls.category = memory_.category;
    controls.disciplines = memory_.disciplines;
    controls.filterByType = memory_.filterByType;
    controls.dataType = memory_.dataType;
    controls.typeName = FirstHistoryEntry(memory_.typeNameHistory);
    controls.typeWholeWord = memory_.typeWholeWord;
    controls.typeRegularExpression = memory_.typeRegularExpression;
    controls.searchSubObjects = memory_.searchSubObjects;
    controls.includeAssociations = memory_.includeAssociations;
    // The depth fields are text; Save turns them back with FindAttributeLeadingNumber, so 3
    // becomes "3" and then 3 again.
    controls.subObjectDepth = std::to_wstring(memory_.maxSubObjectDepth);
    // For a library the box opens unticked even when the memory says true; the memory itself is
    // not touched here.
    controls.searchSubClasses = memory_.searchSubClasses && !start_.IsLibrary();
    controls.subClassDepth = std::to_wstring(memory_.maxSubClassDepth);
    controls.searchInheritance = memory_.searchInheritance;
    return controls;
}

void FindAttributeDlgRules::OnFilterByType(const FindAttributeControls& controls)
{
    enabling_.dataType = controls.filterByType;
    // Both conditions are needed: unticking the filter disables the pattern even while "Object" is
    // still picked, and ticking it again brings the pattern back.
    enabling_.typeName = controls.filterByType && FindAttributeTypeHasName(controls.dataType);
}

void FindAttributeDlgRules::OnDataTypeChanged(const FindAttributeControls& controls)
{
    // The list is only enabled while the filter is ticked, so its own change
    // need not look at the filter.
    enabling_.typeName = FindAttributeTypeHasName(controls.dataType);
}

void FindAttributeDlgRules::OnSearchSubObjects(const FindAttributeControls& controls)
{
    // For a library the flag keeps the false from the constructor; without the test, ticking the
    // included-libraries box would enable associations.
    if (!start_.IsLibrary()) enabling_.includeAssociations = controls.searchSubObjects;
    enabling_.subObjectDepth = controls.searchSubObjects;
}

void FindAttributeDlgRules::OnSearchSubClasses(const FindAttributeControls& controls)
{
    enabling_.subClassDepth = controls.searchSubClasses;
}

void FindAttributeDlgRules::Save(const FindAttributeControls& controls)
{
    // The pattern goes into the history, not a field of its own, and the next Opening shows the
    // history's first entry.
    AddRecent(memory_.findHistory, controls.findText.c_str());
    memory_.wholeWord = controls.wholeWord;
    memory_.regularExpression = controls.regularExpression;
    memory_.name = controls.name;
    memory_.displayName = controls.displayName;
    memory_.description = controls.description;
    memory_.category = controls.category;
    memory_.disciplines = controls.disciplines;
    memory_.filterByType = controls.filterByType;
    memory_.dataType = controls.dataType;
    // Runs whether or not the type filter is ticked, so a type name typed earlier is kept even if
    // this search does not use it.
    AddRecent(memory_.typeNameHistory, controls.typeName.c_str());
    memory_.typeWholeWord = controls.typeWholeWord;
    memory_.typeRegularExpression = controls.typeRegularExpression;
    memory_.searchSubObjects = controls.searchSubObjects;
    memory_.searchInheritance = controls.searchInheritance;
    // The text is reduced to its number, so "4 levels" is stored as 4 and shown as "4" next time,
    // and a blank field is stored as 0.
    memory_.maxSubObjectDepth = FindAttributeLeadingNumber(controls.subObjectDepth);
    memory_.includeAssociations = controls.includeAssociations;
    memory_.searchSubClasses = controls.searchSubClasses;
    memory_.maxSubClassDepth = FindAttributeLeadingNumber(controls.subClassDepth);
}
