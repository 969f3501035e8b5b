#pragma once

#include <memory>

namespace Ox {

template <auto Release>
struct TReleaseWith {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library.
template <class TObject, auto Release>
using THandle = std::unique_ptr<TObject, TReleaseWith<Release>>;

} // namespace Ox
