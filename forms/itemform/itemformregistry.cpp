#include "forms/classviewform/classviewform.h"
#include "forms/itemform/bindingform.h"
#include "forms/itemform/formfactory.h"

// One line per form view: the form the window opens for it.
void RegisterItemForms(CFormFactory& factory)
{
    factory.Register(FormView::ClassViewBindingForm,
                     [](const FormContext& context) { return new CClassViewBindingForm(context); });
    factory.Register(FormView::ClassViewForm, CreateClassViewForm);
}
