#pragma once
// The small drawing interface every backend implements, and the walk that draws a tree on it.

#include <functional>
#include <string>
#include <vector>

#include "content_defs.h"
#include "display.h"

namespace drav {

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void clear(const Color& background) = 0;
  virtual void setTransform(const Matrix& m) = 0;
  virtual void fill(const Path& path, const Color& color, double alpha) = 0;
  virtual void stroke(const Path& path, const Color& color, double width, LineCap cap, double alpha) = 0;
  virtual void text(const TextDef& def, const std::string& value, double alpha) = 0;
};

// Breaks a text into the lines a box of `width` shows: at each '\n', and at spaces where a line
// would be wider than the box (a single word wider than the box keeps its own line).
std::vector<std::string> wrapText(const std::string& value, double width,
                                  const std::function<double(const std::string&)>& measure);

// Where a line of that width starts inside a text box, by the text's alignment.
double alignedLineStart(const Rect& box, Align align, double advance);

// Draws the visible tree below `root`, back to front.
void drawTree(const DisplayObject& root, Canvas& canvas, const Color& background);

}  // namespace drav
