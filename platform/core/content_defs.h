#pragma once
// The immutable definitions read from content files: palette colours, shapes, texts,
// symbols with their timelines, and the placements of children on those timelines.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "path.h"

namespace drav {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

enum class LineCap { Butt, Round, Square };

// One filled and/or stroked outline. A "clear" fill is not drawn but still takes touches.
struct Primitive {
  Path path;
  std::vector<std::vector<Point>> flat;  // flattened once, for hit-testing
  bool closed = true;
  bool hasFill = false;
  bool fillDrawn = true;
  Color fill;
  bool hasStroke = false;
  Color stroke;
  double strokeWidth = 0;
  LineCap cap = LineCap::Round;
  Rect bounds;  // includes half the stroke width
};

struct ShapeDef {
  std::vector<Primitive> primitives;
  Rect bounds;
};

enum class Align { Left, Centre, Right };

struct TextDef {
  std::string value;
  double size = 40;
  Color color;
  Align align = Align::Centre;
  Rect box;  // the text field's box in its own coordinates; text is centred vertically in it
};

enum class Ease { Linear, In, Out };

// A keyframe of a tweened placement: the properties it sets at `frame`.
struct Key {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  Ease ease = Ease::Linear;  // easing of the tween from this key to the next
};

struct SymbolDef;

struct PlacementDef {
  enum Kind { Symbol, Shape, Text } kind = Shape;
  std::string name;
  std::string symbolName;
  const SymbolDef* symbol = nullptr;  // resolved after every file is read
  std::shared_ptr<ShapeDef> shape;
  TextDef text;
  int from = 1, to = 1;  // the span of parent frames that hold this child
  int depth = 0;         // stacking: higher depths stand above lower, then file order
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  int startFrame = 1;          // for symbol children: the frame a new instance shows
  bool followsParent = false;  // a holder of a file read late shows the frame its parent shows
  std::string startLabel;      // the same as a label of the child's symbol, resolved on linking
  std::optional<bool> play;
  std::vector<Key> keys;
  std::string origin;  // "file: object" for messages
};

struct SymbolDef {
  std::string name;
  std::string file;
  int frames = 1;
  std::map<std::string, int> labels;
  std::set<int> stops;
  bool loop = false;
  bool autoplay = false;
  std::vector<PlacementDef> children;  // sorted by depth once loading is done
  // The file of a holder, read when one of the scene frames it stands on is first shown; its
  // objects become this symbol's children then. Empty once read, and for every other symbol.
  std::string deferredFile;

  std::optional<int> frameOf(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
  }
  std::string labelOf(int frame) const {
    for (const auto& [label, f] : labels)
      if (f == frame) return label;
    return {};
  }
  // The label of `frame`, or of the nearest labelled frame before it; empty where none is.
  std::string labelAtOrBefore(int frame) const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [label, f] : labels)
      if (f <= frame && f > bestFrame) {
        best = label;
        bestFrame = f;
      }
    return best;
  }
};

}  // namespace drav
