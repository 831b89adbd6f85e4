#pragma once

class CCSClassView;
class StringPairMap;

// What the custom properties of a class view that a seeding meets under the
// name the user gave say about it.
enum class SeedTarget {
    // No custom properties: the view the dialog made is used, not seeded yet.
    DialogView,
    // Custom properties without a "ThisIsSeeded" value: someone else's view,
    // which seeding must not write into.
    NotSeeded,
    // Marked, but not "True": used, and treated as not seeded yet.
    MarkedNotSeeded,
    // "ThisIsSeeded" is exactly "True": a further set of attributes joins it.
    Seeded,
};

SeedTarget ClassifySeedTarget(const StringPairMap& properties);

// The view asks to be rebuilt when the composite view it was seeded from is
// updated: seeded, and "UpdateWhenCompositeIsUpdated" set to anything but
// "False" (compared with regard to case, so "false" asks).
bool AsksForSeedUpdate(const StringPairMap& properties);

// Replaces the view's custom properties with exactly the three seed marks.
void SetSeedMarks(CCSClassView& view);
