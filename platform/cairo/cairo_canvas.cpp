#include "cairo_canvas.h"

#include <cairo-ft.h>
#include <fcntl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace drav {

namespace {

// The game's one typeface, opened on first use and kept for the life of the process: Cairo reads
// glyphs from the FreeType face whenever it renders, so the face must outlive every drawing.
cairo_font_face_t* gameFontFace() {
  static cairo_font_face_t* face = []() -> cairo_font_face_t* {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return nullptr;
    FT_Face ft = nullptr;
    if (FT_New_Face(lib, DRAV_FONT_PATH, 0, &ft) != 0) {
      FT_Done_FreeType(lib);
      return nullptr;
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(ft, 0);
    if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS) {
      cairo_font_face_destroy(cf);
      FT_Done_Face(ft);
      FT_Done_FreeType(lib);
      return nullptr;
    }
    return cf;
  }();
  return face;
}

void useGameFont(cairo_t* cr) {
  if (cairo_font_face_t* face = gameFontFace())
    cairo_set_font_face(cr, face);
  else
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // Unhinted metrics keep a line's width proportional to its size, so the layout of a text is the
  // same on every screen size and at every scale of its clip.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void setColor(cairo_t* cr, const Color& c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0, 1.0));
}

cairo_line_cap_t cairoCap(LineCap cap) {
  switch (cap) {
    case LineCap::Butt:
      return CAIRO_LINE_CAP_BUTT;
    case LineCap::Square:
      return CAIRO_LINE_CAP_SQUARE;
    case LineCap::Round:
      break;
  }
  return CAIRO_LINE_CAP_ROUND;
}

}  // namespace

void CairoCanvas::clear(const Color& background) {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  setColor(cr_, background, 1.0);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::setTransform(const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr_, &cm);
}

void CairoCanvas::tracePath(const Path& path) {
  cairo_new_path(cr_);
  for (const PathOp& op : path.ops()) {
    switch (op.kind) {
      case PathOp::Move:
        cairo_move_to(cr_, op.p[0].x, op.p[0].y);
        break;
      case PathOp::Line:
        cairo_line_to(cr_, op.p[0].x, op.p[0].y);
        break;
      case PathOp::Cubic:
        cairo_curve_to(cr_, op.p[0].x, op.p[0].y, op.p[1].x, op.p[1].y, op.p[2].x, op.p[2].y);
        break;
      case PathOp::Close:
        cairo_close_path(cr_);
        break;
    }
  }
}

void CairoCanvas::fill(const Path& path, const Color& color, double alpha) {
  tracePath(path);
  // Even-odd, like the hit test, so a hole that is drawn is also a hole for touches.
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  setColor(cr_, color, alpha);
  cairo_fill(cr_);
}

void CairoCanvas::stroke(const Path& path, const Color& color, double width, LineCap cap, double alpha) {
  if (width <= 0) return;
  tracePath(path);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, cairoCap(cap));
  cairo_set_line_join(cr_, cap == LineCap::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  setColor(cr_, color, alpha);
  cairo_stroke(cr_);
}

void CairoCanvas::text(const TextDef& def, const std::string& value, double alpha) {
  if (value.empty() || def.size <= 0) return;
  cairo_save(cr_);
  useGameFont(cr_);
  cairo_set_font_size(cr_, def.size);
  setColor(cr_, def.color, alpha);
  cairo_font_extents_t fe;
  cairo_font_extents(cr_, &fe);
  std::vector<std::string> lines = wrapText(value, def.box.w, [this](const std::string& line) {
    cairo_text_extents_t te;
    cairo_text_extents(cr_, line.c_str(), &te);
    return te.x_advance;
  });
  const double lineHeight = 1.15 * def.size;
  // The middle of the block sits at the middle of the box; each baseline lies half the
  // difference of ascent and descent below its line's middle.
  double baseline = def.box.centre().y - lineHeight * (lines.size() - 1) / 2 + (fe.ascent - fe.descent) / 2;
  for (const std::string& line : lines) {
    cairo_text_extents_t te;
    cairo_text_extents(cr_, line.c_str(), &te);
    cairo_move_to(cr_, alignedLineStart(def.box, def.align, te.x_advance), baseline);
    cairo_show_text(cr_, line.c_str());
    baseline += lineHeight;
  }
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

CairoImage::CairoImage(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)),
      canvas_(cr_) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

CairoImage::~CairoImage() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

const unsigned char* CairoImage::pixels() {
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int CairoImage::stride() const { return cairo_image_surface_get_stride(surface_); }

namespace {

cairo_status_t writeAll(void* closure, const unsigned char* data, unsigned int length) {
  int fd = *static_cast<int*>(closure);
  while (length > 0) {
    ssize_t n = ::write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

// A name beside the target that no other writer in this or another process picks.
std::string temporaryNameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

bool CairoImage::writePng(const std::string& path) {
  cairo_surface_flush(surface_);
  const std::string tmp = temporaryNameFor(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = cairo_surface_write_to_png_stream(surface_, writeAll, &fd) == CAIRO_STATUS_SUCCESS;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

}  // namespace drav
