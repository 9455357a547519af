// The instance names and frame labels the shell's code looks up, frame by frame, so that a
// test can hold the content to them.

#include "app/content_names.h"

namespace drav {

const std::vector<FrameNames>& shellContentNames() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Frame "1" has an empty list, which asks for no instances. Both toggles contain a "musicoff",
  // so the path says which one is meant.
  static const std::vector<FrameNames> names = {
      {"1", {}},
      {"2", {"hide1", "hide2", "hide3", "hide4", "hide5", "hide6", "hide8", "hide9", "skip", "skipbutton"}},
      {"3", {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "skip", "skipbutton"}},
      {"4",
       {"movier",
        "b1",
        "b2",
        "b3",
        "b4",
        "b5",
        "b6",
        "b7",
        "b8",
        "b9",
        "b10",
        "b11",
        "b12",
        "b13",
        "b14",
        "b15",
        "b16",
        "letter2",
        "letter3",
        "letter4",
        "playbutton",
        "buttoninfo",
        "buttonconfig",
        "theplaybutton",
        "theinfobutton",
        "theconfigbutton",
        "kont",
        "lvlnbr",
        "contlinks",
        "contrechts",
        "skip",
        "skipbutton"}},
      {"infoscherm",
       {"kop", "koptekst", "quit", "quitbutton", "buttontwitter", "buttonfacebook", "buttoninstagram",
        "buttonmail", "buttonspotify", "buttonbandcamp", "buttongoogleplay", "buttonappstore", "buttonamazon",
        "buttongoogleplayvesko", "buttonappstorevesko", "buttonamazonvesko"}},
      {"configscherm",
       {"kop", "quit", "quitbutton", "buttonmusic", "buttonmusic/musicoff", "buttonflash",
        "buttonflash/musicoff", "buttonerase", "sprivacy"}},
  };
  return names;
}

const std::vector<std::string>& levelFrameNames() {
  static const std::vector<std::string> names = {"quit",           "quitbutton", "buttonhint",
                                                 "buttonhintecht", "hintveld",   "hinttxt",
                                                 "quitscherm",     "buttonyes",  "buttonno"};
  return names;
}

}  // namespace drav
