// The info screen with its outbound links, and the settings screen with the music and flash
// toggles, erase progress and the privacy link. Both close back to the title menu.

#include <string>

#include "app/links.h"
#include "app/main.h"

namespace drav {

namespace {

struct LinkButton {
  const char* object;
  const char* handler;
  const char* address;
};

// Opening and closing the info screen both walk this table, so a press is taken off with the same
// object and handler name it was put on with. A new row is wired and released without further
// code.
constexpr LinkButton kInfoLinks[] = {
    {"buttontwitter", "infotwitterClick", links::kPosts},
    {"buttonfacebook", "infofacebookClick", links::kPage},
    {"buttoninstagram", "infoinstagramClick", links::kPhotos},
    {"buttonmail", "infomailClick", links::kNewsletter},
    {"buttonspotify", "spotifyClickEvent", links::kStreamMusic},
    {"buttonbandcamp", "bandcampClickEvent", links::kBuyMusic},
};

// The store pair of each environment: the catalogue button, then the sibling game's.
const char* const kStoreButtons[3][2] = {{"buttongoogleplay", "buttongoogleplayvesko"},
                                         {"buttonappstore", "buttonappstorevesko"},
                                         {"buttonamazon", "buttonamazonvesko"}};

// Maps 1, 2 and 3 to 0, 1 and 2. Any other value, such as 0 or 4, also gives 0, so the result is
// always a valid row of kStoreButtons.
int envIndex(int omgeving) { return (omgeving >= 1 && omgeving <= 3) ? omgeving - 1 : 0; }

}  // namespace

// The menu's listeners and its hold driver come off before the scene moves to another frame;
// setUpInfoScreen then works on the objects of the new frame.
void Main::theinfobuttonClickEvent() {
  leaveMenu(2, true);
  sceneScherm->gotoAndStop("infoscherm");
  setUpInfoScreen();
}

// Shared by the info and settings screens, after their frame is shown. quit is placed before
// quitbutton, which takes its position from it: with a quit height of 20 and a quitbutton width of
// 60, quit stands at x -260 and quitbutton at -290.
void Main::placeHeaderAndClose() {
  DisplayObject& kop = obj("kop");
  kop.setY(sceneschermhoogte);
  DisplayObject& quit = obj("quit");
  quit.setY(-sceneschermhoogte + 2 * boordfactory * quit.height());
  quit.setX(-300 + 2 * quit.height());
  DisplayObject& quitbutton = obj("quitbutton");
  quitbutton.setY(quit.y());
  quitbutton.setX(quit.x() - quitbutton.width() / 2);
}

void Main::setUpInfoScreen() {
  placeHeaderAndClose();
  DisplayObject& koptekst = obj("koptekst");
  koptekst.setY(obj("kop").y() - 0.75 * koptekst.height());
  for (const LinkButton& b : kInfoLinks) {
    // The press comes after this function has returned, so the handler captures its own copy of
    // the address instead of a reference to this local.
    std::string address = b.address;
    listen(b.object, Ev::Press, b.handler, [this, address] { openLink(address, true); });
  }
  listen("quitbutton", Ev::Press, "quitinfobuttonClickEvent", [this] { quitinfobuttonClickEvent(); });
  int env = envIndex(omgeving);
  // All six store buttons are set, so exactly one pair shows whatever was visible before; only
  // that pair gets listeners below.
  for (int e = 0; e < 3; ++e)
    for (const char* name : kStoreButtons[e]) obj(name).setVisible(e == env);
  std::string catalogue = links::kCatalogue[env];
  std::string sibling = links::kSiblingGame[env];
  listen(kStoreButtons[env][0], Ev::Press, "appsClick", [this, catalogue] { openLink(catalogue, true); });
  listen(kStoreButtons[env][1], Ev::Press, "appsClickZadiv", [this, sibling] { openLink(sibling, true); });
  layOverlay();
}

void Main::quitinfobuttonClickEvent() { closeInfoScreen(true); }

// Takes off what setUpInfoScreen put on, under the same names. The environment is worked out again
// from omgeving, so that must not change while the screen is open. With tick false the screen
// closes without the click sound.
void Main::closeInfoScreen(bool tick) {
  backstatus = 1;
  if (tick) playSound("sndTikstil");
  if (flasher) liftOverlay();
  for (const LinkButton& b : kInfoLinks) unlisten(b.object, Ev::Press, b.handler);
  unlisten("quitbutton", Ev::Press, "quitinfobuttonClickEvent");
  int env = envIndex(omgeving);
  unlisten(kStoreButtons[env][0], Ev::Press, "appsClick");
  unlisten(kStoreButtons[env][1], Ev::Press, "appsClickZadiv");
  titleReentry();
}

void Main::openLink(const std::string& address, bool tick) {
  if (tick) playSound("sndTikstil");
  host_.openUrl(address);
}

void Main::theconfigbuttonClickEvent() {
  leaveMenu(3, true);
  sceneScherm->gotoAndStop("configscherm");
  // The musicoff child marks a setting that is off, in the flash button as well as the music
  // button, hence the negation.
  objIn("buttonmusic", "musicoff").setVisible(!musicon);
  objIn("buttonflash", "musicoff").setVisible(!flasher);
  placeHeaderAndClose();
  listen("buttonmusic", Ev::Press, "buttonmusicClick", [this] { buttonmusicClick(); });
  listen("buttonflash", Ev::Press, "buttonflashClick", [this] { buttonflashClick(); });
  listen("buttonerase", Ev::Press, "buttoneraseClick", [this] { buttoneraseClick(); });
  listen("sprivacy", Ev::Press, "onPrivacyClickEvent", [this] { openLink(links::kPrivacy, false); });
  listen("quitbutton", Ev::Press, "quitconfigbuttonClickEvent", [this] { quitconfigbuttonClickEvent(); });
  layOverlay();
}

void Main::quitconfigbuttonClickEvent() { closeSettingsScreen(true); }

void Main::closeSettingsScreen(bool tick) {
  backstatus = 1;
  if (tick) playSound("sndTikstil");
  unlisten("buttonmusic", Ev::Press, "buttonmusicClick");
  unlisten("buttonflash", Ev::Press, "buttonflashClick");
  unlisten("buttonerase", Ev::Press, "buttoneraseClick");
  unlisten("sprivacy", Ev::Press, "onPrivacyClickEvent");
  unlisten("quitbutton", Ev::Press, "quitconfigbuttonClickEvent");
  titleReentry();
}

// The setting is a reference to the caller's member, so one body serves both toggles. A setting
// that was true becomes false, its musicoff mark appears and 0 is stored under the key.
void Main::toggleSetting(bool& setting, const std::string& button, const std::string& key) {
  playSound("sndTikstil");  // before the change: switching music off ticks, switching it on is silent
  setting = !setting;
  objIn(button, "musicoff").setVisible(!setting);
  writeSetting(key, setting ? 1 : 0);
  clip(button).gotoAndPlay(2);
}

void Main::buttonmusicClick() { toggleSetting(musicon, "buttonmusic", "musicon"); }

void Main::buttonflashClick() { toggleSetting(flasher, "buttonflash", "flasher"); }

// Resets the stored value and the members together, so the menu built on closing already finds
// hoogste at 1 and hides the level selector. leaveMenu has removed the arrow listeners by then,
// while hoogste still had its old value.
void Main::buttoneraseClick() {
  playSound("sndTikstil");
  clip("buttonerase").gotoAndPlay(2);
  writeSetting("sohigh", 1);
  lvl = 1;
  hoogste = 1;
}

}  // namespace drav
