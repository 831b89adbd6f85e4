#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class StringPairMap;

// Refuses an edit that would store a text holding a character that a library
// file cannot hold. True when refused, with the reason naming the character on
// the thread's error info, where a refused setter leaves its own; nothing is
// written, so the caller stops before its first write.
bool RefuseUnstorableText(std::initializer_list<std::wstring_view> texts);
bool RefuseUnstorableText(std::span<const std::wstring> texts);
// The names and values of custom properties.
bool RefuseUnstorableText(const StringPairMap& properties);
