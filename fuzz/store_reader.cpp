// The settings store's reader on any file: it must never crash or hang, and whatever it keeps
// must be written back and read again unchanged, with one more setting beside it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "file_store.h"

namespace {

// On a memory file system where there is one: every write the store makes is synced to disk.
// Plain characters, so that the clean-up at exit never reads a string already destroyed.
char g_folder[64];

const char* folder() {
  if (!g_folder[0]) {
    std::snprintf(g_folder, sizeof g_folder, "%s/drav-fuzz-XXXXXX",
                  ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
    if (!::mkdtemp(g_folder)) std::abort();
    std::atexit([] {
      std::string store = std::string(g_folder) + "/store.json";
      std::remove(store.c_str());
      ::rmdir(g_folder);
    });
  }
  return g_folder;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = std::string(folder()) + "/store.json";
  writeFile(path, data, size);
  drav::FileStore store(path);
  const char* keys[] = {"sohigh", "musicon", "flasher"};
  std::optional<int> before[3];
  for (int i = 0; i < 3; ++i) before[i] = store.get(keys[i]);
  store.set("fuzzed", 42);
  drav::FileStore reread(path);
  if (reread.get("fuzzed") != 42) std::abort();
  for (int i = 0; i < 3; ++i)
    if (reread.get(keys[i]) != before[i]) std::abort();
  return 0;
}
