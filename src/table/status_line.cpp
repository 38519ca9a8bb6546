/*
 * Writes the deal, detail and prompt texts of g.Status, each at its fixed place, into the back
 * buffer.
 */
#include "table/status_line.h"

#include "state/state_names.h"

namespace zandivar {
namespace {

void WriteStatus(Game& g, int x, int y, const std::string& text) {
  if (text.empty() || !g.FontDeluxe) return;
  // The three texts share one font object, so its position is set anew before each is drawn.
  g.FontDeluxe->XPos = static_cast<float>(x);
  g.FontDeluxe->YPos = static_cast<float>(y);
  g.FontDeluxe->DrawText(g.Sys->BackBuffer(), text, -1);
}

}  // namespace

void DrawStatusLine(Game& g) {
  if (!g.ShowHints) return;
  const StatusText& t = g.Status;
  if (g.GameState != kStateEndOfMatch) {
    WriteStatus(g, kStatusDealX, kStatusDealY, t.Deal);
    WriteStatus(g, kStatusDetailX, kStatusDetailY, t.Detail);
  }
  WriteStatus(g, kStatusPromptX, kStatusPromptY, t.Prompt);
}

}  // namespace zandivar
