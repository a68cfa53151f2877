#pragma once
// BEModePopup: the tester's backend-mode switch. The backend's start-up campaign hands it the two
// access keys; a key typed into the popup that equals one of them stores that mode for the next
// start. The keys act only through CheckKey and are never logged. The popup's screen comes with
// the debug tools' screens; this holds the keys and the check. Keys are kept per engine world.

#include "debug/BEDebugData/BECheatData.h"

#include <optional>
#include <string>

namespace engine {
class Transform;
}

namespace debugtools {

class BEModePopup {
public:
    enum class KeyResult { NoKeys, Wrong, Live, Staging };

    static void SetCheatData(const BECheatData& keys);
    static const std::optional<BECheatData>& CheatData();
    // Compares the typed key with the stored keys (whole text, case-sensitive; an empty key never
    // matches) and stores the matching mode for the next start.
    static KeyResult CheckKey(const std::string& typed);
    // With keys stored, puts the gesture detector (template "BECipherPlayer") under the parent;
    // else nothing. Null when nothing was made.
    static engine::Transform* CreateCipherPlayer(engine::Transform* parent);
};

} // namespace debugtools
