#pragma once

#include "shell/cmd.h"
#include "shell/itemref.h"

#include <cstdint>
#include <string_view>

class CCSClassView;
class CCSClassViewAttribute;
class CCSCompositeView;
class CCSCompositeViewAttribute;
class COMVXClassLibrary;
class CVXClassStore;
class IMainFrameServices;
class IUiDialogs;
class IWorkspaceSelection;
class IWorkspaceView;
class QWidget;

// The pane's seeding commands: a class view built from the selected composite
// view and bound to it, the rebuild of the class views seeded from it, and a
// composite view built from the selected class view. Questions go through the
// user prompt, messages to the log; new views reach the pane through the
// view sink. Without a window, so that tests drive it on fixture libraries.
class Seeder {
public:
    // The dialog parent is the pane (null: none); it is only handed on.
    Seeder(IWorkspaceSelection& selection, IWorkspaceView& view, IMainFrameServices& frame, IUiDialogs& dialogs,
           QWidget* dialogParent);

    // Seed Class View and Update seeded Class Views on a composite view, Seed
    // New Composite View on a class view; every other id is not the seeder's.
    static bool Handles(Cmd id);
    bool IsEnabled(Cmd id) const;
    // Runs the command when its rule allows it now.
    void Execute(Cmd id);

    // Adds a class view attribute for each attribute of the composite view, the
    // first after the reference attribute (null: at the top), each later one
    // after the one before; the view's binding to the composite view maps them.
    // Object attributes make sub views in the library when the user asks for
    // them, and are left out otherwise.
    void SeedClassViewAttributes(CCSClassView& view, const CCSClassViewAttribute* reference,
                                 CCSCompositeView& composite, std::wstring_view prefix, COMVXClassLibrary* library);
    // The class view "<view>_<class>", made seeded and empty in the library
    // when there is none; null without a library, for a read-only one, and
    // when the store refuses it (the refusal shown).
    CCSClassView* SeedSubClassView(const CCSClassView& view, COMVXClassLibrary* library, std::wstring_view className);
    // Rebuilds the seeded view of the name in the library from the composite
    // view. A view that the library does not define whole stays as it is,
    // with a line in the log, as a new one would become a second primary.
    void UpdateSeededClassView(std::wstring_view name, CCSCompositeView& composite, COMVXClassLibrary* library);
    // Adds a composite view attribute for each class view attribute, the first
    // after the reference attribute (null: at the top); a node attribute's
    // hidden view gives its attributes, prefixed with the node's name, after
    // those of the level above; a reference to a public view is left out.
    void SeedCompositeViewAttributes(CCSCompositeView& composite, const CCSCompositeViewAttribute* reference,
                                     const CCSClassView& classView, std::wstring_view prefix);

private:
    void OnSeedClassView();
    void OnUpdateSeededClassViews();
    void OnSeedNewCompositeView();
    // Binds the view to the composite view, gives it an attribute for each of
    // the composite view's and marks it seeded; a new view is shown first.
    void SeedWholeClassView(CCSClassView& view, bool isNew, CCSCompositeView& composite, COMVXClassLibrary* library);

    // The selected library when seeding may write into it; null otherwise,
    // with the read-only line logged and the refusal shown for a library that
    // may not be edited (compiled, read-only or not loaded whole).
    COMVXClassLibrary* WritableSelectedLibrary() const;
    // The item a create dialog of the kind made in the library; null when the
    // user cancelled or nothing was made.
    template <class Item>
    Item* RunCreateDialog(std::int32_t kind, COMVXClassLibrary& library);
    // The view a seeding writes into, given the one the dialog made: null
    // (logged) when a non-seeded view holds the name. New tells whether the
    // pane has yet to show it.
    CCSClassView* SeedTargetFor(CCSClassView& made, bool& isNew) const;
    // Puts a new item into the library tree and its list.
    void ShowNewItem(std::int32_t kind, std::wstring_view name, ItemPtr item);
    // The first pass of the class view seeding: whether the user wants sub
    // views for the composite view's Object attributes.
    static bool AskForSubViews(const CCSCompositeView& composite);

    CVXClassStore* Store() const;

    IWorkspaceSelection& selection_;
    IWorkspaceView& view_;
    IMainFrameServices& frame_;
    IUiDialogs& dialogs_;
    QWidget* dialogParent_;
};
