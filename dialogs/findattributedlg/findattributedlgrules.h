#pragma once

#include "dialogs/findattributedlg/findattributememory.h"

#include <cstdint>
#include <string>
#include <string_view>

// Where a Find Attribute search starts: a library (kind 0), a class (1), a
// composite view (5) or a class view (6), with the name the caption shows
// (for a library its Name).
struct FindAttributeStartName {
    std::int32_t kind = 0;
    std::wstring name;

    bool IsLibrary() const { return kind == 0; }
};

// The dialog's controls as values: what it shows at opening and what it reads
// back when it stores its state. The depths are the texts of their fields.
struct FindAttributeControls {
    std::wstring findText;
    bool wholeWord = false;
    bool regularExpression = false;
    bool name = false;
    bool displayName = false;
    bool description = false;
    bool category = false;
    bool disciplines = false;
    bool filterByType = false;
    std::wstring dataType;
    std::wstring typeName;
    bool typeWholeWord = false;
    bool typeRegularExpression = false;
    bool searchSubObjects = false;
    bool includeAssociations = false;
    std::wstring subObjectDepth;
    bool searchSubClasses = false;
    std::wstring subClassDepth;
    bool searchInheritance = false;
};

// Which of the controls that come and go are enabled.
struct FindAttributeEnabling {
    bool dataType = true;
    // The type-name pattern, its Browse button and its two flags.
    bool typeName = true;
    bool subObjectDepth = true;
    bool includeAssociations = true;
    bool searchSubClasses = true;
    bool subClassDepth = true;
};

// What Browse offers for the data type shown.
enum class FindAttributeBrowse { Nothing, Classes, Enumerations, QuantityTypes };

// The data types of the type filter, in the order the list shows them.
inline constexpr const wchar_t* kFindAttributeDataTypes[] = {L"Real",   L"Enumeration", L"Object", L"Integer",
                                                             L"String", L"Boolean",     L"Date",   L"Binary"};

// The data type code of a type word, without regard to case (short forms
// such as "Int" included); 0 for any other text.
std::int32_t FindAttributeTypeCode(std::wstring_view text);
// Whether a type names something a type-name pattern applies to: an
// object's class, an enumeration or a real's quantity type.
bool FindAttributeTypeHasName(std::wstring_view dataType);
FindAttributeBrowse FindAttributeBrowseFor(std::wstring_view dataType);
// The value of the text's leading digits; 0 when it starts with none.
std::int32_t FindAttributeLeadingNumber(std::wstring_view text);

// The dialog without its window: the remembered state into the controls at
// opening, the enable rules of the control handlers, and the controls back
// into the remembered state.
class FindAttributeDlgRules {
public:
    // The memory must outlive the rules.
    FindAttributeDlgRules(FindAttributeStartName start, FindAttributeMemory& memory);

    const FindAttributeStartName& Start() const { return start_; }
    const FindAttributeMemory& Memory() const { return memory_; }
    const FindAttributeEnabling& Enabling() const { return enabling_; }

    std::wstring Caption() const;
    // A library start searches its includes instead of sub-objects.
    std::wstring SubObjectsText() const;
    std::wstring SubObjectDepthText() const;
    // The controls as the remembered state fills them; a library start
    // never searches sub-classes.
    FindAttributeControls Opening() const;

    // The control handlers: each updates the enabling from the controls.
    void OnFilterByType(const FindAttributeControls& controls);
    void OnDataTypeChanged(const FindAttributeControls& controls);
    void OnSearchSubObjects(const FindAttributeControls& controls);
    void OnSearchSubClasses(const FindAttributeControls& controls);

    // Stores the controls into the remembered state; a non-empty pattern
    // joins its history.
    void Save(const FindAttributeControls& controls);

private:
    FindAttributeStartName start_;
    FindAttributeMemory& memory_;
    FindAttributeEnabling enabling_;
};
