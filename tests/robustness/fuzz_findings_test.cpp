// What the fuzzers found, kept as ordinary tests: each case is an input that once crashed or
// hung a reader, or broke a promise it makes.

#include <gtest/gtest.h>

#include <string>

#include "library.h"
#include "script.h"

namespace drav {
namespace {

// Counts and lengths far beyond int were converted before their range was checked (undefined
// behaviour), and "nan" and "inf" passed for numbers.
TEST(ScriptReaderFindings, RefusesNumbersNoCommandCanUse) {
  for (const char* line :
       {"frames 7777777777777777777777777777777777772", "frames 1e300", "frames -1e300", "frames nan",
        "frames inf", "drag blok 1 2 99999999999999999999", "drag blok 1 2 nan", "swipe up inf",
        "press nan nan", "press 0 inf", "move -inf 0", "drag blok nan 0"}) {
    std::string error;
    EXPECT_FALSE(parseScript(line, error)) << line;
    EXPECT_EQ(error.rfind("line 1:", 0), 0u) << line << ": " << error;
  }
  std::string error;
  auto fine = parseScript("frames 100000000\nswipe up 1e6\npress -1e6 1e6", error);
  ASSERT_TRUE(fine) << error;
  EXPECT_EQ((*fine)[0].count, 100000000);
}

// A number too large for a double is no syntax error to the JSON parser; it escaped the loader
// as the parser's own exception and ended the program instead of naming the file.
TEST(ContentLoaderFindings, NumberBeyondADoubleIsAContentError) {
  for (const char* number : {"1e999", "-16655555555555555e55555555555555555555"}) {
    Library lib;
    lib.loadText(std::string(R"({"symbols": {"big": {"frames": 1, "children": [{"x": )") + number + "}]}}}",
                 "big.json");
    try {
      lib.link();
      ADD_FAILURE() << number << " was read";
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("big.json: ", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace drav
