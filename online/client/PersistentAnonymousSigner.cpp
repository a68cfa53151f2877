/*
 * Loads, stores and deletes the anonymous id in the manager's prefs. Each access builds its key
 * through PrefsKey, so after a suffix change the id stored under the former key stays there,
 * unread.
 */
#include "online/client/PersistentAnonymousSigner.h"

#include "online/client/AnonymousSignSettings.h"
#include "online/client/BaaSManager.h"

namespace online {

std::string PersistentAnonymousSigner::PrefsKey() {
    return PREFS_KEY_ANONYMOUS_ID + AnonymousSignSettings::SignPrefsKeySuffix();
}

std::string PersistentAnonymousSigner::SavedId() const {
    // With nothing stored, the default makes the id empty.
    return BaaSManager::Instance()->Prefs().GetString(PrefsKey(), "");
}

void PersistentAnonymousSigner::set_SavedId(const std::string& id) {
    IPrefs& prefs = BaaSManager::Instance()->Prefs();
    if (id.empty()) {
        prefs.DeleteKey(PrefsKey());
    } else {
        prefs.SetString(PrefsKey(), id);
    }
}

} // namespace online
