#include "local_store.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "browser.h"
#include "json_reader.h"

namespace drav {

namespace {

// Far more than the game's few settings; anything longer was not written by the game.
constexpr int kMaxStoredBytes = 4096;

std::string quoted(const std::string& s) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + '"';
}

}  // namespace

LocalStore::LocalStore(std::string name) : name_(std::move(name)) {
  std::vector<char> buf(kMaxStoredBytes);
  int n = drav_storage_read(name_.c_str(), buf.data(), kMaxStoredBytes);
  if (n < 0 || n >= kMaxStoredBytes) return;
  // A garbled entry reads as empty, as a garbled settings file does on the desktop.
  // Parsed from a string, as the content is: each kind of input is a copy of the parser.
  Json doc = readJson(std::string(buf.data(), n), /*allowExceptions=*/false, /*ignoreComments=*/false);
  if (!doc.is_object()) return;
  for (const auto& item : doc.items()) {
    if (!item.value().is_number_integer()) continue;
    int64_t v = item.value().get<int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) values_[item.key()] = static_cast<int>(v);
  }
}

std::optional<int> LocalStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void LocalStore::set(const std::string& key, int value) {
  values_[key] = value;
  // Written by hand rather than through the JSON library's writer, which would add its size to
  // the download for a few numbers.
  std::string text = "{";
  for (const auto& [k, v] : values_) {
    if (text.size() > 1) text += ',';
    text += quoted(k) + ':' + std::to_string(v);
  }
  text += '}';
  drav_storage_write(name_.c_str(), text.c_str());
}

}  // namespace drav
