#pragma once

#include <cstdint>

// The item form views by their view classes: the forms of a class, a class
// view, a composite view, an enumeration and a class view binding. None: no
// form.
enum class FormView : std::uint8_t {
    None,
    ClassForm,
    ClassViewForm,
    CompositeViewForm,
    EnumerationForm,
    ClassViewBindingForm,
};
