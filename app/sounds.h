#pragma once
// The game's sound effects and songs are not shipped as recordings: they are played from
// the note data in content/sounds.json by a small synthesiser, which keeps the download
// small and lets the music be edited as text.

#include <string>
#include <vector>

#include "services.h"

namespace drav {

// Renders every sound described by the text of a sounds.json file, in file order.
// Throws std::runtime_error naming the file, the sound and the problem when the text is wrong.
std::vector<SoundClip> synthesizeSounds(const std::string& jsonText);

// Reads contentDir + "/sounds.json" and renders it.
std::vector<SoundClip> loadSounds(const std::string& contentDir);

}  // namespace drav
