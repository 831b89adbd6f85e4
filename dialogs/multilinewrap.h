#pragma once

#include <QStringView>

#include <cstddef>

// The longest run of characters without a blank or a line end that a
// multi-line field still wraps at word boundaries.
inline constexpr std::size_t kWordWrapRunLimit = 1000;

// Whether a multi-line field or view showing the text breaks its lines anywhere
// instead of at word boundaries: when a run of the text is longer than
// kWordWrapRunLimit. Fitting a word that does not fit the field at word
// boundaries first measures the rest of the word for every line it fills,
// which costs time by the square of the word's length; breaking anywhere
// costs time by its length, and a run that long is no word to keep whole.
bool WrapsAnywhere(QStringView text);
