/*
 * Outlines are kept as a list of move, line, cubic and close operations, built by shape helpers or
 * read from SVG path text. Every curve is stored as a cubic, so flattening has one curve formula
 * to apply, and the bounds and both hit tests work on flattened points. The SVG parser picks the
 * command and lets one function read its numbers and append operations. The reader keeps the
 * position in the text, while the state carries the pen, subpath start and last control point from
 * one command to the next.
 */
#include "path.h"

#include <cctype>
#include <cstdlib>

namespace drav {

namespace {
constexpr double kKappa = 0.5522847498;  // control distance of a cubic quarter circle
constexpr int kCurveSteps = 12;

// The four weights add up to 1. At t = 1 only w3 is left, so the last piece of a flattened curve
// lands on its end point.
Point lerpCubic(Point a, Point b, Point c, Point d, double t) {
  double u = 1 - t;
  double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * a.x + w1 * b.x + w2 * c.x + w3 * d.x, w0 * a.y + w1 * b.y + w2 * c.y + w3 * d.y};
}

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // Projects p onto the line as a fraction of a to b; the clamp then keeps the nearest point on
  // the segment. A segment of zero length would divide by zero, so it takes t = 0 and measures the
  // distance to a.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}
}  // namespace

Path Path::rect(double x, double y, double w, double h) {
  return polyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
}

Path Path::roundRect(double x, double y, double w, double h, double r) {
  // Two corners must fit on each side: a 100 by 20 box with r = 30 gets r = 10. A negative radius
  // becomes 0 and gives a plain rectangle.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  if (r <= 0) return rect(x, y, w, h);
  Path p;
  // Measured from the box's corner, not from where the arc starts: r = 10 puts the control points
  // about 4.48 from the corner.
  double k = r * (1 - kKappa);
  p.moveTo({x + r, y});
  p.lineTo({x + w - r, y});
  p.cubicTo({x + w - k, y}, {x + w, y + k}, {x + w, y + r});
  p.lineTo({x + w, y + h - r});
  p.cubicTo({x + w, y + h - k}, {x + w - k, y + h}, {x + w - r, y + h});
  p.lineTo({x + r, y + h});
  p.cubicTo({x + k, y + h}, {x, y + h - k}, {x, y + h - r});
  p.lineTo({x, y + r});
  p.cubicTo({x, y + k}, {x + k, y}, {x + r, y});
  p.close();
  return p;
}

Path Path::ellipse(double cx, double cy, double rx, double ry) {
  Path p;
  double kx = rx * kKappa, ky = ry * kKappa;
  p.moveTo({cx + rx, cy});
  p.cubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
  p.cubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
  p.cubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
  p.cubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
  p.close();
  return p;
}

Path Path::polyline(const std::vector<Point>& pts, bool closed) {
  Path p;
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0)
      p.moveTo(pts[i]);
    else
      p.lineTo(pts[i]);
  }
  // An empty list gets no close operation, so isEmpty stays true for it.
  if (closed && !pts.empty()) p.close();
  return p;
}

std::vector<std::vector<Point>> Path::flatten() const {
  std::vector<std::vector<Point>> polys;
  Point current{}, start{};
  for (const PathOp& op : ops_) {
    switch (op.kind) {
      case PathOp::Move:
        polys.push_back({op.p[0]});
        current = start = op.p[0];
        break;
      case PathOp::Line:
        if (polys.empty()) polys.push_back({current});
        polys.back().push_back(op.p[0]);
        current = op.p[0];
        break;
      case PathOp::Cubic:
        if (polys.empty()) polys.push_back({current});
        // Starts at 1 because the curve's start point is already in the polygon; each cubic adds
        // 12 points, the last being its end.
        for (int i = 1; i <= kCurveSteps; ++i)
          polys.back().push_back(lerpCubic(current, op.p[0], op.p[1], op.p[2], double(i) / kCurveSteps));
        current = op.p[2];
        break;
      case PathOp::Close:
        // Adds no point. polygonsContain joins the last point to the first by itself, and
        // polylinesNear does so when told the outline is closed.
        current = start;
        break;
    }
  }
  return polys;
}

// Measures points on the curves, not control points, which can lie well outside the outline. A
// bulge between two sampled points can stick out slightly.
Rect Path::bounds() const {
  Rect r;
  for (const auto& poly : flatten())
    for (Point p : poly) r.include(p);
  return r;
}

bool polygonsContain(const std::vector<std::vector<Point>>& polys, Point p) {
  bool inside = false;
  for (const auto& poly : polys) {
    size_t n = poly.size();
    // j trails i by one and starts at the last point, so the closing edge is tested too. For an
    // empty polygon n - 1 wraps around, but the loop body never runs.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Point &a = poly[i], &b = poly[j];
      // Counts the edges crossed by a ray from p towards larger x. Both ends compare with the same
      // strict test, so a horizontal edge is skipped before the division, and a corner shared by
      // two edges is not counted twice on the way through. In a square from 0 to 10, the point (5,
      // 5) crosses only the edge at x = 10 and is inside; a second square around it flips the
      // result back, making a hole.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
  }
  return inside;
}

bool polylinesNear(const std::vector<std::vector<Point>>& polys, Point p, double halfWidth, bool closed) {
  for (const auto& poly : polys) {
    for (size_t i = 1; i < poly.size(); ++i)
      if (segmentDistance(p, poly[i - 1], poly[i]) <= halfWidth) return true;
    // With two points the closing segment would be the one already tested.
    if (closed && poly.size() > 2 && segmentDistance(p, poly.back(), poly.front()) <= halfWidth) return true;
    if (poly.size() == 1 && segmentDistance(p, poly[0], poly[0]) <= halfWidth) return true;
  }
  return false;
}

namespace {

// A small cursor over SVG path data.
class SvgReader {
 public:
  // Keeps a reference, so the string must outlive the reader.
  explicit SvgReader(const std::string& s) : s_(s) {}

  void skipSeparators() {
    while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
  }
  bool atEnd() {
    skipSeparators();
    return i_ >= s_.size();
  }
  bool atCommand() {
    skipSeparators();
    return i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]));
  }
  // Does no bounds check: call it only after atCommand has returned true.
  char command() { return s_[i_++]; }
  bool number(double& out) {
    skipSeparators();
    if (i_ >= s_.size()) return false;
    const char* begin = s_.c_str() + i_;
    char* end = nullptr;
    // strtod stops at the first character that cannot continue the number, so "10-5" gives 10 and
    // then -5 without a separator.
    out = std::strtod(begin, &end);
    if (end == begin) return false;
    i_ += static_cast<size_t>(end - begin);
    return true;
  }

 private:
  const std::string& s_;
  size_t i_ = 0;
};

// lastControl means something only after a curve command, which lastCommand tells; it is held in
// upper case, so relative and absolute forms compare alike.
struct SvgState {
  Path& path;
  Point current{}, start{}, lastControl{};
  char lastCommand = 0;
};

// Mirrors the last control point through the pen for a smooth join: pen (10, 10) and control (8,
// 6) give (12, 14). After any other kind of command the pen itself serves.
Point reflect(const SvgState& st, bool wasCurve) {
  if (!wasCurve) return st.current;
  return {2 * st.current.x - st.lastControl.x, 2 * st.current.y - st.lastControl.y};
}

// Applies one command with its arguments; returns false when the arguments are missing.
bool applySvgCommand(char cmd, SvgReader& in, SvgState& st) {
  bool rel = std::islower(static_cast<unsigned char>(cmd));
  char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
  auto pt = [&](Point& p) {
    if (!in.number(p.x) || !in.number(p.y)) return false;
    // The pen moves only after a command has read all its points, so the three points of a
    // relative cubic are all offsets from the same start.
    if (rel) p = {p.x + st.current.x, p.y + st.current.y};
    return true;
  };
  Point a, b, c;
  double v = 0;
  switch (up) {
    case 'M':
      if (!pt(a)) return false;
      st.path.moveTo(a);
      st.current = st.start = a;
      break;
    case 'L':
      if (!pt(a)) return false;
      st.path.lineTo(a);
      st.current = a;
      break;
    case 'H':
      if (!in.number(v)) return false;
      st.current.x = rel ? st.current.x + v : v;
      st.path.lineTo(st.current);
      break;
    case 'V':
      if (!in.number(v)) return false;
      st.current.y = rel ? st.current.y + v : v;
      st.path.lineTo(st.current);
      break;
    case 'C':
      if (!pt(a) || !pt(b) || !pt(c)) return false;
      st.path.cubicTo(a, b, c);
      st.lastControl = b;
      st.current = c;
      break;
    case 'S': {
      Point first = reflect(st, st.lastCommand == 'C' || st.lastCommand == 'S');
      if (!pt(b) || !pt(c)) return false;
      st.path.cubicTo(first, b, c);
      st.lastControl = b;
      st.current = c;
      break;
    }
    case 'Q':
    case 'T': {
      Point q = up == 'Q' ? Point{} : reflect(st, st.lastCommand == 'Q' || st.lastCommand == 'T');
      if (up == 'Q' && !pt(q)) return false;
      if (!pt(c)) return false;
      Point p0 = st.current;
      // Raises the quadratic to an equal cubic, each control point two thirds of the way from an
      // end to q. From (0, 0) through q = (3, 3) to (6, 0) the controls are (2, 2) and (4, 2).
      st.path.cubicTo({p0.x + 2.0 / 3 * (q.x - p0.x), p0.y + 2.0 / 3 * (q.y - p0.y)},
                      {c.x + 2.0 / 3 * (q.x - c.x), c.y + 2.0 / 3 * (q.y - c.y)}, c);
      // Keeps the quadratic's own control point, since a following T mirrors that one and not the
      // cubic's.
      st.lastControl = q;
      st.current = c;
      break;
    }
    case 'Z':
      st.path.close();
      st.current = st.start;
      break;
    default:
      return false;
  }
  st.lastCommand = up;
  return true;
}

}  // namespace

// Appends to `out` as it goes. A command adds its operation only once its numbers are read, so
// after a failure `out` still holds the commands before the bad one.
bool parseSvgPath(const std::string& data, Path& out, std::string& error) {
  SvgReader in(data);
  SvgState st{out};
  char cmd = 0;
  while (!in.atEnd()) {
    // Without a new letter the previous command repeats, so "L 1 1 2 2" draws two lines.
    if (in.atCommand()) {
      cmd = in.command();
    } else if (cmd == 0 || cmd == 'Z' || cmd == 'z') {
      // Also reached by numbers after Z, which reads none: repeating it would never move the
      // cursor and the loop would not end.
      error = "path data must start with a command";
      return false;
    } else if (cmd == 'M') {
      cmd = 'L';  // further pairs after a move are lines
    } else if (cmd == 'm') {
      cmd = 'l';
    }
    if (std::string("MLHVCSQTZmlhvcsqtz").find(cmd) == std::string::npos) {
      error = std::string("unsupported path command '") + cmd + "'";
      return false;
    }
    if (!applySvgCommand(cmd, in, st)) {
      error = std::string("missing numbers after path command '") + cmd + "'";
      return false;
    }
  }
  if (out.isEmpty()) {
    error = "empty path data";
    return false;
  }
  return true;
}

}  // namespace drav
