#pragma once
// MirraGcGpgsService: the game's entry to the platform's games service, as far as the age gate
// needs it: the age chosen at the age gate is kept in the game record (integer key
// "GameAgeGateAgeKey"), and the games service is allowed only from age 13. One process-wide
// component on its own persistent object "MirraGcGpgsService", made by Instance; main thread only.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class MirraGcGpgsService : public engine::MonoBehaviour {
    HF_COMPONENT(MirraGcGpgsService, "game::MirraGcGpgsService")
public:
    static constexpr const char* ageGateAgeKey = "GameAgeGateAgeKey";

    MirraGcGpgsService() = default;
    MirraGcGpgsService(const MirraGcGpgsService& other) : engine::MonoBehaviour(other) {}

    // The service; made on first use. Null without an engine.
    static MirraGcGpgsService* Instance();

    // Stores the age in the record (which saves). The flag is not read.
    void SetAgeGateAge(int age, bool needAddFlurry);
    // An age was chosen (the key exists).
    bool AgeGateAgeSelected() const;
    // An age above 12 was chosen.
    bool IsGcGpgsAllowed() const;
};

} // namespace game
