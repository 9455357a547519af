#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "canvas.h"
#include "library.h"

namespace drav {
namespace {

struct BrokenCase {
  const char* what;
  const char* json;
  const char* mustSay;
};

const char* kPalette = R"({"palette": {"dark": "#000000"}})";

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsRefusedWithFileObjectAndProblem) {
  Library lib;
  lib.loadText(kPalette, "palette.json");
  lib.loadText(GetParam().json, "level.json");
  try {
    lib.link();
    FAIL() << "accepted " << GetParam().what;
  } catch (const ContentError& e) {
    std::string msg = e.what();
    EXPECT_NE(msg.find("level.json"), std::string::npos) << msg;
    EXPECT_NE(msg.find(GetParam().mustSay), std::string::npos) << msg;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    ::testing::Values(
        BrokenCase{"bad json", R"({"symbols": {)", "not valid JSON"},
        BrokenCase{
            "unknown colour",
            R"({"symbols": {"s": {"children": [{"name": "x", "shape": {"rect": [0,0,1,1], "fill": "blu"}}]}}})",
            "child 'x': unknown colour 'blu'"},
        BrokenCase{"unknown symbol", R"({"symbols": {"s": {"children": [{"name": "x", "symbol": "nope"}]}}})",
                   "unknown symbol 'nope'"},
        BrokenCase{"bad path",
                   R"({"symbols": {"s": {"children": [{"shape": {"path": "M 0 0 L 5", "fill": "dark"}}]}}})",
                   "missing numbers"},
        BrokenCase{
            "unknown label",
            R"({"symbols": {"s": {"frames": 2, "children": [{"name": "x", "frames": "l9", "shape": {"rect": [0,0,1,1], "fill": "dark"}}]}}})",
            "unknown frame label 'l9'"},
        BrokenCase{"frame out of range", R"({"symbols": {"s": {"frames": 2, "labels": {"a": 3}}}})",
                   "label 'a'"},
        BrokenCase{
            "two geometries",
            R"({"symbols": {"s": {"children": [{"shape": {"rect": [0,0,1,1], "circle": [0,0,1], "fill": "dark"}}]}}})",
            "exactly one of"},
        BrokenCase{
            "cycle",
            R"({"symbols": {"s": {"children": [{"symbol": "t"}]}, "t": {"children": [{"symbol": "s"}]}}})",
            "contains itself"},
        BrokenCase{
            "typo in a field",
            R"({"symbols": {"s": {"children": [{"name": "x", "visble": false, "shape": {"rect": [0,0,1,1], "fill": "dark"}}]}}})",
            "unknown field 'visble'"},
        BrokenCase{"extend unknown", R"({"extend": {"nothing": []}})", "no symbol of that name"},
        BrokenCase{"text without box",
                   R"({"symbols": {"s": {"children": [{"name": "t", "text": {"value": "A"}}]}}})",
                   "needs a 'box'"},
        BrokenCase{
            "start frame label",
            R"({"symbols": {"s": {"children": [{"name": "c", "symbol": "t", "frame": "zz"}]}, "t": {"frames": 2}}})",
            "unknown label 'zz'"}));

TEST(Content, ExtendAddsChildrenToAnotherFilesSymbolInDepthOrder) {
  Library lib;
  lib.loadText(R"({"palette": {"dark": "#000000"},
    "symbols": {"scene": {"frames": 2, "labels": {"l1": 2},
      "children": [{"name": "top", "depth": 5, "shape": {"rect": [0,0,1,1], "fill": "dark"}}]}}})",
               "scene.json");
  lib.loadText(
      R"({"extend": {"scene": [{"name": "art", "frames": "l1", "shape": {"circle": [0,0,3], "fill": "dark"}}]}})",
      "l1.json");
  lib.link();
  auto clip = lib.instantiate("scene");
  EXPECT_EQ(clip->numChildren(), 1u);
  clip->gotoAndStop("l1");
  ASSERT_EQ(clip->numChildren(), 2u);
  EXPECT_EQ(clip->childAt(0)->name(), "art");  // depth 0 stands below depth 5
  EXPECT_EQ(clip->childAt(1)->name(), "top");
}

// A folder of content on disk, for what loadDirectory does with a level's file.
class ContentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "drav-content-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    write("palette.json", kPalette);
    write("scene.json", R"({"symbols": {"game_scene": {"frames": 3, "labels": {"l1": 2, "l2": 3},
      "children": [{"name": "top", "frames": [2, 3], "depth": 5, "shape": {"rect": [0,0,1,1], "fill": "dark"}}]}}})");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
    std::ofstream(dir + "/" + name) << text;
  }
  std::string dir;
};

// A level's file is read when its frame is first shown, and its objects stand where they would
// have stood had it been read at start-up.
TEST_F(ContentFolder, ALevelsFileIsReadWhenItsFrameIsFirstShown) {
  write("levels/l1.json",
        R"({"symbols": {"l1_dot": {"children": [{"shape": {"circle": [0,0,3], "fill": "dark"}}]}},
    "extend": {"game_scene": [{"name": "dot", "symbol": "l1_dot", "frames": "l1", "x": 7}]}})");
  write("levels/l2.json", R"({"symbols": {"l2_card": {"children": [{"symbol": "l1_dot"}]}},
    "extend": {"game_scene": [{"name": "card", "symbol": "l2_card", "frames": "l2"}]}})");
  Library lib;
  lib.loadDirectory(dir);
  EXPECT_EQ(lib.symbol("l1_dot"), nullptr);
  auto clip = lib.instantiate("game_scene");
  clip->gotoAndStop("l1");
  ASSERT_NE(clip->find("dot"), nullptr);
  EXPECT_EQ(clip->find("dot")->x(), 7);
  EXPECT_EQ(clip->childAt(clip->numChildren() - 1)->name(), "top");  // depth 5 stays above
  EXPECT_EQ(lib.symbol("l2_card"), nullptr);
  clip->gotoAndStop("l2");
  EXPECT_NE(clip->find("card"), nullptr);  // its own symbol uses level 1's, read already
  EXPECT_TRUE(lib.failure().empty()) << lib.failure();
}

// A file named after the frames it fills is read when the first of them is shown; an object on
// several of them stays one object from frame to frame, as it would on the scene itself.
TEST_F(ContentFolder, AFileOfSeveralFramesKeepsItsObjectsAcrossThem) {
  write("intro@1-2.json", R"({"extend": {"game_scene": [
    {"name": "both", "frames": [1, "l1"], "shape": {"circle": [0,0,3], "fill": "dark"}},
    {"name": "second", "frames": "l1", "shape": {"circle": [0,0,3], "fill": "dark"}, "keys": [{"f": 2, "x": 9}]}]}})");
  Library lib;
  lib.loadDirectory(dir);
  auto clip = lib.instantiate("game_scene");
  DisplayObject* both = clip->find("both");
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(clip->find("second"), nullptr);
  clip->gotoAndStop("l1");
  EXPECT_EQ(clip->find("both"), both);
  ASSERT_NE(clip->find("second"), nullptr);
  EXPECT_EQ(clip->find("second")->x(), 9);  // its key on the scene's frame 2
  clip->gotoAndStop("l2");
  EXPECT_EQ(clip->find("both"), nullptr);
  EXPECT_TRUE(lib.failure().empty()) << lib.failure();
}

// A pack's entry, and a level and a scene to pack.
std::string entry(const std::string& name, const std::string& text) {
  return name + "\t" + std::to_string(text.size()) + "\n" + text;
}
const std::string level =
    R"({"extend": {"game_scene": [{"name": "dot", "frames": "l1", "shape": {"circle": [0,0,3], "fill": "dark"}}]}})";
const std::string scene = R"({"symbols": {"game_scene": {"frames": 2, "labels": {"l1": 2}}}})";

// The web build's content comes as one pack of files, read as the folder would be; a pack that
// is cut short is refused by name.
TEST_F(ContentFolder, APackIsReadAsItsFolderWouldBe) {
  write("content.pack", "DRAV-PACK 1\n" + entry("levels/l1.json", level) + entry("palette.json", kPalette) +
                            entry("scene.json", scene));
  Library lib;
  lib.loadDirectory(dir);
  EXPECT_EQ(lib.symbol("palette.json"), nullptr);
  auto clip = lib.instantiate("game_scene");
  clip->gotoAndStop("l1");
  EXPECT_NE(clip->find("dot"), nullptr);
  EXPECT_TRUE(lib.failure().empty()) << lib.failure();
  write("content.pack", "DRAV-PACK 1\n" + entry("scene.json", scene).substr(0, 20));
  Library cut;
  EXPECT_THROW(cut.loadDirectory(dir), ContentError);
}

// In a file read late, an object that names no frames stands on the frames the file fills.
TEST_F(ContentFolder, AnObjectWithoutFramesStandsOnItsFilesFrames) {
  write("levels/l1.json",
        R"({"extend": {"game_scene": [{"name": "dot", "shape": {"circle": [0,0,3], "fill": "dark"}}]}})");
  Library lib;
  lib.loadDirectory(dir);
  auto clip = lib.instantiate("game_scene");
  EXPECT_EQ(clip->find("dot"), nullptr);
  clip->gotoAndStop("l1");
  EXPECT_NE(clip->find("dot"), nullptr);
  clip->gotoAndStop("l2");
  EXPECT_EQ(clip->find("dot"), nullptr);
  EXPECT_TRUE(lib.failure().empty()) << lib.failure();
}

// The web build's first pack holds an empty stand-in for each file read late; the late pack's
// files take their places before their frames are shown. A late pack cut short is refused by
// name, and the stand-ins stay as they were.
TEST(ContentPack, StandInsTakeTheLateFilesWhenTheyCome) {
  Library lib;
  lib.loadPack("DRAV-PACK 1\n" + entry("levels/l1.json", "") + entry("palette.json", kPalette) +
                   entry("scene.json", scene) + entry("sounds.json", "{}"),
               "early");
  std::string sounds;
  EXPECT_TRUE(lib.readFile("sounds.json", sounds));
  EXPECT_EQ(sounds, "{}");
  EXPECT_THROW(lib.addLateFiles("DRAV-PACK 1\n" + entry("levels/l1.json", level).substr(0, 20), "late"),
               ContentError);
  lib.addLateFiles("DRAV-PACK 1\n" + entry("levels/l1.json", level), "late");
  auto clip = lib.instantiate("game_scene");
  clip->gotoAndStop("l1");
  EXPECT_NE(clip->find("dot"), nullptr);
  EXPECT_TRUE(lib.failure().empty()) << lib.failure();
}

// A pack may write keys short, as its aliases.json says; a string that only looks like a short
// key (a value, or a longer name) stays as it is.
TEST(ContentPack, ShortKeysAreWrittenOutAsTheirAliasesSay) {
  const std::string aliases = R"({"A": "symbol", "B": "name", "C": "frames", "D": "shape", "E": "circle"})";
  const std::string palette = R"({"palette": {"AB": "#000000"}})";
  const std::string shortScene =
      R"({"symbols": {"game_scene": {"C": 3, "labels": {"Ab": 2, "l1": 3}, "children": [
        {"B": "A", "C": "Ab", "D": {"E": [0, 0, 3], "fill": "AB"}}]}}})";
  Library lib;
  lib.loadPack("DRAV-PACK 1\n" + entry("aliases.json", aliases) + entry("palette.json", palette) +
                   entry("scene.json", shortScene),
               "pack");
  EXPECT_EQ(lib.symbol("aliases.json"), nullptr);
  auto clip = lib.instantiate("game_scene");
  EXPECT_EQ(clip->totalFrames(), 3);
  EXPECT_EQ(clip->find("A"), nullptr);
  clip->gotoAndStop("Ab");
  EXPECT_NE(clip->find("A"), nullptr);
  Library broken;
  EXPECT_THROW(
      broken.loadPack(
          "DRAV-PACK 1\n" + entry("aliases.json", R"({"A": 1})") + entry("scene.json", shortScene), "pack"),
      ContentError);
}

struct BrokenLevelCase {
  const char* what;
  const char* json;
  const char* mustSay;
};

class BrokenLevelFile : public ContentFolder, public ::testing::WithParamInterface<BrokenLevelCase> {};

// Broken, it fails where it is first shown, with the message start-up would have given; a check
// that reads them all finds it at once.
TEST_P(BrokenLevelFile, LeavesItsFrameEmptyAndSaysWhy) {
  write("levels/l2.json", GetParam().json);
  Library lib;
  lib.loadDirectory(dir);
  auto clip = lib.instantiate("game_scene");
  clip->gotoAndStop("l2");
  EXPECT_EQ(clip->numChildren(), 2u);  // the top, and the empty holder of the level's objects
  EXPECT_NE(lib.failure().find(GetParam().mustSay), std::string::npos) << lib.failure();
  EXPECT_EQ(lib.failure().rfind("levels/l2.json: ", 0), 0u) << lib.failure();
  Library again;
  again.loadDirectory(dir);
  EXPECT_THROW(again.readAllDeferred(), ContentError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevelFile,
    ::testing::Values(
        BrokenLevelCase{"Syntax", "{\"extend\": ", "not valid JSON"},
        BrokenLevelCase{"OtherFrame", R"({"extend": {"game_scene": [{"name": "x", "frames": "l1",
                        "shape": {"circle": [0,0,1], "fill": "dark"}}]}})",
                        "stands outside the frames 3 to 3"},
        BrokenLevelCase{"UnknownSymbol",
                        R"({"extend": {"game_scene": [{"symbol": "l9_gone", "frames": "l2"}]}})",
                        "unknown symbol 'l9_gone'"},
        BrokenLevelCase{"Colours", R"({"palette": {"pink": "#ff00ff"}})", "only palette.json"}),
    [](const ::testing::TestParamInfo<BrokenLevelCase>& p) { return p.param.what; });

TEST(Content, SvgPathDataIsReadAbsoluteAndRelative) {
  Path p;
  std::string error;
  ASSERT_TRUE(parseSvgPath("M10 10 h20 v20 H10 z m5 5 l2 0 2 2 Q 20 20 25 25 T 30 30 C 1 1 2 2 3 3 S 4 4 5 5",
                           p, error))
      << error;
  Rect b = p.bounds();
  EXPECT_LT(b.x, 5);  // the last curves run back towards the origin
  EXPECT_DOUBLE_EQ(b.right(), 30);
  EXPECT_DOUBLE_EQ(b.bottom(), 30);
  for (const char* bad : {"", "L 1", "M 1 2 X 3", "M 1"}) {
    Path fresh;
    EXPECT_FALSE(parseSvgPath(bad, fresh, error)) << bad;
  }
}

}  // namespace
}  // namespace drav

namespace drav {
namespace {

TEST(Text, WrapsAtSpacesWithinTheBoxWidth) {
  auto width = [](const std::string& s) { return double(s.size()); };  // one unit a letter
  using Lines = std::vector<std::string>;
  EXPECT_EQ(wrapText("HINT 1: PUSH THE BUTTON", 12, width), (Lines{"HINT 1: PUSH", "THE BUTTON"}));
  EXPECT_EQ(wrapText("ONE\nTWO THREE", 5, width), (Lines{"ONE", "TWO", "THREE"}));
  EXPECT_EQ(wrapText("ENORMOUSWORD X", 4, width), (Lines{"ENORMOUSWORD", "X"}));
  EXPECT_EQ(wrapText("", 4, width), (Lines{""}));
}

}  // namespace
}  // namespace drav
