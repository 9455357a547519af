#pragma once
// Vector outlines: built from shape descriptions or SVG path data, drawn by a canvas
// and hit-tested against their flattened polygons.

#include <string>
#include <vector>

#include "geometry.h"

namespace drav {

struct PathOp {
  enum Kind { Move, Line, Cubic, Close } kind;
  Point p[3];  // Move/Line use p[0]; Cubic uses control points p[0], p[1] and end p[2]
};

class Path {
 public:
  void moveTo(Point p) { ops_.push_back({PathOp::Move, {p}}); }
  void lineTo(Point p) { ops_.push_back({PathOp::Line, {p}}); }
  void cubicTo(Point c1, Point c2, Point end) { ops_.push_back({PathOp::Cubic, {c1, c2, end}}); }
  void close() { ops_.push_back({PathOp::Close, {}}); }

  static Path rect(double x, double y, double w, double h);
  static Path roundRect(double x, double y, double w, double h, double r);
  static Path ellipse(double cx, double cy, double rx, double ry);
  static Path polyline(const std::vector<Point>& pts, bool closed);

  const std::vector<PathOp>& ops() const { return ops_; }
  bool isEmpty() const { return ops_.empty(); }

  // The outline as polygons (one per subpath), curves split into short segments.
  std::vector<std::vector<Point>> flatten() const;
  Rect bounds() const;

 private:
  std::vector<PathOp> ops_;
};

// Parses SVG path data (M L H V C S Q T Z, absolute and relative). On failure returns false and
// sets `error` to a short description naming the offending command.
bool parseSvgPath(const std::string& data, Path& out, std::string& error);

// Even-odd point-in-polygon over all subpaths.
bool polygonsContain(const std::vector<std::vector<Point>>& polys, Point p);
// True when p lies within `halfWidth` of any segment of the polylines.
bool polylinesNear(const std::vector<std::vector<Point>>& polys, Point p, double halfWidth, bool closed);

}  // namespace drav
