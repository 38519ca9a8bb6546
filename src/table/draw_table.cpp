#include "table/draw_table.h"

namespace zandivar {

void DrawBackground(Game&) {}
void DrawScorePageTab(Game&) {}
void DrawTable(Game&) {}
void DrawCursor(Game&) {}
void DrawCard(Game&, const Card&) {}
void DrawScoreText(Game&) {}

}  // namespace zandivar
