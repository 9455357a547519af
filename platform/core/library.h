#pragma once
// Reads authored content (JSON with comments) into symbol definitions and makes instances.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content_defs.h"
#include "display.h"

namespace drav {

// A content file that cannot be used: the message names the file, the object and the problem.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Library {
 public:
  // Reads every *.json file below `dir` (sorted by path, so the result does not depend on the
  // order the file system lists them). Throws ContentError. A file that fills frames of the
  // scene, a level's `levels/lN.json` or one named `NAME@FIRST-LAST.json`, holds only objects
  // of those frames and is read when one of them is first shown: reading them all at start-up
  // was most of the web game's time to its first picture. A folder holding `content.pack` (the
  // web build's, made by tools/minify-content.py --pack) is read from that one file instead.
  void loadDirectory(const std::string& dir);
  // Reads the content from one pack (the web build's, compiled into its module) as
  // `loadDirectory` reads a folder; `name` names it in messages. An empty file of the pack that
  // is read late stands in for one that comes later, through `addLateFiles`. Throws ContentError.
  void loadPack(const std::string& packText, const std::string& name);
  // The files of a pack that came after the start (the web build's drav-late.data), over their
  // stand-ins. Throws ContentError.
  void addLateFiles(const std::string& packText, const std::string& name);
  // A file of the content that is not a content document (the sounds), from the folder or pack.
  bool readFile(const std::string& name, std::string& text) const { return readContentFile(name, text); }
  // Reads one file's text; `file` names it in messages. Call `link` after the last one.
  void loadText(const std::string& text, const std::string& file);
  // Resolves symbol references and frame spans across files. Throws ContentError.
  void link();

  // Reads the file of a symbol whose content waits for its first showing (nothing for any
  // other). A broken file leaves the symbol empty and its message in `failure`, which every
  // platform checks after each event, stopping the game as broken content at start-up does.
  void readDeferred(const SymbolDef& def) const;
  // Reads one file that still waits, if there is one (true): a platform with time to spare
  // between frames reads them before they are needed.
  bool readNextDeferred() const;
  // Reads every file that still waits, so that a check finds what a player would. Throws
  // ContentError.
  void readAllDeferred() const;
  // The first deferred file found broken, or empty.
  const std::string& failure() const { return failure_; }
  // The folder `loadDirectory` read (other content, such as the sounds, lives there too).
  const std::string& directory() const { return directory_; }
  const SymbolDef* symbol(const std::string& name) const;
  std::unique_ptr<Clip> instantiate(const std::string& symbolName) const;
  std::optional<Color> color(const std::string& name) const;
  const std::map<std::string, Color>& palette() const { return palette_; }
  const std::map<std::string, SymbolDef>& symbols() const { return symbols_; }
  // The colour a drawing clears to before the tree is drawn.
  Color background() const;

 private:
  struct Document {
    std::string file;
    std::string text;
    std::string deferredFirst, deferredLast;  // a file read late: the frames it fills
  };
  std::vector<Document> documents_;  // read by `link`, palettes first
  std::map<std::string, Color> palette_;
  // Mutable for the files read late, which add symbols and fill their frame's holder; a map,
  // so the definitions that instances point to stay where they are.
  mutable std::map<std::string, SymbolDef> symbols_;
  std::string directory_;
  std::map<std::string, std::string> pack_;     // the files of content.pack, by path, when there is one
  std::map<std::string, std::string> aliases_;  // a pack's short keys and the keys they stand for
  mutable std::string failure_;

  bool readContentFile(const std::string& name, std::string& text) const;
  void loadFiles(std::vector<std::string> files);
  void readAliases();

  friend class ContentReader;
};

}  // namespace drav
