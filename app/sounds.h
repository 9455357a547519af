#pragma once
// The game's sound effects and songs are not shipped as recordings: they are played from
// the note data in content/sounds.json by a small synthesiser, which keeps the download
// small and lets the music be edited as text.

#include <memory>
#include <string>
#include <vector>

#include "services.h"

namespace drav {

// Renders every sound described by the text of a sounds.json file, in file order.
// Throws std::runtime_error naming the file, the sound and the problem when the text is wrong.
std::vector<SoundClip> synthesizeSounds(const std::string& jsonText);

// Reads contentDir + "/sounds.json" and renders it.
std::vector<SoundClip> loadSounds(const std::string& contentDir);

// Checks the text of a sounds.json file as synthesizeSounds does, leaving the rendering to
// whoever plays the clips; a few faults (a mix that peaks above 1) show only then.
std::vector<std::shared_ptr<PendingClip>> pendingSounds(const std::string& jsonText);

}  // namespace drav
