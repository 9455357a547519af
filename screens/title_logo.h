#pragma once
// The title logo's pieces and letters, and the counter of the title intro at which each starts
// its animation (`b1` starts first, with the logo itself). The finale assembles the same logo
// with the same spacing.

namespace drav {

struct LogoStart {
  int counter;
  const char* names[2];
};

inline constexpr int kLogoFirstCounter = 500;  // the counter at which the logo appears and `b1` starts

inline constexpr LogoStart kLogoStarts[] = {
    {512, {"b14"}},
    {519, {"b7"}},
    {525, {"b12"}},
    {533, {"b3"}},
    {552, {"b9"}},
    {559, {"b13"}},
    {562, {"b8"}},
    {568, {"b4", "letter2"}},
    {590, {"b16"}},
    {592, {"b10"}},
    {595, {"letter3", "b11"}},
    {612, {"b2"}},
    {618, {"letter4", "b6"}},
    {624, {"b5"}},
    {628, {"b15"}},
};

// Runs start(name) for each piece or letter that starts its animation at the counter.
template <class Start>
void forLogoStartsAt(int counter, Start start) {
  for (const LogoStart& s : kLogoStarts)
    if (counter == s.counter)
      for (const char* name : s.names)
        if (name) start(name);
}

}  // namespace drav
