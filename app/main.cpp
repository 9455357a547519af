#include "app/main.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <variant>

#include "app/sounds.h"

namespace drav {

Main::Main(Host& host) : host_(host) {
  omgeving = DRAV_STORE_ENVIRONMENT;
  backstatus = 1;
}

std::unique_ptr<Application> createApplication(Host& host) { return std::make_unique<Main>(host); }

void Main::addedToStage(Stage& stage) {
  stage_ = &stage;
  init();
}

void Main::init() {
  // Portrait whatever the device's orientation: the width is the smaller side.
  stageHeight = std::max(stage_->width(), stage_->height());
  stageWidth = std::min(stage_->width(), stage_->height());
  if (host_.display.available) {
    topcutout = std::max(0, host_.display.topCutout);
    if (topcutout > 100) boordfactory = 2;
  }
  isdeactivated = false;
  lvl = 1;
  hoogste = 1;
  adteller = 0;
  adtellerThreshold = 160;
  adtellerAfterHint = 150;
  readSettings();
  createSounds();
  initTheScene();
}

void Main::readSettings() {
  // Only values the game itself writes are taken; anything else falls back to the default.
  auto high = host_.storeGet("sohigh");
  if (high && *high > 1 && *high <= hoogstelvl) hoogste = *high;
  auto music = host_.storeGet("musicon");
  musicon = !(music && *music == 0);
  auto flash = host_.storeGet("flasher");
  flasher = !(flash && *flash == 0);
}

void Main::createSounds() {
  // Synthesising takes a few milliseconds; runs that start the game many times share it. The
  // platform renders the clips now or, where sound must wait for the player anyway, later.
  static std::map<std::string, std::vector<std::shared_ptr<PendingClip>>> sounds;
  const std::string dir = host_.library ? host_.library->directory() : std::string();
  try {
    auto it = sounds.find(dir);
    if (it == sounds.end()) {
      // The library's folder, or the pack a web build carries.
      std::string text;
      if (!host_.library || !host_.library->readFile("sounds.json", text))
        throw std::runtime_error(dir + "/sounds.json: cannot be read");
      it = sounds.emplace(dir, pendingSounds(text)).first;
    }
    for (const auto& clip : it->second) host_.addSound(clip);
  } catch (const std::runtime_error& e) {
    throw ContentError(e.what());
  }
}

void Main::initTheScene() {
  auto scene = host_.library ? host_.library->instantiate("game_scene") : nullptr;
  if (!scene) throw ContentError("content: game_scene: the scene symbol is missing");
  scalefactor = stageWidth / 600.0;
  scene->setScaleX(scalefactor);
  scene->setScaleY(scalefactor);
  scene->setX(stageWidth / 2.0);
  scene->setY(stageHeight / 2.0);
  sceneScherm = static_cast<Clip*>(addChild(std::move(scene)));
  sceneScherm->setFrameReporter([this](const Clip& c) { traceSceneFrame(c); });
  sceneschermhoogte = static_cast<int>(stageHeight / scalefactor / 2);
  initPauzeke();
  auto level = host_.launchOptions.find("level");
  if (level != host_.launchOptions.end()) startAtLevel(numberAfter(level->second, ""));
}

// As if the player had watched the splash, skipped the intro and chosen level N.
void Main::startAtLevel(int n) {
  if (n < 1 || n > hoogstelvl) return;
  removeDriver("PauzekeChecker");
  introskipped = true;
  titleReentry();
  buildMenu();
  leaveMenu(5, false);
  lvl = n;
  eerstegesplevel = lvl;
  initPreMainGame();
}

void Main::traceSceneFrame(const Clip& scene) {
  std::string label = scene.currentLabel();
  host_.trace("scene " + (label.empty() ? std::to_string(scene.currentFrame()) : label));
}

// ---- Activation and the back key ----

void Main::handleDeactivate() {
  isdeactivated = true;
  if (musicon) {
    stopMainSong();
    stopIntroSong();
  }
}

void Main::handleActivate() {
  isdeactivated = false;
  if (!musicon) return;
  stopMainSong();
  stopIntroSong();
  // Level 50's closing phase is still state 5, but its song has ended for good.
  if (backstatus == 5 && !mainSongHeld) startMainSong();
}

bool Main::onKeyDown() {
  switch (backstatus) {
    case 2:
      closeInfoScreen(false);
      return true;
    case 3:
      closeSettingsScreen(false);
      return true;
    case 4:
      quitnobuttonClickEvent();
      return true;
    case 5:
      // Between levels the quit control is hidden and the key does nothing.
      if (obj("quitbutton").visible()) quitbuttonClickEvent();
      return true;
    default:
      return false;  // the title and the finale: the app exits
  }
}

// ---- Sounds ----

void Main::playSound(const std::string& name) {
  if (musicon) host_.playEffect(name);
}

void Main::startMainSong() {
  if (!musicon) return;
  if (myChannel >= 0 && host_.channelPlaying(myChannel)) return;
  myChannel = host_.playSong("theMainSong", 9999);
}

void Main::stopMainSong() {
  if (!musicon || myChannel < 0) return;
  host_.stopSong("theMainSong", myChannel);
  myChannel = -1;
}

void Main::stopIntroSong() {
  if (myChannelIntro < 0) return;
  host_.stopSong("theIntroSong", myChannelIntro);
  myChannelIntro = -1;
}

void Main::writeSetting(const std::string& key, int value) { host_.storeSet(key, value); }

// ---- The flash overlay ----

void Main::layOverlay() {
  if (!flasher) return;
  releaseFinishedOverlays();
  auto overlay = host_.library->instantiate("fademovie");
  if (!overlay) return;
  overlay->setScaleX(stageWidth / 600.0);
  overlay->setScaleY(stageWidth / 600.0);
  overlay->setX(stageWidth / 2.0);
  overlay->setY(stageHeight / 2.0);
  overlay->gotoAndPlay(1);
  overlay->setTouchable(false);  // the flash is only light: touches go through to the scene
  fadeScherm = addChild(std::move(overlay));
}

void Main::liftOverlay() {
  // The overlay may already be gone; that is no failure worth noticing.
  if (DisplayObject* overlay = fadeScherm.get()) removeChild(overlay);
}

// An overlay whose animation has ended shows nothing, so releasing it changes nothing on screen.
void Main::releaseFinishedOverlays() {
  for (size_t i = numChildren(); i-- > 0;) {
    Clip* c = childAt(i)->asClip();
    if (c && c != sceneScherm && !c->isPlaying()) removeChild(c);
  }
}

// ---- Helpers ----

DisplayObject& Main::obj(const std::string& name) {
  DisplayObject* found = sceneScherm ? sceneScherm->find(name) : nullptr;
  return found ? *found : standIn();
}

Clip& Main::clip(const std::string& name) {
  DisplayObject* found = sceneScherm ? sceneScherm->find(name) : nullptr;
  if (found && found->asClip()) return *found->asClip();
  return standIn();
}

Clip& Main::standIn() {
  if (!standIn_) standIn_ = std::make_unique<Clip>();
  return *standIn_;
}

DisplayObject& Main::objIn(const std::string& parent, const std::string& name) {
  DisplayObject* found = clip(parent).find(name);
  return found ? *found : standIn();
}

Text& Main::text(const std::string& name) {
  DisplayObject* found = sceneScherm ? sceneScherm->find(name) : nullptr;
  if (found && found->asText()) return *found->asText();
  if (!standInText_) standInText_ = std::make_unique<Text>(TextDef{});
  return *standInText_;
}

void Main::unlisten(const std::string& name, Ev ev, const std::string& handler) {
  obj(name).removeEventListener(ev, handler);
}

void Main::addDriver(const std::string& name, void (Main::*step)()) {
  stage_->addDriver(name, [this, step] { (this->*step)(); });
}

void Main::removeDriver(const std::string& name) { stage_->removeDriver(name); }

int Main::numberAfter(const std::string& name, const std::string& prefix) {
  if (name.rfind(prefix, 0) != 0) return 0;
  std::string digits = name.substr(prefix.size());
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return std::stoi(digits);
}

// snprintf rather than a stream, which would pull the whole of iostreams into the web build.
std::string formatReal(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", std::round(v * 100) / 100);
  std::string s = text;
  if (s.find('.') != std::string::npos) s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

namespace {

using FieldMember = std::variant<int Main::*, bool Main::*, double Main::*>;

struct ScalarField {
  const char* name;
  FieldMember member;
};

// The scalar fields a script can read and print by name; a new field is one line here. A plain
// table rather than a map of strings, which cost the web build twice its size in code.
const ScalarField kScalarFields[] = {
    {"lvl", &Main::lvl},
    {"hoogste", &Main::hoogste},
    {"backstatus", &Main::backstatus},
    {"musicon", &Main::musicon},
    {"flasher", &Main::flasher},
    {"isdeactivated", &Main::isdeactivated},
    {"sceneschermhoogte", &Main::sceneschermhoogte},
    {"boordfactory", &Main::boordfactory},
    {"pauzetel", &Main::pauzetel},
    {"holdcounter", &Main::holdcounter},
    {"contlvl", &Main::contlvl},
    {"introskipped", &Main::introskipped},
    {"levelsuccess", &Main::levelsuccess},
    {"eerstegesplevel", &Main::eerstegesplevel},
    {"adteller", &Main::adteller},
    {"hintlvlasked", &Main::hintlvlasked},
    {"hintindex", &Main::hintindex},
    {"blokhoogte", &Main::blokhoogte},
    {"barhoogte", &Main::barhoogte},
    {"blokhoogteb", &Main::blokhoogteb},
};

// Flags as 1/0, reals rounded to two decimals.
std::string formatMember(const Main& m, const FieldMember& member) {
  if (auto flag = std::get_if<bool Main::*>(&member)) return m.**flag ? "1" : "0";
  if (auto real = std::get_if<double Main::*>(&member)) return formatReal(m.**real);
  return std::to_string(m.*std::get<int Main::*>(member));
}

}  // namespace

std::optional<std::string> Main::inspect(const std::string& name) const {
  if (!sceneScherm) return std::nullopt;
  // The level's own fields first: they are what a script means while it plays the level.
  if (auto field = visitedLevelField(name)) return field;
  for (const ScalarField& field : kScalarFields)
    if (name == field.name) return formatMember(*this, field.member);
  // Not fields, but what the scene and the stage show of the game's state.
  if (name == "overlays") return std::to_string(numChildren() - 1);  // flash overlays above the scene
  if (name == "frame") {
    std::string label = sceneScherm->currentLabel();
    return label.empty() ? std::to_string(sceneScherm->currentFrame()) : label;
  }
  if (name == "drivers") {
    std::string all;
    for (const auto& d : stage_->driverNames()) all += (all.empty() ? "" : ",") + d;
    return all;
  }
  return std::nullopt;
}

}  // namespace drav
