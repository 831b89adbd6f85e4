#pragma once

#include "platform/dispatch.h"
#include "platform/variant.h"

#include <optional>
#include <span>
#include <string_view>

// What an automation caller hands to a property put, or to a method that adds
// or creates something, ends up in a library file; a text the file cannot
// hold is refused before the member runs, so nothing of it is stored.

// Every property put, and every method whose name starts with "Add" or
// "Create" in any case.
bool StoresArguments(std::wstring_view member, vx::com::MemberKind kind);

// The first character that a library file cannot hold in a text argument, a
// text that an argument refers to, or a text element of an array argument.
std::optional<wchar_t> FindUnstorableArgument(std::span<const vx::com::Variant> args);
