// mkicons: renders the menu icon's SVG as the PNG sizes of the hicolor icon
// theme, and the window icon the game and its dialog carry.
// usage: mkicons ICON.svg OUTDIR
//   writes OUTDIR/icons/hicolor/NxN/apps/zandivar.png and OUTDIR/zandivar.png
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kWindowIconSize = 128;

// Draws the SVG on a new square surface and saves it as a PNG, returning false if either step
// fails. The handle is only borrowed, so one loaded document serves each size.
bool Render(RsvgHandle* handle, int size, const std::filesystem::path& out) {
  std::error_code ec;
  // The error code keeps this call from throwing; a directory that could not be made shows up as a
  // failed PNG write below.
  std::filesystem::create_directories(out.parent_path(), ec);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // The viewport fills the surface, so the drawing is scaled to the requested size whatever the
  // SVG's own dimensions.
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  GError* err = nullptr;
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err) != FALSE;
  if (!ok) {
    std::fprintf(stderr, "mkicons: cannot render the icon: %s\n", err ? err->message : "?");
    g_clear_error(&err);
  }
  cairo_destroy(cr);
  // A failed render skips the write, so no partly drawn icon is saved.
  if (ok && cairo_surface_write_to_png(surface, out.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "mkicons: cannot write %s\n", out.c_str());
    ok = false;
  }
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkicons ICON.svg OUTDIR\n");
    return 2;
  }
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(argv[1], &err);
  if (!handle) {
    std::fprintf(stderr, "mkicons: cannot read %s: %s\n", argv[1], err ? err->message : "?");
    g_clear_error(&err);
    return 1;
  }
  const std::filesystem::path out = argv[2];
  bool ok = Render(handle, kWindowIconSize, out / "zandivar.png");
  for (int size : kThemeSizes) {
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    // Render stands before ok so that && cannot skip it: after one size fails, the later ones are
    // still written and the exit status is still 1.
    ok = Render(handle, size, out / "icons" / "hicolor" / dir / "apps" / "zandivar.png") && ok;
  }
  g_object_unref(handle);
  return ok ? 0 : 1;
}
