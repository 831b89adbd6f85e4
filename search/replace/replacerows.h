#pragma once

#include "search/replace/foundrow.h"
#include "search/replace/replaceproperty.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class CVXClassStore;
class ReplacePattern;

// Replace (the chosen rows) and Replace All (every row): each row's current
// value, never its pending one, is replaced; a match makes the result the
// pending value, and a row without a match loses its pending value. An
// invalid expression leaves every row as it was, and a row that may not be
// changed keeps its state. Before each row goOn, when given, is asked whether
// to go on: it may pump the window's events; false leaves the rest as they were.
void ReplaceInRows(const CVXClassStore& store, ReplaceProperty property, const ReplacePattern& pattern,
                   std::wstring_view replacement, std::vector<FoundRow>& rows, std::span<const std::size_t> chosen,
                   const std::function<bool()>& goOn = {});

// Some row has a pending value: OK has something to write.
bool AnyPendingValue(std::span<const FoundRow> rows);
