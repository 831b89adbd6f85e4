#pragma once

struct ImportContext;

// The items and members that the import of a 12.1 library leaves alone: keys
// "Tag!Name" or "Tag!Name!Member" in a fixed order, ended by a null pointer.
extern const wchar_t* const g_Import121SkipKeys[];

// Inserts every key of the table into the context's skip keys in table order;
// a key the context already holds (ignoring case) is not inserted twice.
void AddImport121SkipKeys(ImportContext& context);
