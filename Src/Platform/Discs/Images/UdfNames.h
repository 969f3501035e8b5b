#pragma once

#include "ImageContent.h"

namespace Ox {

/// The longest name that Joliet holds beside UDF, its dot included.
constexpr qsizetype LongestJolietName = 103;
/// Long enough for every name: UDF alone keeps as much of a name as its writer does.
constexpr qsizetype UncutName = std::numeric_limits<int>::max() / 2;

/// The names that UDF gives the entries of a folder, by their own names, and Joliet beside it: in 16-bit characters,
/// which are all that UDF's writer takes, "_" for what they cannot hold, cut to `longest` as Joliet cuts them, and
/// those that come out the same numbered as Joliet numbers them where UDF is not beside it.
std::map<QByteArray, QByteArray> UdfNamesIn(const TImageNode& folder, qsizetype longest);

} // namespace Ox
