#pragma once
// Drawing on the page's canvas through its 2D context. Each outline is handed to the page once
// and kept there as a Path2D, so a frame costs one call per fill or stroke instead of one per
// segment.

#include <string>
#include <unordered_map>
#include <vector>

#include "canvas.h"

namespace drav {

class WebCanvas : public Canvas {
 public:
  void clear(const Color& background) override;
  void setTransform(const Matrix& m) override;
  void fill(const Path& path, const Color& color, double alpha) override;
  void stroke(const Path& path, const Color& color, double width, LineCap cap, double alpha) override;
  void text(const TextDef& def, const std::string& value, double alpha) override;

 private:
  struct KeptPath {
    int id;
    std::vector<PathOp> ops;  // a copy, to notice another outline at a reused address
  };
  int pathId(const Path& path);
  double measure(const std::string& line, double size);

  std::unordered_map<const Path*, KeptPath> paths_;
  int nextPathId_ = 1;
  std::unordered_map<std::string, double> widths_;
  double ascent_ = 0, descent_ = 0;  // per pixel of font size, read on first use
};

// 0xRRGGBB of a colour, the form the page's script takes.
int packRgb(const Color& c);

}  // namespace drav
