#pragma once
// The settings store as a small file. Every write replaces the file atomically (a temporary
// file, fsync, rename, fsync of the folder), so that a kill at any moment leaves either the
// old or the new contents. A missing, empty, truncated or garbled file reads as empty.

#include <map>
#include <string>

#include "services.h"

namespace drav {

class FileStore : public KeyValueStore {
 public:
  // Opens the store at `path`, creating its folder on the first write.
  explicit FileStore(std::string path);
  std::optional<int> get(const std::string& key) const override;
  void set(const std::string& key, int value) override;
  const std::string& path() const { return path_; }

  // $XDG_DATA_HOME/drav/NAME.json, else ~/.local/share/drav/NAME.json.
  static std::string defaultPath(const std::string& storeName);

 private:
  std::string path_;
  std::map<std::string, int> values_;
};

// A store that lives only in memory (fresh headless runs, tests).
class MemoryStore : public KeyValueStore {
 public:
  std::optional<int> get(const std::string& key) const override;
  void set(const std::string& key, int value) override { values_[key] = value; }

 private:
  std::map<std::string, int> values_;
};

}  // namespace drav
