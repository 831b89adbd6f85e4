#pragma once

#include "app/registration/registrationreplacements.h"

#include <string>
#include <string_view>

// A registration text with its names replaced, or why it could not be.
struct TemplateExpansion {
    bool ok = false;
    std::wstring text;   // the expanded text when ok
    std::wstring fault;  // what was wrong when not
};

// Replaces every "%Name%" by the value the map gives that name (compared with
// regard to case) and "%%" by "%". A name the map lacks, or a '%' without its
// closing one, fails the whole text: a half-replaced registration would name
// things that do not exist.
TemplateExpansion ExpandTemplate(std::wstring_view text, const ReplacementMap& replacements);
