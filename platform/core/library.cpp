/*
 * Loads game content, from a folder, a pack or single texts, into the palette and symbol
 * definitions that clips are built from. Loading queues documents, and link() has ContentReader
 * parse, check and cross-link them. Files whose path names scene frames are not read then: each
 * gets an empty holder symbol on the scene, and readDeferred() fills it later from the pack or
 * folder. Both stages share symbols_, palette_ and aliases_, so the aliases and palette must be in
 * place before a late file is read. Start-up problems throw ContentError, while a late file's
 * problem is kept in failure_ until readAllDeferred() throws it.
 */
#include "library.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "json_reader.h"

namespace drav {

// The table of a pack's short keys (tools/minify-content.py).
constexpr const char* kAliasesFile = "aliases.json";

// One JSON type for the whole game (the sounds keep their file order): each type is its own copy
// of the parser in the web download.
using json = nlohmann::ordered_json;

// Turns parsed documents into definitions. Every problem becomes a ContentError whose
// message reads "FILE: OBJECT: PROBLEM".
// The scene frames a file read late fills, from its path: a level's file "levels/l12.json"
// fills "l12"; "title@2-4.json" fills frames 2 to 4
// and "screens@configscherm-infoscherm.json" the frames of those labels. Empty for every other
// file, which is read at start-up.
static std::optional<std::pair<std::string, std::string>> frameSpanOf(const std::string& file) {
  // The shortest name let through is one character plus ".json", so the stem is not empty.
  if (file.size() < 6 || file.compare(file.size() - 5, 5, ".json") != 0) return std::nullopt;
  const std::string stem = file.substr(0, file.size() - 5);
  const std::string base = stem.substr(stem.rfind('/') == std::string::npos ? 0 : stem.rfind('/') + 1);
  // The '@' form works in any folder, since only the part after the last slash is looked at. For
  // "title@2-4.json" the base is "title@2-4", the span "2-4", and the result the pair "2", "4".
  if (size_t at = base.find('@'); at != std::string::npos) {
    const std::string span = base.substr(at + 1);
    const size_t dash = span.find('-');
    std::string first = span.substr(0, dash),
                last = dash == std::string::npos ? first : span.substr(dash + 1);
    if (first.empty() || last.empty()) return std::nullopt;
    return std::pair{first, last};
  }
  // The folder must be exactly "levels/" and the name an 'l' followed by digits alone.
  // "levels/l12.json" gives the label "l12" as both ends, while "levels/lab.json" falls through
  // and is read at start-up.
  const bool inLevels = stem == "levels/" + base;
  if (inLevels && base.size() > 1 && base[0] == 'l' &&
      base.find_first_not_of("0123456789", 1) == std::string::npos)
    return std::pair{base, base};
  return std::nullopt;
}

// The scene: the symbol whose frames the files read late fill.
constexpr const char* kScene = "game_scene";

// The web build's packs write the commonest keys as one capital letter each (their
// aliases.json): each is written out again here, in the text. A string of one capital letter
// followed by a colon is such a key, as no name of a symbol, colour or label is one (the content
// check holds the content to that).
static std::string withAliasesExpanded(const std::string& text,
                                       const std::map<std::string, std::string>& aliases) {
  // Copies the text character by character and treats each quoted string as a unit, so that a
  // quote or capital letter inside a longer string cannot be taken for a key. With 'N' standing
  // for "name", the text {"N":"N"} becomes {"name":"N"}: the second string has no colon after it
  // and stays.
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') {
      out += text[i];
      continue;
    }
    // An alias is a closing quote exactly two places on with a colon directly behind it. White
    // space before the colon would keep the key from being expanded. A letter missing from the
    // table is copied as it stands.
    const size_t end = text.find('"', i + 1);
    if (end == i + 2 && text[i + 1] != '\\' && end + 1 < text.size() && text[end + 1] == ':') {
      auto alias = aliases.find(text.substr(i + 1, 1));
      if (alias != aliases.end()) {
        out += '"' + alias->second + '"';
        i = end;
        continue;
      }
    }
    // Any other string whole, escapes and all.
    size_t close = i + 1;
    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    // An unterminated string leaves `close` at or past the end of the text, so the copy is cut at
    // the last character. The damaged text then reaches the JSON parser, which reports it.
    out.append(text, i, std::min(close, text.size() - 1) - i + 1);
    i = close;
  }
  return out;
}

// Does the reading for one Library and writes straight into its palette_ and symbols_. run()
// handles all queued documents at start-up and readLate() handles one deferred file; both use the
// same field readers and finish with the same steps: link children, settle start frames, refuse
// cycles. Any problem ends the read by throwing.
class ContentReader {
 public:
  explicit ContentReader(Library& lib) : lib_(lib) {}

  // Goes over the documents in passes because each pass needs the one before. Colours are looked
  // up while shapes are read, so all palettes come first, and an extension or holder needs its
  // target symbol, which may be defined in a file that sorts later.
  void run() {
    std::vector<std::pair<const Library::Document*, json>> docs;
    // The pairs point into documents_, which must not change until run() is done. A deferred
    // document stands in as an empty object, so the palette and symbol passes find nothing in it.
    for (const auto& d : lib_.documents_)
      docs.emplace_back(&d, d.deferredFirst.empty() ? parse(d) : json::object());
    for (auto& [d, doc] : docs) checkTopLevel(d->file, doc);
    for (auto& [d, doc] : docs)
      if (doc.contains("palette")) readPalette(d->file, doc["palette"]);
    for (auto& [d, doc] : docs)
      if (doc.contains("symbols")) readSymbols(d->file, doc["symbols"]);
    // A file read late keeps its place in file order, which decides stacking at equal depths.
    for (auto& [d, doc] : docs) {
      if (!d->deferredFirst.empty())
        addHolder(d->file, d->deferredFirst, d->deferredLast);
      else if (doc.contains("extend"))
        readExtensions(d->file, doc["extend"]);
    }
    // Linking waits until every start-up symbol and extension is in, so a child may name a symbol
    // from any file.
    resolveAll();
  }

  // A file read when one of its frames is first shown: its own symbols, and its objects as the
  // children of the holder that stands on those frames.
  void readLate(SymbolDef& holder, const std::string& file, const std::string& text) {
    // The late text goes through the same parse() as the others, so the alias table read at load
    // time is applied to it too.
    json doc = parse({file, text, "", ""});
    checkTopLevel(file, doc);
    // The symbols read at start-up already copied their colours out of the palette, so a late file
    // may use the palette but not add to it.
    if (doc.contains("palette")) fail(file, "palette", "only palette.json has colours");
    std::vector<std::string> added;
    if (doc.contains("symbols")) added = readSymbols(file, doc["symbols"]);
    if (doc.contains("extend")) readFrameObjects(file, doc["extend"], holder);
    // Only the file's new symbols and the holder still need linking; everything else was linked at
    // start-up or by its own late read. All children are linked before the second loop, as start
    // frames and cycles are checked through those links.
    added.push_back(holder.name);
    for (const std::string& name : added) resolveChildren(lib_.symbols_.at(name));
    for (const std::string& name : added) {
      SymbolDef& def = lib_.symbols_.at(name);
      resolveStartFrames(def);
      std::vector<const SymbolDef*> path;
      checkCycles(def, path);
    }
  }

 private:
  // Declared noreturn so that functions with a result, such as parse() and sceneFrame(), may end
  // in a call to it.
  [[noreturn]] void fail(const std::string& file, const std::string& object, const std::string& problem) {
    throw ContentError(file + ": " + object + ": " + problem);
  }

  json parse(const Library::Document& d) {
    try {
      // Comments are allowed in content files. When aliases are in use, the parser's error
      // positions count in the expanded text, not in the packed one.
      json doc = readJson(lib_.aliases_.empty() ? d.text : withAliasesExpanded(d.text, lib_.aliases_),
                          /*allowExceptions=*/true, /*ignoreComments=*/true);
      if (!doc.is_object()) fail(d.file, "file", "the top level must be an object");
      return doc;
    } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
      // Only the JSON library's own exceptions are rewrapped here; the ContentError thrown above
      // for a wrong top level passes through unchanged.
      fail(d.file, "file", std::string("not valid JSON (") + e.what() + ")");
    }
  }

  void checkTopLevel(const std::string& file, const json& doc) {
    // An unknown section stops the load instead of being ignored, so a misspelt "symbols" does not
    // silently lose a file's objects.
    for (const auto& [key, value] : doc.items())
      if (key != "palette" && key != "symbols" && key != "extend")
        fail(file, "file", "unknown section '" + key + "' (expected palette, symbols or extend)");
  }

  // Accepts '#' with six or eight hex digits and scales each pair to 0..1. "#ff8000" gives 255/255
  // = 1, 128/255 = about 0.5 and 0, with 1 as the fourth value because no last pair is written.
  // The digit check comes before stoi, which would otherwise throw on a bad pair or accept a sign
  // or a space.
  static bool parseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    if (s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
    auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0};
    return true;
  }

  void readPalette(const std::string& file, const json& pal) {
    if (!pal.is_object()) fail(file, "palette", "must be an object of name: \"#rrggbb\"");
    for (const auto& [name, value] : pal.items()) {
      Color c;
      if (!value.is_string() || !parseHexColor(value.get<std::string>(), c))
        fail(file, "palette colour '" + name + "'", "must be \"#rrggbb\" or \"#rrggbbaa\"");
      // Palettes of all start-up files share one table, so a name repeated in another file is an
      // error and not an override.
      if (lib_.palette_.count(name)) fail(file, "palette colour '" + name + "'", "defined twice");
      lib_.palette_[name] = c;
    }
  }

  // Adds each symbol to the library and returns the names, which readLate() uses to link just the
  // new ones. Children may name symbols that are not there yet, since only their names are stored
  // at this stage.
  std::vector<std::string> readSymbols(const std::string& file, const json& syms) {
    if (!syms.is_object()) fail(file, "symbols", "must be an object of name: symbol");
    std::vector<std::string> names;
    for (const auto& [name, value] : syms.items()) {
      names.push_back(name);
      std::string object = "symbol '" + name + "'";
      // The table is shared by all files, so a late file cannot redefine a start-up symbol either.
      if (lib_.symbols_.count(name))
        fail(file, object, "defined twice (also in " + lib_.symbols_[name].file + ")");
      if (!value.is_object()) fail(file, object, "must be an object");
      SymbolDef& def = lib_.symbols_[name];
      def.name = name;
      def.file = file;
      // The timeline must be read before the children: their spans and keys are checked against
      // this symbol's frame count and labels.
      readTimeline(file, object, value, def);
      if (value.contains("children")) {
        if (!value["children"].is_array()) fail(file, object, "'children' must be an array");
        for (size_t i = 0; i < value["children"].size(); ++i)
          def.children.push_back(readPlacement(file, def, value["children"][i], i));
      }
    }
    return names;
  }

  // The order inside matters: the frame count bounds the labels, and stops go through frameRef(),
  // which needs both. With 3 frames and the label "open" at 2, the stops ["open", 3] become frames
  // 2 and 3. A symbol without "frames" has a single frame.
  void readTimeline(const std::string& file, const std::string& object, const json& v, SymbolDef& def) {
    for (const auto& [key, unused] : v.items())
      if (key != "frames" && key != "labels" && key != "stops" && key != "loop" && key != "autoplay" &&
          key != "children")
        fail(file, object, "unknown field '" + key + "'");
    int frames = 1;
    if (v.contains("frames")) {
      if (!v["frames"].is_number_integer() || v["frames"].get<int>() < 1)
        fail(file, object, "'frames' must be a whole number of at least 1");
      frames = v["frames"].get<int>();
    }
    def.frames = frames;
    if (v.contains("labels")) {
      if (!v["labels"].is_object()) fail(file, object, "'labels' must be an object of label: frame");
      for (const auto& [label, f] : v["labels"].items()) {
        if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > frames)
          fail(file, object, "label '" + label + "' must name a frame from 1 to " + std::to_string(frames));
        def.labels[label] = f.get<int>();
      }
    }
    if (v.contains("stops")) {
      if (!v["stops"].is_array()) fail(file, object, "'stops' must be an array of frames");
      for (const auto& s : v["stops"]) def.stops.insert(frameRef(file, object, def, s, "stop"));
    }
    def.loop = boolField(file, object, v, "loop", false);
    def.autoplay = boolField(file, object, v, "autoplay", false);
  }

  // The fallback is for an absent field only. A value of the wrong type, such as 0 or 1, is an
  // error, so that a typing mistake does not quietly turn into the default.
  bool boolField(const std::string& file, const std::string& object, const json& v, const char* key,
                 bool fallback) {
    if (!v.contains(key)) return fallback;
    if (!v[key].is_boolean()) fail(file, object, std::string("'") + key + "' must be true or false");
    return v[key].get<bool>();
  }

  double number(const std::string& file, const std::string& object, const json& v, const char* key,
                double fallback) {
    if (!v.contains(key)) return fallback;
    if (!v[key].is_number()) fail(file, object, std::string("'") + key + "' must be a number");
    return v[key].get<double>();
  }

  // Turns a frame number or a label of `def` into a checked frame number from 1 to def.frames. The
  // JSON type decides: the string "3" is looked up as a label and not read as a number. The labels
  // and frame count of `def` must already be set.
  int frameRef(const std::string& file, const std::string& object, const SymbolDef& def, const json& ref,
               const char* what) {
    int f = 0;
    if (ref.is_number_integer()) {
      f = ref.get<int>();
    } else if (ref.is_string()) {
      auto found = def.frameOf(ref.get<std::string>());
      if (!found)
        fail(file, object, std::string(what) + " names unknown frame label '" + ref.get<std::string>() + "'");
      f = *found;
    } else {
      fail(file, object, std::string(what) + " must be a frame number or label");
    }
    if (f < 1 || f > def.frames)
      fail(
          file, object,
          std::string(what) + " frame " + std::to_string(f) + " is outside 1.." + std::to_string(def.frames));
    return f;
  }

  // The caller must have checked that `key` exists, because reading a missing key of a const JSON
  // object is undefined. `minCount` counts single numbers even when `pairs` is set, so a polygon's
  // 6 means three points.
  std::vector<double> numbers(const std::string& file, const std::string& object, const json& v,
                              const char* key, size_t minCount, bool pairs) {
    const json& arr = v[key];
    if (!arr.is_array()) fail(file, object, std::string("'") + key + "' must be an array of numbers");
    std::vector<double> out;
    for (const auto& n : arr) {
      if (!n.is_number()) fail(file, object, std::string("'") + key + "' must hold numbers only");
      out.push_back(n.get<double>());
    }
    if (out.size() < minCount || (pairs && out.size() % 2))
      fail(file, object,
           std::string("'") + key + "' needs " + (pairs ? "pairs of numbers, at least " : "") +
               std::to_string(minCount) + " numbers");
    return out;
  }

  // Returns the colour itself, not its name, so the definitions hold finished colours and the
  // palette must be complete before any shape or text is read.
  Color colour(const std::string& file, const std::string& object, const json& v) {
    if (!v.is_string()) fail(file, object, "a colour must be a palette name");
    auto it = lib_.palette_.find(v.get<std::string>());
    if (it == lib_.palette_.end()) fail(file, object, "unknown colour '" + v.get<std::string>() + "'");
    return it->second;
  }

  // Takes the numbers two at a time: 0, 0, 10, 0, 10, 5 gives the points (0,0), (10,0) and (10,5).
  static std::vector<Point> points(const std::vector<double>& n) {
    std::vector<Point> pts;
    for (size_t i = 0; i + 1 < n.size(); i += 2) pts.push_back({n[i], n[i + 1]});
    return pts;
  }

  // Builds the outline from the one geometry field present and reports through `closed` whether it
  // encloses an area. Only a line is open, and primitive() then insists on a stroke for it. Two
  // geometry fields at once are refused, as neither could claim to be the intended one.
  Path geometry(const std::string& file, const std::string& object, const json& v, bool& closed) {
    static const char* kinds[] = {"rect", "ellipse", "circle", "poly", "line", "path"};
    int present = 0;
    std::string kind;
    for (const char* k : kinds)
      if (v.contains(k)) {
        ++present;
        kind = k;
      }
    if (present != 1)
      fail(file, object, "a shape needs exactly one of rect, ellipse, circle, poly, line, path");
    closed = kind != "line";
    if (kind == "rect") {
      auto n = numbers(file, object, v, "rect", 4, false);
      return Path::roundRect(n[0], n[1], n[2], n[3], number(file, object, v, "r", 0));
    }
    if (kind == "ellipse") {
      auto n = numbers(file, object, v, "ellipse", 4, false);
      return Path::ellipse(n[0], n[1], n[2], n[3]);
    }
    if (kind == "circle") {
      auto n = numbers(file, object, v, "circle", 3, false);
      // A circle is an ellipse with its single radius used for both directions.
      return Path::ellipse(n[0], n[1], n[2], n[2]);
    }
    if (kind == "poly") return Path::polyline(points(numbers(file, object, v, "poly", 6, true)), true);
    if (kind == "line") return Path::polyline(points(numbers(file, object, v, "line", 4, true)), false);
    if (!v["path"].is_string()) fail(file, object, "'path' must be SVG path data");
    Path p;
    std::string error;
    if (!parseSvgPath(v["path"].get<std::string>(), p, error)) fail(file, object, error);
    closed = true;
    return p;
  }

  Primitive primitive(const std::string& file, const std::string& object, const json& v) {
    if (!v.is_object()) fail(file, object, "a shape must be an object");
    // The spaces round each name make the search match whole words: "r" is found as " r ", while
    // "rec" is not found although "rect" contains it.
    for (const auto& [key, unused] : v.items())
      if (std::string(" rect r ellipse circle poly line path fill stroke width cap ").find(" " + key + " ") ==
          std::string::npos)
        fail(file, object, "unknown shape field '" + key + "'");
    Primitive prim;
    prim.path = geometry(file, object, v, prim.closed);
    if (v.contains("fill")) {
      prim.hasFill = true;
      // "clear" is tested before the palette, so a palette colour of that name cannot be used as a
      // fill. The primitive still counts as filled, which lets it pass the check for a fill or a
      // stroke further down.
      if (v["fill"] == "clear") {
        prim.fillDrawn = false;  // an invisible touch area
      } else {
        prim.fill = colour(file, object, v["fill"]);
      }
    }
    if (v.contains("stroke")) {
      prim.hasStroke = true;
      prim.stroke = colour(file, object, v["stroke"]);
      prim.strokeWidth = number(file, object, v, "width", 2);
      std::string cap = v.value("cap", "round");
      if (cap == "round")
        prim.cap = LineCap::Round;
      else if (cap == "butt")
        prim.cap = LineCap::Butt;
      else if (cap == "square")
        prim.cap = LineCap::Square;
      else
        fail(file, object, "unknown line cap '" + cap + "'");
    }
    if (!prim.hasFill && !prim.hasStroke) fail(file, object, "a shape needs a fill or a stroke");
    if (!prim.closed && !prim.hasStroke) fail(file, object, "a line needs a stroke");
    prim.flat = prim.path.flatten();
    // A stroke lies half on each side of the outline, so the bounds grow by half its width: a 10
    // by 10 outline at the origin with a width of 2 gets bounds from -1 to 11 both ways.
    prim.bounds = prim.path.bounds().inflated(prim.hasStroke ? prim.strokeWidth / 2 : 0);
    return prim;
  }

  // "shape" and "shapes" may be given together; the single one then comes first in the list. The
  // bounds are the union of the bounds of all primitives, strokes included.
  std::shared_ptr<ShapeDef> shapeOf(const std::string& file, const std::string& object, const json& v) {
    auto def = std::make_shared<ShapeDef>();
    if (v.contains("shape")) def->primitives.push_back(primitive(file, object, v["shape"]));
    if (v.contains("shapes")) {
      if (!v["shapes"].is_array() || v["shapes"].empty())
        fail(file, object, "'shapes' must be a non-empty array");
      for (const auto& s : v["shapes"]) def->primitives.push_back(primitive(file, object, s));
    }
    for (const auto& p : def->primitives) def->bounds.include(p.bounds);
    return def;
  }

  TextDef textOf(const std::string& file, const std::string& object, const json& v) {
    if (!v.is_object()) fail(file, object, "'text' must be an object");
    TextDef t;
    if (v.contains("value") && !v["value"].is_string()) fail(file, object, "text 'value' must be a string");
    t.value = v.value("value", "");
    t.size = number(file, object, v, "size", 40);
    t.color = v.contains("color") ? colour(file, object, v["color"]) : Color{};
    std::string align = v.value("align", "centre");
    if (align == "left")
      t.align = Align::Left;
    else if (align == "centre" || align == "center")
      t.align = Align::Centre;
    else if (align == "right")
      t.align = Align::Right;
    else
      fail(file, object, "unknown text alignment '" + align + "'");
    // The box is required because a text field takes its bounds and its touch area from it;
    // neither is measured from the words.
    if (!v.contains("box")) fail(file, object, "a text needs a 'box' [x, y, w, h]");
    auto b = numbers(file, object, v, "box", 4, false);
    t.box = Rect::of(b[0], b[1], b[2], b[3]);
    return t;
  }

  // Sets the frames of `def`, the symbol the child stands in, on which the child is present.
  // Without "frames" that is the whole timeline, a single value means one frame, and a pair may
  // mix numbers and labels, as in ["open", 5].
  void readSpan(const std::string& file, const std::string& object, const SymbolDef& def, const json& v,
                PlacementDef& pl) {
    pl.from = 1;
    pl.to = def.frames;
    if (!v.contains("frames")) return;
    const json& f = v["frames"];
    if (f.is_array()) {
      if (f.size() != 2) fail(file, object, "'frames' must be one frame or [first, last]");
      pl.from = frameRef(file, object, def, f[0], "first frame");
      pl.to = frameRef(file, object, def, f[1], "last frame");
      if (pl.to < pl.from) fail(file, object, "'frames' ends before it starts");
    } else {
      pl.from = pl.to = frameRef(file, object, def, f, "frame");
    }
  }

  Key keyOf(const std::string& file, const std::string& object, const SymbolDef& def, const json& k) {
    if (!k.is_object() || !k.contains("f")) fail(file, object, "a key needs 'f', its frame");
    Key key;
    key.frame = frameRef(file, object, def, k["f"], "key");
    // An absent property stays without a value instead of getting a default, so a key that only
    // moves x can be told from one that also sets alpha to 1.
    auto opt = [&](const char* name) -> std::optional<double> {
      if (!k.contains(name)) return std::nullopt;
      return number(file, object, k, name, 0);
    };
    key.x = opt("x");
    key.y = opt("y");
    // In a key "scale" wins over scaleX and scaleY, the reverse of a placement, where it is only
    // their default. With scale 2 and scaleX 3, a key gives 2 by 2 and a placement 3 by 2.
    key.scaleX = k.contains("scale") ? opt("scale") : opt("scaleX");
    key.scaleY = k.contains("scale") ? opt("scale") : opt("scaleY");
    key.rotation = opt("rotation");
    key.alpha = opt("alpha");
    std::string ease = k.value("ease", "linear");
    if (ease == "in")
      key.ease = Ease::In;
    else if (ease == "out")
      key.ease = Ease::Out;
    else if (ease != "linear")
      fail(file, object, "unknown ease '" + ease + "'");
    return key;
  }

  // Reads one child of `def`. Its span and keys are checked against the timeline of `def`, while
  // "frame" belongs to the child's own symbol, which may not be read yet, and is checked later by
  // resolveStartFrames(). `index` counts from 0 and serves to name an unnamed child in messages,
  // where the first one is "#1".
  PlacementDef readPlacement(const std::string& file, const SymbolDef& def, const json& v, size_t index) {
    std::string object = "symbol '" + def.name + "', child " +
                         (v.is_object() && v.contains("name") && v["name"].is_string()
                              ? "'" + v["name"].get<std::string>() + "'"
                              : "#" + std::to_string(index + 1));
    if (!v.is_object()) fail(file, object, "a child must be an object");
    static const std::string known =
        " name symbol shape shapes text frames depth x y scale scaleX scaleY rotation alpha visible frame "
        "play keys ";
    for (const auto& [key, unused] : v.items())
      if (known.find(" " + key + " ") == std::string::npos) fail(file, object, "unknown field '" + key + "'");
    PlacementDef pl;
    pl.origin = file + ": " + object;
    if (v.contains("name")) {
      if (!v["name"].is_string()) fail(file, object, "'name' must be a string");
      pl.name = v["name"].get<std::string>();
    }
    // "shape" and "shapes" count as one kind, so giving both is allowed, but neither goes together
    // with a symbol or a text.
    int kinds = int(v.contains("symbol")) + int(v.contains("shape") || v.contains("shapes")) +
                int(v.contains("text"));
    if (kinds != 1) fail(file, object, "a child needs exactly one of symbol, shape(s) or text");
    if (v.contains("symbol")) {
      if (!v["symbol"].is_string()) fail(file, object, "'symbol' must be a symbol name");
      pl.kind = PlacementDef::Symbol;
      pl.symbolName = v["symbol"].get<std::string>();
    } else if (v.contains("text")) {
      pl.kind = PlacementDef::Text;
      pl.text = textOf(file, object, v["text"]);
    } else {
      pl.kind = PlacementDef::Shape;
      pl.shape = shapeOf(file, object, v);
    }
    readSpan(file, object, def, v, pl);
    // The depth is stored as a whole number and a fraction is dropped, so 2.7 sorts as 2.
    pl.depth = static_cast<int>(number(file, object, v, "depth", 0));
    pl.x = number(file, object, v, "x", 0);
    pl.y = number(file, object, v, "y", 0);
    double scale = number(file, object, v, "scale", 1);
    pl.scaleX = number(file, object, v, "scaleX", scale);
    pl.scaleY = number(file, object, v, "scaleY", scale);
    pl.rotation = number(file, object, v, "rotation", 0);
    pl.alpha = number(file, object, v, "alpha", 1);
    pl.visible = boolField(file, object, v, "visible", true);
    // Set only when written, so that a missing "play" leaves the definition's own default in
    // place.
    if (v.contains("play")) pl.play = boolField(file, object, v, "play", false);
    if (v.contains("frame")) {
      if (v["frame"].is_number_integer())
        pl.startFrame = v["frame"].get<int>();
      else if (v["frame"].is_string())
        pl.startLabel = v["frame"].get<std::string>();
      else
        fail(file, object, "'frame' must be a frame number or label of the child's symbol");
      if (pl.kind != PlacementDef::Symbol) fail(file, object, "'frame' is only for symbol children");
    }
    if (v.contains("keys")) {
      if (!v["keys"].is_array()) fail(file, object, "'keys' must be an array");
      for (const auto& k : v["keys"]) pl.keys.push_back(keyOf(file, object, def, k));
      // Keys may be written in any order and are kept by ascending frame. The stable sort leaves
      // two keys on one frame in their written order.
      std::stable_sort(pl.keys.begin(), pl.keys.end(),
                       [](const Key& a, const Key& b) { return a.frame < b.frame; });
    }
    return pl;
  }

  // Appends children to symbols that other files define. They land behind the children already
  // there, and as resolveChildren() sorts stably, file order decides which comes first at equal
  // depths.
  void readExtensions(const std::string& file, const json& ext) {
    if (!ext.is_object()) fail(file, "extend", "must be an object of symbol: [children]");
    for (const auto& [name, list] : ext.items()) {
      auto it = lib_.symbols_.find(name);
      if (it == lib_.symbols_.end()) fail(file, "extend '" + name + "'", "no symbol of that name");
      if (!list.is_array()) fail(file, "extend '" + name + "'", "must be an array of children");
      SymbolDef& def = it->second;
      for (size_t i = 0; i < list.size(); ++i) def.children.push_back(readPlacement(file, def, list[i], i));
    }
  }

  // Turns one end of a late file's span into a scene frame: "12" is frame 12, "l12" is looked up
  // as a label. `ref` must not be empty, which frameSpanOf() ensures, and fewer than six digits
  // keep stoi within range. A short all-digit name outside the timeline fails without being tried
  // as a label.
  int sceneFrame(const std::string& file, const SymbolDef& scene, const std::string& ref) {
    if (ref.find_first_not_of("0123456789") == std::string::npos && ref.size() < 6) {
      int n = std::stoi(ref);
      if (n >= 1 && n <= scene.frames) return n;
    } else if (auto f = scene.frameOf(ref)) {
      return *f;
    }
    fail(file, "file", "its name names frame '" + ref + "', which the scene does not have");
  }

  // The holder of a file read late: an empty clip standing on the frames the file fills, one
  // frame of its own for each, which the file's objects join when one of them is first shown.
  void addHolder(const std::string& file, const std::string& first, const std::string& last) {
    // The scene's timeline must come from a start-up file, as its labels and frame count are
    // needed here to place the holder.
    auto it = lib_.symbols_.find(kScene);
    if (it == lib_.symbols_.end()) fail(file, "file", std::string("the scene ") + kScene + " is missing");
    SymbolDef& scene = it->second;
    PlacementDef pl;
    pl.from = sceneFrame(file, scene, first);
    pl.to = sceneFrame(file, scene, last);
    if (pl.to < pl.from) fail(file, "file", "its name's frames end before they start");
    if (lib_.symbols_.count(file)) fail(file, "file", "read twice");
    // The holder is an ordinary symbol whose name is the file's path, which lets readOwnerOf() and
    // readFrameObjects() find it by path. For "title@2-4.json" it stands on scene frames 2 to 4
    // and has 4 - 2 + 1 = 3 frames of its own.
    SymbolDef& holder = lib_.symbols_[file];
    holder.name = file;
    holder.file = file;
    holder.frames = pl.to - pl.from + 1;
    // A non-empty deferredFile marks the file as still to be read; readDeferred() empties it.
    holder.deferredFile = file;
    pl.kind = PlacementDef::Symbol;
    pl.symbolName = file;
    pl.followsParent = true;
    pl.origin = file + ": the objects of its frames";
    scene.children.push_back(pl);
  }

  // The objects the file adds to the scene, on the holder's frames: the scene's frames shifted.
  void readFrameObjects(const std::string& file, const json& ext, SymbolDef& holder) {
    if (!ext.is_object()) fail(file, "extend", "must be an object of symbol: [children]");
    const SymbolDef& scene = lib_.symbols_.at(kScene);
    // The span worked out by addHolder() is kept only in the scene's placement of the holder, so
    // it is looked up there again.
    const PlacementDef* standing = nullptr;
    for (const PlacementDef& pl : scene.children)
      if (pl.symbolName == holder.name) standing = &pl;
    if (!standing) fail(file, "file", "has no place on the scene");
    for (const auto& [name, list] : ext.items()) {
      if (name != kScene)
        fail(file, "extend '" + name + "'", std::string("a file read late adds to ") + kScene + " only");
      if (!list.is_array()) fail(file, "extend '" + name + "'", "must be an array of children");
      for (size_t i = 0; i < list.size(); ++i) {
        // Read against the scene, not the holder, so that the file can use the scene's frame
        // numbers and labels.
        PlacementDef pl = readPlacement(file, scene, list[i], i);
        // Without frames of its own, an object stands on every frame its file fills.
        if (list[i].is_object() && !list[i].contains("frames")) {
          pl.from = standing->from;
          pl.to = standing->to;
        }
        // Checked before the shift, so that the message speaks in scene frames, as the content
        // does.
        if (pl.from < standing->from || pl.to > standing->to)
          throw ContentError(pl.origin + ": stands outside the frames " + std::to_string(standing->from) +
                             " to " + std::to_string(standing->to) + " that its file's name gives");
        // Moves span and keys from scene frames to holder frames. For a holder standing on 2 to 4
        // the shift is 1, so an object on scene frames 3 to 4 gets 2 to 3 and a key at scene frame
        // 2 gets 1. Keys must move with the span or the movement would run at the wrong time.
        const int shift = standing->from - 1;
        pl.from -= shift;
        pl.to -= shift;
        for (Key& k : pl.keys) k.frame -= shift;
        holder.children.push_back(std::move(pl));
      }
    }
  }

  // Links symbol children to their symbols, start frames to frames, and refuses cycles.
  void resolveAll() {
    for (auto& [name, def] : lib_.symbols_) resolveChildren(def);
    for (auto& [name, def] : lib_.symbols_) resolveStartFrames(def);
    for (const auto& [name, def] : lib_.symbols_) {
      std::vector<const SymbolDef*> path;
      checkCycles(def, path);
    }
  }

  void resolveChildren(SymbolDef& def) {
    // Orders the children by depth; the stable sort keeps those of equal depth in the order in
    // which the files added them.
    std::stable_sort(def.children.begin(), def.children.end(),
                     [](const PlacementDef& a, const PlacementDef& b) { return a.depth < b.depth; });
    for (PlacementDef& pl : def.children) {
      if (pl.kind != PlacementDef::Symbol) continue;
      auto it = lib_.symbols_.find(pl.symbolName);
      if (it == lib_.symbols_.end()) {
        // The symbol may belong to a file not read yet. Reading it reports no result here, so the
        // table is searched again before giving up.
        readOwnerOf(pl.symbolName);
        it = lib_.symbols_.find(pl.symbolName);
      }
      if (it == lib_.symbols_.end())
        throw ContentError(pl.origin + ": unknown symbol '" + pl.symbolName + "'");
      // A plain pointer into symbols_, so a definition must stay where it is for as long as others
      // link to it.
      pl.symbol = &it->second;
    }
  }

  // A symbol of a file read late is there once that file is: a level's symbols are named after
  // it ("l4_handle" lives in levels/l4.json), so its file is read first; failing that, the files
  // still waiting are read until one of them defines the symbol.
  void readOwnerOf(const std::string& symbolName) {
    // "l4_handle" gives "l4" and so the holder "levels/l4.json". A name without an underscore is
    // used whole. If no such holder exists, or its file has already been read, this step does
    // nothing.
    const std::string label = symbolName.substr(0, symbolName.find('_'));
    if (const SymbolDef* def = lib_.symbol("levels/" + label + ".json")) lib_.readDeferred(*def);
    // The search stops as soon as the symbol turns up, so no more late files are read than needed.
    // Entries that are not waiting holders cost only a quick return from readDeferred().
    for (auto it = lib_.symbols_.begin(); it != lib_.symbols_.end() && !lib_.symbols_.count(symbolName); ++it)
      lib_.readDeferred(it->second);
  }

  // Start frames name frames of the child's symbol, known only once every file is read.
  void resolveStartFrames(SymbolDef& def) {
    // A label is turned into a number first, so that the range check below covers both ways of
    // writing a start frame. The children must be linked, as pl.symbol is used without a test.
    for (PlacementDef& pl : def.children) {
      if (pl.kind != PlacementDef::Symbol) continue;
      if (!pl.startLabel.empty()) {
        auto f = pl.symbol->frameOf(pl.startLabel);
        if (!f) throw ContentError(pl.origin + ": start frame names unknown label '" + pl.startLabel + "'");
        pl.startFrame = *f;
      }
      if (pl.startFrame < 1 || pl.startFrame > pl.symbol->frames)
        throw ContentError(pl.origin + ": start frame " + std::to_string(pl.startFrame) + " is outside 1.." +
                           std::to_string(pl.symbol->frames));
    }
  }

  // Walks down the children with `path` holding the chain of symbols from the start to the current
  // one. Meeting a symbol already on the chain means it contains itself; using a symbol twice side
  // by side is fine, because each is taken off the path once its children are done.
  void checkCycles(const SymbolDef& def, std::vector<const SymbolDef*>& path) {
    if (std::find(path.begin(), path.end(), &def) != path.end())
      throw ContentError(def.file + ": symbol '" + def.name + "': contains itself");
    path.push_back(&def);
    // Shapes and texts have no symbol and end the walk, as does a child that is not linked yet.
    for (const PlacementDef& pl : def.children)
      if (pl.symbol) checkCycles(*pl.symbol, path);
    path.pop_back();
  }

  Library& lib_;
};

// Plain stdio: the web build spent far longer copying a stream buffer into a string stream than
// parsing what it read.
static bool readWholeFile(const std::string& path, std::string& out) {
  // Adds to `out` without clearing it, so callers pass an empty string. A short fread can mean the
  // end or an error; ferror tells them apart, and after an error `out` may hold part of the file.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[16384];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// Every *.json file below `dir` (but the sounds' note data), as paths relative to it. POSIX
// calls rather than <filesystem>, which was a tenth of the web build's code. Links to folders are
// not followed, so a loop of links cannot recurse for ever.
// A content document: every JSON file but the sounds, which the app reads itself.
static bool isContentDocument(const std::string& path) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name. The
  // tests look at the name alone, so sounds.json and the alias table are left out in whatever
  // folder they lie.
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 && name != "sounds.json" &&
         name != kAliasesFile;
}

// `relative` is the folder below `dir`, empty for `dir` itself, and grows by one name at each
// level. Folders that cannot be opened and entries that cannot be examined are skipped. The names
// arrive in whatever order the system gives; loadFiles() sorts them.
static void listContentFiles(const std::string& dir, const std::string& relative,
                             std::vector<std::string>& out) {
  DIR* folder = opendir((relative.empty() ? dir : dir + "/" + relative).c_str());
  if (!folder) return;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = relative.empty() ? name : relative + "/" + name;
    struct stat st;
    // lstat describes a link itself, so a link to a folder does not pass for a folder here. The
    // second look below follows the link, to keep links to files and drop broken ones and those to
    // folders.
    if (lstat((dir + "/" + path).c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      listContentFiles(dir, path, out);
      continue;
    }
    if (S_ISLNK(st.st_mode) && (stat((dir + "/" + path).c_str(), &st) != 0 || S_ISDIR(st.st_mode))) continue;
    if (isContentDocument(path)) out.push_back(path);
  }
  closedir(folder);
}

// Path order, folder by folder: "a/b.json" comes before "a.json", as a path's parts compare.
static bool pathBefore(const std::string& a, const std::string& b) {
  // Counting the slash as the lowest character makes a folder's files come together. In "a/b.json"
  // against "a.json" the second characters decide: '/' counts as 0 and sorts before '.', whereas
  // by plain character codes '.' would come first.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return (x == '/' ? '\0' : x) < (y == '/' ? '\0' : y);
  });
}

// A content pack: "DRAV-PACK 1", then for each file a line "PATH<tab>LENGTH" and LENGTH bytes.
static std::map<std::string, std::string> readPack(const std::string& file, const std::string& text) {
  const std::string magic = "DRAV-PACK 1\n";
  if (text.compare(0, magic.size(), magic) != 0) throw ContentError(file + ": file: not a content pack");
  std::map<std::string, std::string> files;
  // For the magic line followed by "a.json", a tab, "2", a newline and "{}", the entry starts at
  // byte 12, the tab is at 18 and the newline at 20. The contents are bytes 21 and 22, and the
  // next entry would start at 23. Entries follow each other with nothing between them.
  for (size_t at = magic.size(); at < text.size();) {
    const size_t tab = text.find('\t', at), end = text.find('\n', at);
    // A tab behind the newline belongs to a later line, which means that this one has no length.
    if (tab == std::string::npos || end == std::string::npos || tab > end)
      throw ContentError(file + ": file: a broken entry at byte " + std::to_string(at));
    const std::string length = text.substr(tab + 1, end - tab - 1);
    // At most nine digits keep stoul in range, and the length may not exceed the bytes left after
    // the newline. The checks run left to right, so stoul sees only a short string of digits.
    if (length.empty() || length.size() > 9 || length.find_first_not_of("0123456789") != std::string::npos ||
        std::stoul(length) > text.size() - end - 1)
      throw ContentError(file + ": file: a broken entry at byte " + std::to_string(at));
    files[text.substr(at, tab - at)] = text.substr(end + 1, std::stoul(length));
    at = end + 1 + std::stoul(length);
  }
  return files;
}

// A content.pack in the folder takes the place of the loose files, which are then not listed at
// all. pack_ is emptied first because readContentFile() takes an empty pack_ as the sign to read
// from the folder.
void Library::loadDirectory(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw ContentError(dir + ": folder: not found");
  std::vector<std::string> files;
  pack_.clear();
  directory_ = dir;
  if (std::string packed; readWholeFile(dir + "/content.pack", packed)) {
    pack_ = readPack("content.pack", packed);
    for (const auto& [name, text] : pack_)
      if (isContentDocument(name)) files.push_back(name);
  } else {
    listContentFiles(dir, "", files);
  }
  loadFiles(std::move(files));
}

void Library::loadPack(const std::string& packText, const std::string& name) {
  pack_ = readPack(name, packText);
  // Cleared so that messages do not put an earlier folder in front of a packed file's name.
  directory_.clear();
  std::vector<std::string> files;
  for (const auto& [file, text] : pack_)
    if (isContentDocument(file)) files.push_back(file);
  loadFiles(std::move(files));
}

void Library::addLateFiles(const std::string& packText, const std::string& name) {
  // Only stores the texts, replacing any of the same path. No holder is made here, so a file is
  // picked up only if its path was among those loaded before, and its text must arrive before that
  // holder is first read, because a holder is read once.
  for (auto& [file, text] : readPack(name, packText)) pack_[file] = std::move(text);
}

void Library::loadFiles(std::vector<std::string> files) {
  // This order decides how children of equal depth stack and which file is named when something is
  // defined twice, so it must not depend on how the folder was listed.
  std::sort(files.begin(), files.end(), pathBefore);
  readAliases();
  for (const std::string& name : files) {
    if (auto span = frameSpanOf(name)) {
      // Queued with its span and no text: at this point the file is not even opened, and whether
      // it can be read shows only when it is needed.
      documents_.push_back({name, "", span->first, span->second});
      continue;
    }
    std::string text;
    if (!readContentFile(name, text))
      throw ContentError((directory_.empty() ? name : directory_ + "/" + name) + ": file: cannot be read");
    loadText(text, name);
  }
  link();
}

// The short keys of a packed content, from its aliases.json, when it has one: capital letters
// and the keys they stand for.
void Library::readAliases() {
  // Cleared first, so a table from earlier content is not applied to this one. Loose files write
  // their keys in full, so the table is looked for only in a pack; it stays in force for files
  // read late.
  aliases_.clear();
  std::string text;
  if (pack_.empty() || !readContentFile(kAliasesFile, text)) return;
  json table;
  try {
    table = readJson(text, /*allowExceptions=*/true, /*ignoreComments=*/false);
  } catch (const json::exception& e) {
    throw ContentError(std::string(kAliasesFile) + ": file: not valid JSON (" + e.what() + ")");
  }
  if (!table.is_object())
    throw ContentError(std::string(kAliasesFile) + ": file: must be an object of alias: key");
  for (const auto& [alias, key] : table.items()) {
    if (!key.is_string())
      throw ContentError(std::string(kAliasesFile) + ": '" + alias + "' must stand for a key");
    aliases_[alias] = key.get<std::string>();
  }
}

bool Library::readContentFile(const std::string& name, std::string& text) const {
  if (pack_.empty()) return readWholeFile(directory_ + "/" + name, text);
  auto it = pack_.find(name);
  if (it == pack_.end()) return false;
  text = it->second;
  return true;
}

void Library::loadText(const std::string& text, const std::string& file) {
  // Only queues the text, with no frame span, so it counts as a start-up file whatever its name.
  // Nothing is parsed until link().
  documents_.push_back({file, text, "", ""});
}

// Builds the definitions anew from the queued documents. Clearing symbols_ destroys the old ones,
// and clips keep plain pointers to theirs, so clips made from earlier content must be gone by now.
// The queue is emptied only after run(), which holds pointers into it.
void Library::link() {
  palette_.clear();
  symbols_.clear();
  failure_.clear();
  ContentReader(*this).run();
  documents_.clear();
}

// Fills a holder on first need and returns at once for any other symbol. It does not pass a
// ContentError on to the caller: the holder is left without children, and the first message is
// kept for readAllDeferred().
void Library::readDeferred(const SymbolDef& pending) const {
  if (pending.deferredFile.empty()) return;
  // Every definition belongs to symbols_, which may change here (it is mutable for this).
  SymbolDef& holder = const_cast<SymbolDef&>(pending);
  // The mark is taken off before the reading starts. Reading may come back here through
  // readOwnerOf(), and the same file must not be started a second time; a file that failed is not
  // tried again either.
  const std::string file = std::exchange(holder.deferredFile, std::string());
  try {
    std::string text;
    if (!readContentFile(file, text)) throw ContentError(file + ": file: cannot be read");
    // A late read adds symbols and fills the holder: it changes only the mutable members.
    ContentReader(const_cast<Library&>(*this)).readLate(holder, file, text);
  } catch (const ContentError& e) {
    holder.children.clear();
    if (failure_.empty()) failure_ = e.what();
  }
}

// Reads at most one waiting file per call, so the work can be spread out, and returns false once
// none is left. True means that a file was tried, not that it was good; as a failed file is no
// longer waiting, repeated calls come to an end.
bool Library::readNextDeferred() const {
  for (const auto& [name, def] : symbols_)
    if (!def.deferredFile.empty()) {
      readDeferred(def);
      return true;
    }
  return false;
}

void Library::readAllDeferred() const {
  for (const auto& [name, def] : symbols_) readDeferred(def);
  // Thrown after all files have been tried, and also for a failure from an earlier late read. Only
  // the first message is kept.
  if (!failure_.empty()) throw ContentError(failure_);
}

const SymbolDef* Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

std::unique_ptr<Clip> Library::instantiate(const std::string& symbolName) const {
  const SymbolDef* def = symbol(symbolName);
  if (!def) return nullptr;
  // The definition is filled before the clip is built on it. The clip is handed plain pointers to
  // the definition and to this library, so both must outlive it. An unknown name gives null.
  readDeferred(*def);
  auto clip = std::make_unique<Clip>(def, this);
  clip->setName(symbolName);
  return clip;
}

std::optional<Color> Library::color(const std::string& name) const {
  auto it = palette_.find(name);
  if (it == palette_.end()) return std::nullopt;
  return it->second;
}

// Opaque white when the palette has no colour named "background".
Color Library::background() const { return color("background").value_or(Color{1, 1, 1, 1}); }

}  // namespace drav
