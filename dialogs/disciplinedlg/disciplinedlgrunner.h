#pragma once

#include <optional>
#include <string>
#include <vector>

class LibraryDocument;
class QWidget;

// The disciplines dialog over the parent on a copy of the names, offering the
// names chosen in it since the document's store last combined: the chosen
// names on OK, none on Cancel or without a document.
std::optional<std::vector<std::wstring>> ChooseDisciplineNames(LibraryDocument* document,
                                                               const std::vector<std::wstring>& disciplines,
                                                               QWidget* parent);
