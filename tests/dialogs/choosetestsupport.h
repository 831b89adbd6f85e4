#pragma once

#include "itemforms/formfixture.h"

#include "shell/controlid.h"
#include "viewsunits/csquantitytype.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <initializer_list>

namespace choosetest {

// The dialog's control of that id, or null.
template <class T>
T* Control(QWidget& dialog, int id)
{
    for (T* child : dialog.findChildren<T*>()) {
        if (ControlId(*child) == id) return child;
    }
    return nullptr;
}

// A quantity type made in the root with its own units, for the filters.
inline CCSQuantityType* AddQuantityType(vxtest::FormFixture& fixture, const wchar_t* name,
                                        std::initializer_list<const wchar_t*> units)
{
    CCSQuantityType* type = fixture.Store().NewQuantityType(name, nullptr, nullptr);
    EXPECT_NE(type, nullptr) << "no quantity type " << testing::PrintToString(std::wstring(name));
    if (type == nullptr) return nullptr;
    for (const wchar_t* unit : units) EXPECT_NE(type->AddUOM(unit), nullptr);
    return type;
}

} // namespace choosetest
