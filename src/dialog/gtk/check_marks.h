#pragma once

namespace zandivar {

// Adwaita draws the marks of ticked check boxes and chosen radio buttons from
// SVG files, which loads gdk-pixbuf's SVG loader (librsvg, libxml2, ICU) for
// the first painted page. The same marks also ship as 16-pixel PNGs in GTK's
// resources; this names those instead, for the default screen, while the theme
// is Adwaita (or its dark variant) and the screen is not scaled, where the two
// look alike. Any other theme or scale keeps its own marks.
void DrawMarksFromPngs();

}  // namespace zandivar
