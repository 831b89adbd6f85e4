#pragma once

#include "dialogs/finddlg/finddlgstate.h"

#include <string>

class CVXClassStore;
class FindSearchState;
class IOutputPane;

// The search the remembered check boxes ask for, with the find text as its
// pattern. An invalid regular expression raises VXComException here, before
// anything is searched or cleared.
void SetUpFindSearch(FindSearchState& search, const FindDlgFlags& flags, const std::wstring& findText);

// The Find tab's list replaced by the hits of the search and its summary,
// titled by the find text, and shown.
void RunFindIntoOutput(FindSearchState& search, const CVXClassStore& store, IOutputPane& output,
                       const std::wstring& findText);
