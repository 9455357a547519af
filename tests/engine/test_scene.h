/*
 * Supplies engine tests with content that needs no files: a JSON text is loaded and linked into a
 * Library, and SceneApp builds its scene from that library once the stage takes it in. Tests then
 * reach the objects through the scene pointer.
 */
#pragma once
// A small scene of the tests' own, and an application that shows it, for engine tests.

#include <memory>
#include <string>

#include "library.h"
#include "stage.h"

namespace drav::testing {

// Tests rely on these numbers, so change both together. The dot's keys at 0 and 20 put it at 10 on
// frame 2, the box measures 100 by 50, and the button's clear area reaches 20 units beyond its
// picture on every side.
inline const char* kTestScene = R"json({
  // comments are allowed in content
  "palette": {"white": "#ffffff", "dark": "#202030", "drav": "#ff3366"},
  "symbols": {
    "box": {"children": [{"name": "face", "shape": {"rect": [-50, -25, 100, 50], "fill": "drav"}}]},
    "blinker": {"frames": 4, "labels": {"on": 3}, "stops": [2], "loop": false,
                "children": [{"shape": {"circle": [0, 0, 10], "fill": "dark"}, "frames": [1, 2]},
                             {"shape": {"circle": [0, 0, 20], "fill": "dark"}, "frames": [3, 4]}]},
    "spinner": {"frames": 3, "loop": true, "autoplay": true,
                "children": [{"name": "dot", "shape": {"circle": [0, 0, 5], "fill": "dark"},
                              "keys": [{"f": 1, "x": 0}, {"f": 3, "x": 20}]}]},
    "button": {"children": [
      {"name": "pic", "shape": {"rect": [-40, -40, 80, 80], "r": 10, "fill": "dark"}},
      {"name": "hit", "shape": {"rect": [-60, -60, 120, 120], "fill": "clear"}}]},
    "scene": {"frames": 4, "labels": {"menu": 1, "l1": 2, "l2": 3, "other": 4},
      "children": [
        {"name": "bg", "shape": {"rect": [-300, -600, 600, 1200], "fill": "white"}},
        {"name": "shared", "symbol": "button", "frames": ["l1", "l2"], "x": -200, "y": -500, "depth": 10},
        {"name": "a", "symbol": "box", "frames": "l1", "x": 0, "y": 0},
        {"name": "b", "symbol": "box", "frames": "l2", "x": 0, "y": 0},
        {"name": "blink", "symbol": "blinker", "frames": "menu", "x": 100, "y": 100},
        {"name": "spin", "symbol": "spinner", "frames": "menu"},
        {"name": "label", "text": {"value": "HELLO", "size": 30, "color": "dark", "box": [-100, -20, 200, 40]},
         "frames": "menu", "y": 300}
      ]}
  }
})json";

// Linking comes after loading and before the library is handed out, so callers can instantiate
// symbols at once.
inline std::unique_ptr<Library> testLibrary() {
  auto lib = std::make_unique<Library>();
  lib->loadText(kTestScene, "test.json");
  lib->link();
  return lib;
}

// Holds the test scene as its only child, scaled and centred as the game's scene is.
class SceneApp : public Application {
 public:
  explicit SceneApp(const Library& lib) : lib_(lib) {}
  void addedToStage(Stage& stage) override {
    auto clip = lib_.instantiate("scene");
    clip->setScaleX(stage.sceneScale());
    clip->setScaleY(stage.sceneScale());
    // Puts the scene's origin mid-stage: at 600 by 1200 and scale 1, pixel (450, 900) is scene
    // point (150, 300).
    clip->setX(stage.width() / 2.0);
    clip->setY(stage.height() / 2.0);
    scene = static_cast<Clip*>(addChild(std::move(clip)));
  }
  // Null until addedToStage runs. It does not own the clip, which was moved into the child list.
  Clip* scene = nullptr;

 private:
  // Held by reference, so the library must outlive the application.
  const Library& lib_;
};

}  // namespace drav::testing
