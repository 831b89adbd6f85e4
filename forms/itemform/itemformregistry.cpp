/*
 * Fills the factory's table without making a form: a creator runs only when CreateView asks for
 * its view. A view left out here gets null from CreateView, so a new form view needs its line
 * here.
 */
#include "forms/classform/classform.h"
#include "forms/classviewform/classviewform.h"
#include "forms/compositeform/compositeviewform.h"
#include "forms/enumform/enumerationform.h"
#include "forms/itemform/bindingform.h"
#include "forms/itemform/formfactory.h"

// One line per form view: the form the window opens for it.
void RegisterItemForms(CFormFactory& factory)
{
    factory.Register(FormView::ClassForm, CreateClassForm);
    factory.Register(FormView::ClassViewBindingForm,
                     [](const FormContext& context) { return new CClassViewBindingForm(context); });
    factory.Register(FormView::ClassViewForm, CreateClassViewForm);
    factory.Register(FormView::CompositeViewForm, CreateCompositeViewForm);
    factory.Register(FormView::EnumerationForm, CreateEnumerationForm);
}
