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
  // order the file system lists them). Throws ContentError.
  void loadDirectory(const std::string& dir);
  // Reads one file's text; `file` names it in messages. Call `link` after the last one.
  void loadText(const std::string& text, const std::string& file);
  // Resolves symbol references and frame spans across files. Throws ContentError.
  void link();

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
  };
  std::vector<Document> documents_;  // read by `link`, palettes first
  std::map<std::string, Color> palette_;
  std::map<std::string, SymbolDef> symbols_;
  std::string directory_;

  friend class ContentReader;
};

}  // namespace drav
