/*
 * Checks the factory that turns a FormView value into a new form. Creators are registered per
 * view, and CreateView looks for the creator first, then asks the context function for the current
 * context, and returns null if either is lacking. The context function counts its calls and reads
 * the fixture's flags, so the tests can tell when it is asked and what it gave. A view that is
 * made has no parent, so the test owns its widget.
 */
#include "itemforms/itemformtestform.h"

#include "forms/itemform/bindingform.h"
#include "forms/itemform/formfactory.h"

#include <memory>
#include <optional>

namespace {

using vxtest::ItemFormTestForm;

class ItemFormFactory : public vxtest::ItemFormTest {
protected:
    // The function runs for each form that is made, not when the factory is built, so a test can
    // change the flags between two forms.
    ItemFormFactory()
        : factory([this]() -> std::optional<FormContext> {
              ++contextsTaken;
              if (!documentOpen) return std::nullopt;
              return Context(fixedColumn);
          })
    {
    }

    // False makes the function return nullopt, as when no document is open.
    bool documentOpen = true;
    bool fixedColumn = true;
    int contextsTaken = 0;
    CFormFactory factory;
};

TEST_F(ItemFormFactory, MakesTheRegisteredFormOverTheContextOfTheMoment)
{
    factory.Register(FormView::ClassForm, [](const FormContext& context) { return new ItemFormTestForm(context); });
    EXPECT_TRUE(factory.IsRegistered(FormView::ClassForm));
    EXPECT_EQ(contextsTaken, 0) << "nothing is taken before a form is made";

    for (const bool fixed : {true, false}) {
        fixedColumn = fixed;
        std::unique_ptr<QWidget> made;
        IItemView* view = factory.CreateView(FormView::ClassForm);
        ASSERT_NE(view, nullptr);
        // Takes ownership before the checks, so the form is deleted at the end of the round even
        // if an assertion leaves the test.
        made.reset(&view->GetWidget());
        auto* form = dynamic_cast<ItemFormTestForm*>(view);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetCommandTarget(), form);
        EXPECT_EQ(made->parentWidget(), nullptr);
        form->SetItem(PumpHandle());
        // The flag was changed after registration, so this shows that the context is taken anew
        // for each form.
        EXPECT_EQ(form->list->FixedColumnScrolling(), fixed);
        EXPECT_EQ(form->ShownItem<CCSClass>(), Pump());
    }
    EXPECT_EQ(contextsTaken, 2);
}

TEST_F(ItemFormFactory, MakesNothingForAFormWithoutCreatorOrWithoutContext)
{
    EXPECT_EQ(factory.CreateView(FormView::EnumerationForm), nullptr);
    // Without a creator the context is not even asked for.
    EXPECT_EQ(contextsTaken, 0);

    factory.Register(FormView::EnumerationForm,
                     [](const FormContext& context) { return new ItemFormTestForm(context); });
    documentOpen = false;
    EXPECT_EQ(factory.CreateView(FormView::EnumerationForm), nullptr);
    // With a creator the context is asked for once, and its absence is what stops the form.
    EXPECT_EQ(contextsTaken, 1);
}

TEST_F(ItemFormFactory, ALaterRegistrationReplacesTheEarlierOne)
{
    int first = 0;
    int second = 0;
    factory.Register(FormView::ClassForm, [&first](const FormContext& context) {
        ++first;
        return new ItemFormTestForm(context);
    });
    factory.Register(FormView::ClassForm, [&second](const FormContext& context) {
        ++second;
        return new ItemFormTestForm(context);
    });
    const std::unique_ptr<QWidget> made(&factory.CreateView(FormView::ClassForm)->GetWidget());
    // The replaced creator is not called at all, rather than called and its form dropped.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ItemFormFactory, TheProgramRegistersTheBindingForm)
{
    // Uses the program's own registration instead of a test creator; the cast below then shows
    // which form class was made.
    RegisterItemForms(factory);
    IItemView* view = factory.CreateView(FormView::ClassViewBindingForm);
    ASSERT_NE(view, nullptr);
    const std::unique_ptr<QWidget> made(&view->GetWidget());
    EXPECT_NE(dynamic_cast<CClassViewBindingForm*>(view), nullptr);
}

} // namespace
