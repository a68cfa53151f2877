#pragma once
// SoundLayer: the two layers the sound manager plays on, each with its own mute and pause. Layer
// operations walk them in value order (Music, then Main); the names are part of the stored
// preference keys ("soundMute/Music").

#include <array>
#include <cstdint>
#include <string>

namespace fw {

enum class SoundLayer : std::int32_t { Music = 0, Main = 1 };

inline constexpr std::array<SoundLayer, 2> kSoundLayers{SoundLayer::Music, SoundLayer::Main};

inline const char* ToString(SoundLayer layer) {
    return layer == SoundLayer::Music ? "Music" : "Main";
}

} // namespace fw
