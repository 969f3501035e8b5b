/*
 * Makes a resized copy of a picture with the chosen filter.
 */
#pragma once

#include "Magick.h"
#include "Platform/Images/Image.h"

namespace Ox {

TPixels Resampled(const Image& source, QSize size, TResampling::TResampleFilter filter);

} // namespace Ox
