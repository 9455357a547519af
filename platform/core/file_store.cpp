#include "file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "json_reader.h"

namespace drav {

namespace {

using Json = nlohmann::ordered_json;  // the one JSON type of the game, as in the content reader

// The whole file, or nothing when it cannot be opened or read to the end.
std::optional<std::string> readWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      if (n < 0) return std::nullopt;
      return text;
    }
    text.append(buffer, size_t(n));
  }
}

// Only values that fit an int count; floats, strings, booleans and huge numbers are dropped so
// that a hand-edited or foreign file cannot smuggle in a value the game never wrote.
std::optional<int> asInt(const Json& value) {
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    if (u <= std::uint64_t(INT_MAX)) return int(u);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    auto s = value.get<std::int64_t>();
    if (s >= INT_MIN && s <= INT_MAX) return int(s);
  }
  return std::nullopt;
}

std::map<std::string, int> parseValues(const std::string& text) {
  std::map<std::string, int> values;
  // The parser stops at a NUL as if the text ended there, so a file with zeros inside would
  // pass for whole; this store never writes one, so any NUL means the file is damaged.
  if (text.find('\0') != std::string::npos) return values;
  Json root = readJson(text, /*allowExceptions=*/false, /*ignoreComments=*/false);
  if (!root.is_object()) return values;
  for (const auto& [key, value] : root.items()) {
    if (auto v = asInt(value)) values[key] = *v;
  }
  return values;
}

std::string serialize(const std::map<std::string, int>& values) {
  Json root = Json::object();
  for (const auto& [key, value] : values) root[key] = value;
  // Replacing bad UTF-8 in a key keeps dump() from throwing; the game's keys are plain ASCII.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

bool writeFileSynced(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  // close() can report a late write error, so its result counts too.
  ok = (::close(fd) == 0) && ok;
  return ok;
}

// Makes the rename itself durable; without it a power cut could bring back the old entry.
bool syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

std::string folderOf(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// The new contents go to a temporary file that is renamed over the old one, so a kill at
// any moment leaves either the old file or the new one, never a mix.
bool replaceFile(const std::string& path, const std::string& text) {
  std::string folder = folderOf(path);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::string temp = path + ".tmp-" + std::to_string(::getpid());
  if (!writeFileSynced(temp, text) || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return syncFolder(folder);
}

std::string envOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  try {
    if (auto text = readWholeFile(path_)) values_ = parseValues(*text);
  } catch (...) {
    // Out of memory while reading settings: start with none rather than fail to launch.
    values_.clear();
  }
}

std::optional<int> FileStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void FileStore::set(const std::string& key, int value) {
  try {
    values_[key] = value;
    // A failed write keeps the value for this session; the next set() tries the file again.
    replaceFile(path_, serialize(values_));
  } catch (...) {
    // Losing a setting is better than stopping the game.
  }
}

std::string FileStore::defaultPath(const std::string& storeName) {
  std::string file = storeName + ".json";
  std::string dataHome = envOrEmpty("XDG_DATA_HOME");
  if (!dataHome.empty()) return dataHome + "/drav/" + file;
  std::string home = envOrEmpty("HOME");
  if (!home.empty()) return home + "/.local/share/drav/" + file;
  return "./" + file;
}

std::optional<int> MemoryStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace drav
