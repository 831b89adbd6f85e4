#pragma once

#include <tuple>
#include <type_traits>

// A list of the kinds a step is taken for, in the order it is taken: the
// kinds are named once in a list and every step walks the list instead of
// naming them again.
template <class... Kinds>
struct KindList {};

// Hands a kind to a visitor: visit(KindTag<Kind>{}) picks the step of the kind
// by overload, or a lambda takes the kind as its template argument.
template <class Kind>
struct KindTag {};

// Visits each kind of the list in its order.
template <class... Kinds, class Visit>
void ForEachKind(KindList<Kinds...>, Visit&& visit)
{
    (visit(KindTag<Kinds>{}), ...);
}

template <class Kind, class... Kinds>
inline constexpr int kTimesNamed = (0 + ... + static_cast<int>(std::is_same_v<Kind, Kinds>));

template <class List, class Kind>
inline constexpr bool kListHasKind = false;
template <class... Kinds, class Kind>
inline constexpr bool kListHasKind<KindList<Kinds...>, Kind> = kTimesNamed<Kind, Kinds...> > 0;

// Every kind of the list is named once in the other list.
template <class List, class Other>
inline constexpr bool kKindsAppearOnceIn = false;
template <class... Kinds, class... Others>
inline constexpr bool kKindsAppearOnceIn<KindList<Kinds...>, KindList<Others...>> =
    ((kTimesNamed<Kinds, Others...> == 1) && ...);

// The two lists name the same kinds, each once: one is an order of the other.
template <class List, class Other>
inline constexpr bool kIsOrderOf = kKindsAppearOnceIn<List, Other> && kKindsAppearOnceIn<Other, List>;

// A tuple of Holder<Kind> for each kind of the list.
template <template <class> class Holder, class List>
struct KindTupleOf;
template <template <class> class Holder, class... Kinds>
struct KindTupleOf<Holder, KindList<Kinds...>> {
    using type = std::tuple<Holder<Kinds>...>;
};
template <template <class> class Holder, class List>
using KindTuple = typename KindTupleOf<Holder, List>::type;
