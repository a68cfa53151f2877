#pragma once
// MirraLocalizeView: an injected view that puts the localised text (or picture) of its key on its
// object's widgets when it starts, whenever it is enabled again, and on every
// MirraLanguageUpdateSingal, so a language change refreshes every live view. An empty key is taken
// from the text widget's current text and kept. Set up by the scene's authors; owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/localization/MirraLanguageSignals.h"

#include <memory>
#include <string>

namespace studio {

// What a MirraLocalizeView holds once it runs; a clone of its template starts without it.
struct MirraLocalizeViewHeld {
    bool mStarted = false;
};

struct MirraLocalizeViewOwn {
    std::shared_ptr<MirraLanguageUpdateSingal> listeningTo_;
    inject::ListenerId listener_ = 0;
};

class MirraLocalizeView : public fw::GameView,
                          protected base::FreshOnCopyFields<MirraLocalizeViewHeld>,
                          private base::FreshOnCopyFields<MirraLocalizeViewOwn> {
    HF_COMPONENT(MirraLocalizeView, "studio::MirraLocalizeView")
    HF_INJECTABLE(MirraLocalizeView, fw::GameView);

public:
    MirraLocalizeView() = default;
    // A copy keeps the settings; it has not started and listens to nothing yet.
    MirraLocalizeView(const MirraLocalizeView& other);

    HF_INJECT(std::shared_ptr<MirraLanguageUpdateSingal>, updateSignal);

    virtual void OnLocalize();

    void Start() override;
    void OnEnable() override;

    std::string key;
    bool resetImageSize = true;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
};

} // namespace studio
