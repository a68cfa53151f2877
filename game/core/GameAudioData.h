#pragma once
// GameAudioData: the game's audio table, one clip name for every audio id that plays a sound. The
// studio audio facade asks it for clip names; the start-up binds one instance (made with
// MirraAudioBaseData::Create) in the game context.

#include "studio/core/audio/IMirraAudioData.h"

namespace game {

class GameAudioData : public studio::MirraAudioBaseData {
public:
    void InitAudioDatas() override;
};

} // namespace game
