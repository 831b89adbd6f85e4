#pragma once

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstring.h"
#include "globalinclude/stringhelpers.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vxtest {

// What the rename of a class must change, found the slow way: by walking every
// class of the store and every own attribute, as the rename did before it
// looked the referring classes up. Made before the rename; Check after it
// tells whether the rename changed exactly the references that named the old
// name (in any case) outside compiled libraries, and nothing else.
class ClassReferenceOracle {
public:
    ClassReferenceOracle(const CVXClassStore& store, const wchar_t* oldName)
    {
        for (const auto& entry : store.Index<CCSClass>()) {
            for (COMClass* definition : entry.item->GetDefinitions()) {
                for (OwnedString& superclass : definition->Superclasses) {
                    Note(superclass, *definition, StringEqualNoCase(superclass.c_str(), oldName));
                }
            }
            // An attribute's reference is the primary's alone, and a rename
            // from no name corrects none.
            for (const auto& attribute : entry.item->GetOwnAttributes()) {
                COMAttribute* primary = attribute->GetPrimaryDefinition();
                if (primary == nullptr) continue;
                Note(primary->ClassName, *primary,
                     oldName != nullptr && StringEqualNoCase(primary->ClassName.c_str(), oldName));
            }
        }
    }

    // How many references the rename is to correct.
    std::size_t Corrections() const
    {
        std::size_t count = 0;
        for (const Reference& reference : references_) count += reference.corrected ? 1 : 0;
        return count;
    }

    ::testing::AssertionResult Check(const wchar_t* newName) const
    {
        for (const Reference& reference : references_) {
            const std::optional<std::wstring> wanted = reference.corrected ? std::optional(std::wstring(newName))
                                                                           : reference.before;
            const std::optional<std::wstring> held = TextOf(*reference.field);
            if (held != wanted) {
                return ::testing::AssertionFailure()
                       << "a reference that held \"" << Printable(reference.before) << "\" holds \""
                       << Printable(held) << "\" instead of \"" << Printable(wanted) << "\"";
            }
        }
        return ::testing::AssertionSuccess();
    }

private:
    struct Reference {
        OwnedString* field;
        std::optional<std::wstring> before;
        bool corrected;
    };

    template <class Definition>
    void Note(OwnedString& field, const Definition& definition, bool namesOldName)
    {
        references_.push_back({&field, TextOf(field), namesOldName && !IsInCompiledLibrary(definition)});
    }

    static std::optional<std::wstring> TextOf(const OwnedString& text)
    {
        return text.IsNull() ? std::nullopt : std::optional(std::wstring(text.view()));
    }

    static std::string Printable(const std::optional<std::wstring>& text)
    {
        return text ? vx::WideToUtf8(*text) : std::string("<null>");
    }

    std::vector<Reference> references_;
};

} // namespace vxtest
