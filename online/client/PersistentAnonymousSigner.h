#pragma once
// PersistentAnonymousSigner: the anonymous signer of PersistentAnonymous whose saved id lives in
// the prefs under "mw_baas_anonymous_id" followed by the settings' prefs-key suffix (stored
// encrypted), so the identity lasts across runs until SignOut. Owned by the sign controller.

#include "online/client/AnonymousSigner.h"

namespace online {

class PersistentAnonymousSigner : public AnonymousSigner {
public:
    static constexpr const char* PREFS_KEY_ANONYMOUS_ID = "mw_baas_anonymous_id";

    SignMode Mode() const override { return SignMode::PersistentAnonymous; }
    // Read from the current suffix at every access.
    std::string SavedId() const override;
    // An empty id deletes the key.
    void set_SavedId(const std::string& id) override;
    std::string TypeName() const override { return "PersistentAnonymousSigner"; }

    static std::string PrefsKey();
};

} // namespace online
