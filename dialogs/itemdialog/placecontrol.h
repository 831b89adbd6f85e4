#pragma once

#include "shell/controlid.h"

#include <QRect>

// Puts a control of an item dialog at its designed spot. Id 0 leaves the
// control without an id; -1 is the id the tables give to the controls they
// anchor alike without naming them one by one.
template <class Control>
Control* PlaceControl(Control* control, int id, const QRect& geometry)
{
    if (id != 0) SetControlId(*control, id);
    control->setGeometry(geometry);
    return control;
}
