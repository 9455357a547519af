#pragma once
// Small 2D geometry used by the display tree: points, rectangles and affine transforms.

#include <algorithm>
#include <cmath>
#include <limits>

namespace drav {

struct Point {
  double x = 0;
  double y = 0;
};

// An axis-aligned rectangle; `empty` marks a rectangle that holds nothing, so that
// unions of bounds start from nothing rather than from the origin.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool empty = true;

  static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  bool contains(Point p) const { return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

  void include(Point p) {
    if (empty) {
      *this = of(p.x, p.y, 0, 0);
      return;
    }
    double nx = std::min(x, p.x), ny = std::min(y, p.y);
    double nr = std::max(right(), p.x), nb = std::max(bottom(), p.y);
    *this = of(nx, ny, nr - nx, nb - ny);
  }
  void include(const Rect& r) {
    if (r.empty) return;
    include(Point{r.x, r.y});
    include(Point{r.right(), r.bottom()});
  }
  Rect inflated(double d) const { return empty ? *this : of(x - d, y - d, w + 2 * d, h + 2 * d); }
};

// Affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty), as Cairo and canvas use it.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }

  // The transform of a display object: scale, then rotate (degrees), then move.
  static Matrix compose(double x, double y, double sx, double sy, double degrees) {
    double r = degrees * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // this ∘ inner: apply `inner` first, then this.
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }

  bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }

  Matrix inverse() const {
    double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  // Bounds of a transformed rectangle (its four corners).
  Rect apply(const Rect& r) const {
    Rect out;
    if (r.empty) return out;
    out.include(apply(Point{r.x, r.y}));
    out.include(apply(Point{r.right(), r.y}));
    out.include(apply(Point{r.x, r.bottom()}));
    out.include(apply(Point{r.right(), r.bottom()}));
    return out;
  }
};

}  // namespace drav
