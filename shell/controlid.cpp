/*
 * Stores a control's id as a dynamic property and reads it back; id 42 also names the object
 * "ctl42".
 */
#include "shell/controlid.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kIdProperty[] = "ctrlId";
}

void SetControlId(QWidget& control, int id)
{
    control.setProperty(kIdProperty, id);
    control.setObjectName(QStringLiteral("ctl%1").arg(id));
}

int ControlId(const QWidget& control)
{
    const QVariant id = control.property(kIdProperty);
    bool isNumber = false;
    const int value = id.toInt(&isNumber);
    // Without the property toInt fails, which gives -1.
    return isNumber ? value : -1;
}
