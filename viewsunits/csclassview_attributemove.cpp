#include "viewsunits/csclassview.h"

#include "classstore/editrefusal.h"
#include "globalinclude/textref.h"
#include "viewsunits/viewattributelist.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kCannotMove[] = L"Cannot move the attribute \"%ls\" of class view %ls past its neighbour: both "
                                  L"must be defined in one library that can be edited";

enum class Direction { Up, Down };

// The position of the first of the two attributes to swap; none when the
// attribute is not in the list, has no neighbour that way, or may not swap
// with it.
std::optional<std::size_t> FirstOfSwap(const std::vector<std::unique_ptr<CCSClassViewAttribute>>& attributes,
                                       const CCSClassViewAttribute* attribute, Direction direction)
{
    const std::size_t at = PositionInList(attributes, attribute);
    if (at == attributes.size()) return std::nullopt;
    if (direction == Direction::Up && at == 0) return std::nullopt;
    const std::size_t first = direction == Direction::Up ? at - 1 : at;
    if (!CanSwapWithNext(attributes, first)) return std::nullopt;
    return first;
}

bool RefuseMove(const CCSClassView& view, const CCSClassViewAttribute* attribute)
{
    AllowRefusal(RefuseEdit(E_ACCESSDENIED, kCannotMove,
                            TextRef(attribute != nullptr ? attribute->GetName() : nullptr).view(),
                            TextRef(view.GetName()).view()));
    return false;
}

// Swaps the attribute with its neighbour that way, and every editable view
// definition follows the new order.
bool MoveInList(const CCSClassView& view, std::vector<std::unique_ptr<CCSClassViewAttribute>>& attributes,
                const CCSClassViewAttribute* attribute, Direction direction)
{
    const std::optional<std::size_t> first = FirstOfSwap(attributes, attribute, direction);
    if (!first) return RefuseMove(view, attribute);
    std::swap(attributes[*first], attributes[*first + 1]);
    FollowViewAttributeOrder(view.GetDefinitions(), attributes);
    return true;
}

} // namespace

bool CCSClassView::CanMoveAttributeUp(const CCSClassViewAttribute* attribute) const
{
    return FirstOfSwap(attributes_, attribute, Direction::Up).has_value();
}

bool CCSClassView::CanMoveAttributeDown(const CCSClassViewAttribute* attribute) const
{
    return FirstOfSwap(attributes_, attribute, Direction::Down).has_value();
}

bool CCSClassView::MoveAttributeUp(const CCSClassViewAttribute* attribute)
{
    return MoveInList(*this, attributes_, attribute, Direction::Up);
}

bool CCSClassView::MoveAttributeDown(const CCSClassViewAttribute* attribute)
{
    return MoveInList(*this, attributes_, attribute, Direction::Down);
}
