/*
 * Paints a tree of display objects onto the given Canvas and lays out text for the backends.
 * drawTree clears the canvas and starts the recursion; on the way down each object's matrix and
 * alpha multiply its parent's, so a hidden or fully transparent container skips its whole subtree.
 * Text widths come from the caller's measure function, so no font is needed here.
 */
#include "canvas.h"

namespace drav {

namespace {

void drawObject(const DisplayObject& obj, const Matrix& parentMatrix, double parentAlpha, Canvas& canvas) {
  if (!obj.visible()) return;
  double alpha = parentAlpha * obj.alpha();
  if (alpha <= 0) return;
  Matrix m = parentMatrix * obj.localMatrix();
  // An object scaled to nothing shows nothing; drawn, its transform cannot be inverted, which
  // puts a Cairo context into an error state that stops everything drawn after it.
  if (m.a * m.d - m.b * m.c == 0) return;
  if (const Shape* shape = const_cast<DisplayObject&>(obj).asShape()) {
    canvas.setTransform(m);
    for (const Primitive& p : shape->def().primitives) {
      // The fill goes first, or it would cover the inner half of the stroke. Shape::hitsOwnContent
      // counts a fill even where fillDrawn is off.
      if (p.hasFill && p.fillDrawn) canvas.fill(p.path, p.fill, alpha);
      if (p.hasStroke) canvas.stroke(p.path, p.stroke, p.strokeWidth, p.cap, alpha);
    }
    return;
  }
  if (const Text* text = const_cast<DisplayObject&>(obj).asText()) {
    if (text->text().empty()) return;
    canvas.setTransform(m);
    canvas.text(text->def(), text->text(), alpha);
    return;
  }
  if (const Container* c = const_cast<DisplayObject&>(obj).asContainer())
    for (size_t i = 0; i < c->numChildren(); ++i) drawObject(*c->childAt(i), m, alpha, canvas);
}

}  // namespace

double alignedLineStart(const Rect& box, Align align, double advance) {
  switch (align) {
    case Align::Left:
      return box.x;
    case Align::Right:
      return box.right() - advance;
    case Align::Centre:
      break;
  }
  // With box.x -50, width 100 and advance 40 the line starts at -20.
  return box.x + (box.w - advance) / 2;
}

// Each paragraph takes words for as long as the joined line still fits. Every paragraph yields at
// least one line, so an empty value gives one empty line and "a\n\nb" gives three.
std::vector<std::string> wrapText(const std::string& value, double width,
                                  const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = value.find('\n', start);
    std::string paragraph = value.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string line;
    size_t pos = 0;
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      std::string word = paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && measure(candidate) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      if (space == std::string::npos) break;
      pos = space + 1;
    }
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

void drawTree(const DisplayObject& root, Canvas& canvas, const Color& background) {
  canvas.clear(background);
  Matrix parent;  // the root's parent is the screen itself
  // Ancestors contribute only their matrix; their alpha and visibility are not applied.
  if (root.parent()) parent = root.parent()->globalMatrix();
  drawObject(root, parent, 1.0, canvas);
}

}  // namespace drav
