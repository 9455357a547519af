#include <gtest/gtest.h>

#include <stdexcept>

#include "test_scene.h"

namespace drav {
namespace {

using testing::SceneApp;

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib = testing::testLibrary();
    auto app = std::make_unique<SceneApp>(*lib);
    sceneApp = app.get();
    stage = std::make_unique<Stage>(600, 1200, host);
    stage->start(std::move(app));
  }
  Clip& scene() { return *sceneApp->scene; }
  Clip* clip(const std::string& name) { return scene().findAs<Clip>(name); }
  void tap(Point scenePoint) {
    stage->pointerDown(stage->sceneToScreen(scenePoint));
    stage->pointerUp(stage->sceneToScreen(scenePoint));
  }

  std::unique_ptr<Library> lib;
  Host host{Host::Backends{}};
  std::unique_ptr<Stage> stage;
  SceneApp* sceneApp = nullptr;
};

TEST_F(DisplayTest, FramesByNumberAndLabelBuildTheirChildren) {
  EXPECT_EQ(scene().currentLabel(), "menu");
  EXPECT_NE(clip("blink"), nullptr);
  scene().gotoAndStop("l2");
  EXPECT_EQ(scene().currentFrame(), 3);
  EXPECT_EQ(clip("blink"), nullptr);
  EXPECT_NE(clip("b"), nullptr);
  EXPECT_EQ(clip("a"), nullptr);
  scene().gotoAndStop("no such label");  // an unknown label leaves the frame as it is
  EXPECT_EQ(scene().currentFrame(), 3);
}

// The tests run strict: a label the clip lacks is a fault in the code or the content, not a no-op.
TEST_F(DisplayTest, StrictFramesStopAtALabelTheClipLacks) {
  setStrictFrames(true);
  EXPECT_THROW(scene().gotoAndPlay("no such label"), std::logic_error);
  EXPECT_THROW(scene().gotoAndStop("no such label"), std::logic_error);
  EXPECT_NO_THROW(scene().gotoAndStop("l1"));
  setStrictFrames(false);
  EXPECT_NO_THROW(scene().gotoAndStop("no such label"));
  EXPECT_EQ(scene().currentFrame(), 2);
}

TEST_F(DisplayTest, SpanningChildKeepsIdentityPropertiesAndListeners) {
  scene().gotoAndStop("l1");
  Clip* shared = clip("shared");
  int presses = 0;
  shared->addEventListener(Ev::Press, "count", [&](const Event&) { ++presses; });
  shared->setVisible(false);
  scene().gotoAndStop("l2");
  ASSERT_EQ(clip("shared"), shared);
  EXPECT_FALSE(shared->visible());
  shared->setVisible(true);
  tap({-200, -500});
  EXPECT_EQ(presses, 1);
  // Through a frame without it and back: a fresh object with the authored properties.
  ObjRef old(shared);
  scene().gotoAndStop("other");
  scene().gotoAndStop("l1");
  releaseRetiredObjects();  // what the stage does after every event and tick
  EXPECT_FALSE(old);
  EXPECT_TRUE(clip("shared")->visible());
  EXPECT_FALSE(clip("shared")->hasAnyListener());
}

TEST_F(DisplayTest, GoingToTheShownFrameChangesNothing) {
  scene().gotoAndStop("l1");
  Clip* a = clip("a");
  a->setX(42);
  scene().gotoAndStop(2);
  EXPECT_EQ(clip("a"), a);
  EXPECT_EQ(a->x(), 42);
}

TEST_F(DisplayTest, PlayingStopsAtStopMarksAndAtTheEnd) {
  Clip* blink = clip("blink");
  EXPECT_FALSE(blink->isPlaying());  // clips start stopped unless their symbol autoplays
  blink->play();
  stage->tick();
  EXPECT_EQ(blink->currentFrame(), 2);
  EXPECT_FALSE(blink->isPlaying());  // stop mark on frame 2
  blink->gotoAndPlay("on");
  stage->tick();
  EXPECT_EQ(blink->currentFrame(), 4);
  EXPECT_FALSE(blink->isPlaying());  // the end of a clip that does not loop
  stage->tick();
  EXPECT_EQ(blink->currentFrame(), 4);
}

TEST_F(DisplayTest, LoopingClipTweensAndWrapsAround) {
  Clip* spin = clip("spin");
  ASSERT_TRUE(spin->isPlaying());
  DisplayObject* dot = spin->getChildByName("dot");
  stage->tick();  // frame 2: halfway between the keys
  EXPECT_EQ(spin->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(dot->x(), 10);
  stage->tick();
  stage->tick();
  EXPECT_EQ(spin->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(spin->getChildByName("dot")->x(), 0);
}

TEST_F(DisplayTest, WidthAndHeightReadBoundsAndScaleWhenSet) {
  scene().gotoAndStop("l1");
  Clip* a = clip("a");
  EXPECT_DOUBLE_EQ(a->width(), 100);
  EXPECT_DOUBLE_EQ(a->height(), 50);
  a->setHeight(150);
  EXPECT_DOUBLE_EQ(a->scaleY(), 3);
  EXPECT_DOUBLE_EQ(a->width(), 100);
  a->setRotation(90);
  EXPECT_NEAR(a->width(), 150, 1e-9);  // bounds are read in the parent's space
}

TEST_F(DisplayTest, HitTestingFindsTopmostAndBubbles) {
  scene().gotoAndStop("l1");
  std::vector<std::string> heard;
  auto listen = [&](DisplayObject* o, const std::string& tag) {
    o->addEventListener(Ev::Press, tag,
                        [&heard, tag](const Event& e) { heard.push_back(tag + ":" + e.target->name()); });
  };
  listen(clip("shared"), "shared");
  listen(&scene(), "scene");
  listen(clip("a"), "a");
  tap({-250, -550});  // inside the clear touch area, outside the picture
  EXPECT_EQ(heard, (std::vector<std::string>{"shared:hit", "scene:hit"}));
  heard.clear();
  clip("shared")->setVisible(false);  // an invisible object and its children take no touches
  tap({-200, -500});
  EXPECT_EQ(heard, (std::vector<std::string>{"scene:bg"}));
  heard.clear();
  tap({10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"a:face", "scene:face"}));
}

TEST_F(DisplayTest, ReleaseOutsideAndRollOut) {
  scene().gotoAndStop("l1");
  Clip* a = clip("a");
  std::vector<std::string> heard;
  for (Ev ev : {Ev::Release, Ev::ReleaseOutside, Ev::RollOut})
    a->addEventListener(ev, "log", [&heard, ev](const Event&) { heard.push_back(eventName(ev)); });
  stage->pointerDown(stage->sceneToScreen({0, 0}));
  stage->pointerMove(stage->sceneToScreen({0, 200}));
  stage->pointerUp(stage->sceneToScreen({0, 200}));
  EXPECT_EQ(heard, (std::vector<std::string>{"rollOut", "releaseOutside"}));
  heard.clear();
  tap({0, 0});
  EXPECT_EQ(heard, (std::vector<std::string>{"release"}));
}

TEST_F(DisplayTest, HandlerMayRemoveTheObjectItListensOn) {
  scene().gotoAndStop("l1");
  int sceneHeard = 0, lateHeard = 0;
  clip("a")->addEventListener(Ev::Press, "leave", [&](const Event&) {
    scene().gotoAndStop("l2");
    // A listener added while a press is delivered does not hear that same press.
    scene().addEventListener(Ev::Press, "late", [&](const Event&) { ++lateHeard; });
  });
  clip("a")->addEventListener(Ev::Press, "after", [&](const Event&) { ++sceneHeard; });
  scene().addEventListener(Ev::Press, "count", [&](const Event&) { ++sceneHeard; });
  tap({0, 0});
  EXPECT_EQ(clip("a"), nullptr);
  EXPECT_EQ(sceneHeard, 1);  // the removed object hears no more; its old ancestors still do
  EXPECT_EQ(lateHeard, 0);
  tap({0, 0});
  EXPECT_EQ(lateHeard, 1);
  scene().removeEventListener(Ev::Press, "not registered");  // harmless
}

TEST_F(DisplayTest, DriversAddedOrRemovedDuringATick) {
  std::vector<std::string> ran;
  stage->addDriver("first", [&] {
    ran.push_back("first");
    stage->removeDriver("first");
    stage->addDriver("late", [&] { ran.push_back("late"); });
    stage->removeDriver("second");
  });
  stage->addDriver("second", [&] { ran.push_back("second"); });
  stage->tick();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  stage->tick();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "late"}));
  EXPECT_EQ(stage->driverNames(), (std::vector<std::string>{"late"}));
}

TEST_F(DisplayTest, PointerReadsInSceneUnitsAndPixels) {
  stage->pointerMove({450, 900});
  EXPECT_DOUBLE_EQ(scene().mouseX(), 150);
  EXPECT_DOUBLE_EQ(scene().mouseY(), 300);
  EXPECT_DOUBLE_EQ(sceneApp->mouseX(), 450);
}

TEST_F(DisplayTest, NothingChangedMeansNothingToDraw) {
  stage->markDrawn();
  stage->tick();  // the spinner still plays
  EXPECT_TRUE(stage->needsDrawing());
  clip("spin")->stop();
  stage->markDrawn();
  stage->tick();
  EXPECT_FALSE(stage->needsDrawing());
  clip("blink")->setX(clip("blink")->x());  // writing the same value is no change
  EXPECT_FALSE(stage->needsDrawing());
}

}  // namespace
}  // namespace drav

#include "tick_clock.h"

namespace drav {
namespace {

TEST(TickClock, SixtyTicksASecondAndSkipsAheadAfterAStall) {
  TickClock clock;
  clock.restart(1000);
  EXPECT_EQ(clock.due(1000 + 1000.0 / 60 - 0.01), 0);
  EXPECT_EQ(clock.due(1000 + 1000.0 / 60 + 0.01), 1);
  clock.restart(0);
  int ticks = 0;
  for (int frame = 1; frame <= 144; ++frame)
    ticks += clock.due(frame * 1000.0 / 144 + 0.5);  // a 144 Hz display
  EXPECT_EQ(ticks, 60);                              // a second's worth, whatever the refresh rate
  EXPECT_GE(clock.msUntilNext(1000.5), 0);
  EXPECT_LE(clock.msUntilNext(1000.5), 17);
  clock.restart(2000);
  EXPECT_EQ(clock.due(12000), TickClock::kMaxTicksAtOnce);  // ten lost seconds are not replayed
  EXPECT_EQ(clock.due(12000), 0);
}

}  // namespace
}  // namespace drav
