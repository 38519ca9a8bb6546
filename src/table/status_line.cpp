/*
 * Writes the texts of g.Status into their boxes while hints are on.
 */
#include "table/status_line.h"

#include "state/state_names.h"

namespace zandivar {
namespace {

void WriteStatus(Game& g, const Rect& box, const std::string& text) {
  if (text.empty() || !g.FontDeluxe) return;
  // FontDeluxe also writes the mark, so its position is set anew for each text.
  g.FontDeluxe->XPos = static_cast<float>(box.Left);
  g.FontDeluxe->YPos = static_cast<float>(box.Top);
  g.FontDeluxe->DrawText(g.Sys->BackBuffer(), text, -1);
}

}  // namespace

void DrawStatusLine(Game& g) {
  if (!g.ShowHints) return;
  const StatusText& t = g.Status;
  // At the match's end DrawTable calls this again, since the score sheet's background covers the
  // first prompt.
  if (g.GameState != kStateEndOfMatch) {
    WriteStatus(g, kStatusDealBox, t.Deal);
    WriteStatus(g, kStatusDetailBox, t.Detail);
  }
  WriteStatus(g, kStatusPromptBox, t.Prompt);
}

}  // namespace zandivar
