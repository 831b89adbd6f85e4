#pragma once

#include "globalinclude/reportseverity.h"

#include <cstddef>
#include <cstdint>

// The number by which a check asks for its message. The numbers are fixed: they
// are not the order of the table, which is grouped by code.
enum class CheckMessageId : std::int32_t {
    InvalidName = 0,
    DisplayNameAttributeMissing = 1,
    DisplayNameAttributeWrongType = 2,
    DisplayNameAttributeNotScalar = 3,
    DisplayNameAttributeNotCaseFixed = 4,
    SuperclassMissing = 5,
    SuperclassCircular = 6,
    ClassWarning = 7,
    InvalidRoleName = 8,
    RoleClassNotSet = 9,
    RoleClassMissing = 10,
    RoleNamesEqual = 11,
    AttributeDefinedMultipleTimes = 12,
    AttributeTypeNotSet = 13,
    AttributeObjectWithoutClass = 14,
    AttributeClassMissing = 15,
    AttributeEnumerationNotSet = 16,
    AttributeEnumerationMissing = 17,
    AttributeRealWithoutQuantityType = 18,
    AttributeQuantityTypeMissing = 19,
    AttributeUnitsWithoutQuantityType = 20,
    AttributeDefaultNotCoercible = 21,
    AttributeNodeWithoutClassView = 22,
    AttributeClassViewMissing = 23,
    OverrideCaseFixedInconsistent = 24,
    OverrideCloneFixedInconsistent = 25,
    OverrideTypeInconsistent = 26,
    OverrideClassInconsistent = 27,
    OverrideQuantityTypeInconsistent = 28,
    OverrideEnumerationInconsistent = 29,
    LinkedCompositeMissing = 30,
    LinkedCompositeAttributeMissing = 31,
    LinkedTypesInconsistent = 32,
    LinkedClassLacksClassView = 33,
    LinkedQuantityTypesInconsistent = 34,
    LinkedEnumerationsDiffer = 35,
    ScalarLinkedToVector = 36,
    RealViewAttributeLinkedToInteger = 37,
    RealWithQuantityTypeLinkedToNone = 38,
    IntegerViewAttributeLinkedToReal = 39,
    IntegerViewAttributeLinkedToBoolean = 40,
    BooleanViewAttributeLinkedToInteger = 41,
    BooleanViewAttributeLinkedToString = 42,
    BooleanViewAttributeLinkedToEnumeration = 43,
    ViewAttributeLinkedToOtherEnumeration = 44,
    EnumerationViewAttributeLinkedToBoolean = 45,
    EnumerationViewAttributeLinkedToString = 46,
    StringViewAttributeLinkedToEnumeration = 47,
    StringViewAttributeLinkedToBoolean = 48,
    VectorLinkedToScalar = 49,
    CompositeViewClassNotSet = 50,
    CompositeViewClassMissing = 51,
    RouteNotParsed = 52,
    RouteNotResolved = 53,
    ScalarRouteToVector = 54,
    VectorRouteToScalar = 55,
    RouteTypeMismatch = 56,
    RouteFundamentalQuantityTypeMismatch = 57,
    RouteClassMismatch = 58,
    RouteEnumerationMismatch = 59,
    RouteNotSet = 60,
    RouteQuantityTypesNotSynchronised = 61,
    ConditionalRouteOptionMissing = 62,
    OptionNameNotSet = 63,
    OptionDuplicate = 64,
    OptionValueNotUnique = 65,
    OptionValueRepeated = 66,
    CompulsoryOptionDisabled = 67,
    OptionTextTooLong = 68,
    RouteClassTypeUnknown = 69,
};

// One message of the consistency check. Each placeholder of the format ("%ls",
// or "%s" in two rows, both taking a wide text) takes one message argument, in
// order.
struct CheckMessage {
    CheckMessageId id;
    ReportSeverity severity;  // Warning or Error
    const wchar_t* code;      // shown with the line, e.g. "E-C101"; null only in the end record
    const wchar_t* format;
};

inline constexpr std::size_t kCheckMessageRows = 70;

// The one table every check reports through, followed by an end record
// {70, Error, no code, no format}.
extern const CheckMessage g_CheckMessages[kCheckMessageRows + 1];

// The row with this id, or null when the table has none; the end record never matches.
const CheckMessage* FindCheckMessage(CheckMessageId id);
