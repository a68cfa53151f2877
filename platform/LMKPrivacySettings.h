#pragma once
// LMKPrivacySettings: the game's entry to the publisher SDK's privacy settings for what the age
// gate needs: passing on the player's age. Stateless; main thread only.

namespace platform {

class LMKPrivacySettings {
public:
    // Gives the age in years to the SDK's privacy settings.
    static void SetAge(int age);
};

} // namespace platform
