// Holds the content to the names and frame labels the code looks up, and the screens'
// placement to the screen, at both ends of the portrait shapes the game supports.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/content_names.h"
#include "game_fixture.h"
#include "level/hints.h"
#include "level/level_registry.h"

namespace drav {
namespace {

using testing::gameContent;

DisplayObject* findPath(Clip& scene, const std::string& path) {
  Container* scope = &scene;
  DisplayObject* found = nullptr;
  size_t start = 0;
  while (scope) {
    size_t slash = path.find('/', start);
    found = scope->find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (!found || slash == std::string::npos) return found;
    scope = found->asContainer();
    start = slash + 1;
  }
  return nullptr;
}

void goTo(Clip& scene, const std::string& frame) {
  if (frame.find_first_not_of("0123456789") == std::string::npos)
    scene.gotoAndStop(std::stoi(frame));
  else
    scene.gotoAndStop(frame);
}

// Each level's file is read only when its frame is first shown: every one of them reads.
TEST(ContentCheck, EveryLevelsFileReads) { EXPECT_NO_THROW(gameContent().readAllDeferred()); }

// The web build's font holds no small letters (a fifth of its download): every text the game
// draws, authored or a hint, is written in capitals, digits and signs.
TEST(ContentCheck, EveryTextIsWrittenWithoutSmallLetters) {
  auto small = [](const std::string& text) {
    return text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
  };
  gameContent().readAllDeferred();
  for (const auto& [name, def] : gameContent().symbols()) {
    for (const PlacementDef& child : def.children) {
      if (child.kind != PlacementDef::Text) continue;
      EXPECT_FALSE(small(child.text.value)) << name << ": " << child.text.value;
    }
  }
  for (const auto& level : hints())
    for (const std::string& hint : level) EXPECT_FALSE(small(hint)) << hint;
}

// The web build's packs write the commonest keys as one capital letter each, and the game reads
// any such key back as the key it stands for: no name (of a symbol, a colour, a label) may be one.
TEST(ContentCheck, NoKeyIsOneCapitalLetter) {
  const std::regex oneCapital(R"("[A-Z]"\s*:)");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DRAV_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(std::regex_search(text, oneCapital)) << entry.path();
  }
}

TEST(ContentCheck, EveryNameTheCodeLooksUpIsOnItsFrame) {
  auto scene = gameContent().instantiate("game_scene");
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(gameContent().symbol("fademovie"), nullptr);
  EXPECT_EQ(scene->totalFrames(), 56);
  for (const char* label : {"configscherm", "infoscherm"}) EXPECT_TRUE(scene->hasLabel(label)) << label;
  for (const FrameNames& f : shellContentNames()) {
    goTo(*scene, f.frame);
    for (const std::string& name : f.names)
      EXPECT_NE(findPath(*scene, name), nullptr) << f.frame << ": " << name;
  }
  for (int n = 1; n <= 50; ++n) {
    std::string label = "l" + std::to_string(n);
    ASSERT_TRUE(scene->hasLabel(label)) << label;
    goTo(*scene, label);
    std::vector<std::string> names = levelFrameNames();
    if (const LevelEntry* entry = levelEntry(n))
      for (const ContentUse& use : {entry->content, entry->hosted})
        for (const Names& run : use.names)
          for (const std::string& name : expand(run)) names.push_back(name);
    for (const std::string& name : names) EXPECT_NE(findPath(*scene, name), nullptr) << label << ": " << name;
  }
}

// The labels and frame numbers each level's code asks of the clips on its frame.
TEST(ContentCheck, EveryFrameALevelAsksForIsInItsClip) {
  auto scene = gameContent().instantiate("game_scene");
  for (int n = 1; n <= 50; ++n) {
    const LevelEntry* entry = levelEntry(n);
    if (!entry) continue;
    std::string label = "l" + std::to_string(n);
    goTo(*scene, label);
    for (const ContentUse& content : {entry->content, entry->hosted})
      for (const FrameUse& use : content.frames)
        for (const std::string& name : expand(use.clip)) {
          DisplayObject* found = findPath(*scene, name);
          Clip* clip = found ? found->asClip() : nullptr;
          ASSERT_NE(clip, nullptr) << label << ": no clip " << name;
          if (use.label)
            EXPECT_TRUE(clip->hasLabel(use.label)) << label << ": " << name << " has no label " << use.label;
          else
            EXPECT_LE(use.frame, clip->totalFrames())
                << label << ": " << name << " has no frame " << use.frame;
        }
  }
}

// Names as data stand for the objects they say.
TEST(ContentCheck, NamesExpandToTheirRuns) {
  EXPECT_EQ(expand({"lv1"}), std::vector<std::string>{"lv1"});
  EXPECT_EQ(expand({"bar", 9, 11}), (std::vector<std::string>{"bar9", "bar10", "bar11"}));
  EXPECT_EQ(expand({"bal", 1, 2, 2}), (std::vector<std::string>{"bal11", "bal12", "bal21", "bal22"}));
  EXPECT_EQ(expand({"vis", 3, 4, 0, "/bek"}), (std::vector<std::string>{"vis3/bek", "vis4/bek"}));
}

int framesOf(Clip& scene, const std::string& name) {
  Clip* c = scene.findAs<Clip>(name);
  return c ? c->totalFrames() : 0;
}

TEST(ContentCheck, AnimatedObjectsHaveTheFramesTheCodePlays) {
  auto scene = gameContent().instantiate("game_scene");
  scene->gotoAndStop(4);
  EXPECT_GE(framesOf(*scene, "movier"), 2);
  for (int i = 1; i <= 16; ++i) EXPECT_GE(framesOf(*scene, "b" + std::to_string(i)), 2) << i;
  scene->gotoAndStop("configscherm");
  for (const char* name : {"buttonmusic", "buttonflash", "buttonerase"})
    EXPECT_GE(framesOf(*scene, name), 2) << name;
  scene->gotoAndStop("l1");
  EXPECT_GE(framesOf(*scene, "buttonhint"), 2);
  EXPECT_GE(framesOf(*scene, "button1"), 2);
  for (int i = 1; i <= 5; ++i) EXPECT_GE(framesOf(*scene, "bar" + std::to_string(i)), 3) << i;
}

// Everything a player must see or touch lies on the screen, at 4:3 and at 22:9.
class ScreenShapes : public testing::GameTest, public ::testing::WithParamInterface<int> {
 protected:
  void expectOnScreen(const std::vector<std::string>& names, const std::string& where) {
    Rect screen = Rect::of(-1, -1, session->stage().width() + 2, session->stage().height() + 2);
    for (const std::string& name : names) {
      DisplayObject* o = session->lookup(name);
      ASSERT_NE(o, nullptr) << where << ": " << name;
      if (!o->shownOnScreen()) continue;
      Rect b = o->globalBounds();
      EXPECT_TRUE(screen.contains({b.x, b.y}) && screen.contains({b.right(), b.bottom()}))
          << where << ": " << name << " at " << b.x << "," << b.y << " " << b.w << "x" << b.h << " on "
          << screen.w << "x" << screen.h;
    }
  }
};

TEST_P(ScreenShapes, ControlsStayOnScreen) {
  start(Start().sized(1080, GetParam()).with("sohigh", 5));
  play("frames 80\ntap skipbutton\nframes 1");
  expectOnScreen({"movier", "playbutton", "buttoninfo", "buttonconfig", "kont", "contlinks", "contrechts"},
                 "menu");
  play("tap theinfobutton");
  expectOnScreen(
      {"quit", "kop", "koptekst", "buttontwitter", "buttonfacebook", "buttoninstagram", "buttonmail",
       "buttonspotify", "buttonbandcamp", "buttongoogleplay", "buttongoogleplayvesko"},
      "info");
  play("back\nframes 1\ntap theconfigbutton");
  expectOnScreen({"quit", "kop", "buttonmusic", "buttonflash", "buttonerase", "sprivacy"}, "settings");
  play(
      "back\nframes 1\ntap contlinks\ntap contlinks\ntap contlinks\ntap contlinks\ntap theplaybutton\nframes "
      "161\ntap buttonhintecht");
  expectOnScreen({"quit", "buttonhint", "hintveld", "button1", "bar1", "bar5"}, "level");
}

INSTANTIATE_TEST_SUITE_P(Heights, ScreenShapes, ::testing::Values(1440, 2160, 2640));

}  // namespace
}  // namespace drav
