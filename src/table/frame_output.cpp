/*
 * With a composer set, drawing between the two calls is only recorded, and PresentFrame then
 * paints and shows the changes.
 */
#include "table/frame_output.h"

#include "platform/platform.h"
#include "table/frame_composer.h"

namespace zandivar {

void BeginFrame(Game& g) {
  if (g.Composer) g.Composer->Begin(g.Sys->BackBuffer());
}

void PresentFrame(Game& g) {
  if (!g.Composer) return g.Sys->Present();
  if (g.Composer->Finish(g.Sys->BackBuffer())) g.Sys->PresentChanged(g.Composer->ChangedBounds());
}

}  // namespace zandivar
