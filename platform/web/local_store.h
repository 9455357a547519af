#pragma once
// The settings store in the browser's localStorage: one entry named after the store, holding a
// JSON object of whole numbers. Storage the browser refuses (a private window, a full disk)
// leaves the values in memory for this visit.

#include <map>
#include <string>

#include "services.h"

namespace drav {

class LocalStore : public KeyValueStore {
 public:
  explicit LocalStore(std::string name);
  std::optional<int> get(const std::string& key) const override;
  void set(const std::string& key, int value) override;

 private:
  std::string name_;
  std::map<std::string, int> values_;
};

}  // namespace drav
