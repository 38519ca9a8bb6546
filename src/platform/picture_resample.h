#pragma once

#include "platform/render_scale.h"
#include "platform/surface.h"

namespace zandivar {

// The picture drawn again at scale `to`: the pixels its units take there, each
// the average of the source's area under it. With a colour key, the key's
// pixels stay out of the averages (an edge takes no magenta or black from its
// surroundings), and a pixel mostly over them stays transparent; no opaque
// pixel comes out as the key. Returns a copy when the scales already agree.
Surface Resampled(const Surface& src, PixelScale to);

}  // namespace zandivar
