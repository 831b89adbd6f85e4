#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The elements that a document writer has open, each with the name of the item
// it holds once that name is written, so that a value the file cannot take can
// be blamed on its item: "Class 'Pump' in Library 'Plant'".
class WrittenItemTrail {
public:
    // The word for the kind of item that an element holds; the element's own
    // name when the document has no words of its own.
    using KindWord = std::wstring_view (*)(std::wstring_view element);

    explicit WrittenItemTrail(KindWord kindWord = nullptr) : kindWord_(kindWord) {}

    void Enter(std::wstring_view element);
    void Leave();
    // Names the item of the innermost open element; characters that no file
    // can hold are shown as U+FFFD, so that the message itself can be shown.
    void Name(std::wstring_view name);
    // The same, only while that item has no name yet: for an element that
    // names its item by a child element instead of a "Name" attribute.
    void NameIfUnnamed(std::wstring_view name);

    // The innermost named item with the named item around it; empty when no
    // open element has a name.
    std::wstring Describe() const;

private:
    struct Entry {
        std::wstring element;
        std::wstring name;
        bool named = false;
    };

    std::wstring ItemText(const Entry& entry) const;

    KindWord kindWord_;
    // The open elements are the first depth_ entries. Entries are kept when an
    // element ends, so that writing a large document reuses their texts' storage.
    std::vector<Entry> entries_;
    std::size_t depth_ = 0;
};
