#include "web_canvas.h"

#include <algorithm>
#include <cmath>

#include "browser.h"

namespace drav {

namespace {

// Past this many outlines the page's copies are dropped and built again as needed: the game's
// art has a few hundred, so only outlines made on the fly could ever get there.
constexpr size_t kMaxKeptPaths = 4096;
constexpr size_t kMaxKeptWidths = 2048;

int pointsOf(PathOp::Kind kind) {
  switch (kind) {
    case PathOp::Move:
    case PathOp::Line:
      return 1;
    case PathOp::Cubic:
      return 3;
    case PathOp::Close:
      break;
  }
  return 0;
}

bool sameOps(const std::vector<PathOp>& a, const std::vector<PathOp>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind) return false;
    for (int k = 0; k < pointsOf(a[i].kind); ++k)
      if (a[i].p[k].x != b[i].p[k].x || a[i].p[k].y != b[i].p[k].y) return false;
  }
  return true;
}

int channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

int packRgb(const Color& c) { return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b); }

void WebCanvas::clear(const Color& background) { drav_canvas_clear(packRgb(background), background.a); }

void WebCanvas::setTransform(const Matrix& m) { drav_canvas_transform(m.a, m.b, m.c, m.d, m.tx, m.ty); }

int WebCanvas::pathId(const Path& path) {
  auto it = paths_.find(&path);
  if (it != paths_.end() && sameOps(it->second.ops, path.ops())) return it->second.id;
  if (it == paths_.end() && paths_.size() >= kMaxKeptPaths) {
    drav_path_forget_all();
    paths_.clear();
    nextPathId_ = 1;
  }
  std::vector<double> flat;
  flat.reserve(path.ops().size() * 7);
  for (const PathOp& op : path.ops()) {
    flat.push_back(op.kind);
    for (int k = 0; k < pointsOf(op.kind); ++k) {
      flat.push_back(op.p[k].x);
      flat.push_back(op.p[k].y);
    }
  }
  KeptPath& kept = paths_[&path];
  if (kept.id == 0) kept.id = nextPathId_++;
  kept.ops = path.ops();
  drav_path_define(kept.id, flat.data(), static_cast<int>(flat.size()));
  return kept.id;
}

void WebCanvas::fill(const Path& path, const Color& color, double alpha) {
  double a = std::clamp(color.a * alpha, 0.0, 1.0);
  if (a <= 0 || path.isEmpty()) return;
  drav_canvas_fill(pathId(path), packRgb(color), a);
}

void WebCanvas::stroke(const Path& path, const Color& color, double width, LineCap cap, double alpha) {
  double a = std::clamp(color.a * alpha, 0.0, 1.0);
  if (width <= 0 || a <= 0 || path.isEmpty()) return;
  drav_canvas_stroke(pathId(path), packRgb(color), a, width, static_cast<int>(cap));
}

double WebCanvas::measure(const std::string& line, double size) {
  // Wrapping measures every candidate line of every text on every frame; the answers never change.
  std::string key = std::to_string(size) + '\n' + line;
  auto it = widths_.find(key);
  if (it != widths_.end()) return it->second;
  if (widths_.size() >= kMaxKeptWidths) widths_.clear();
  double w = drav_text_measure(line.c_str(), size);
  widths_.emplace(std::move(key), w);
  return w;
}

void WebCanvas::text(const TextDef& def, const std::string& value, double alpha) {
  double a = std::clamp(def.color.a * alpha, 0.0, 1.0);
  if (value.empty() || def.size <= 0 || a <= 0) return;
  if (ascent_ == 0 && descent_ == 0) {
    double metrics[2] = {0.8, 0.2};
    drav_font_metrics(metrics);
    ascent_ = metrics[0];
    descent_ = metrics[1];
  }
  std::vector<std::string> lines =
      wrapText(value, def.box.w, [&](const std::string& line) { return measure(line, def.size); });
  // Laid out as the Cairo backend does, so that screenshots and the browser agree: the block's
  // middle at the box's middle, each baseline half of ascent less descent below its line's middle.
  const double lineHeight = 1.15 * def.size;
  double baseline =
      def.box.centre().y - lineHeight * (lines.size() - 1) / 2 + (ascent_ - descent_) * def.size / 2;
  const int rgb = packRgb(def.color);
  for (const std::string& line : lines) {
    if (!line.empty())
      drav_text_draw(line.c_str(), def.size, alignedLineStart(def.box, def.align, measure(line, def.size)),
                     baseline, rgb, a);
    baseline += lineHeight;
  }
}

}  // namespace drav
