#pragma once
// GameUILocalizeView: a plain component that puts the localised text (or picture) of its key on
// its object's text or image widget when it starts and whenever it is enabled again. With
// useCombieTxt the key itself is a composite pattern whose arguments {0}, {1}, ... are the
// localised texts of subKeys. An empty key is taken from the text widget's current text (and kept).
// Handlers added to OnLocalized run after every localisation, and at once when added to a view
// that has already started. Set up by the scene's authors; owned by the engine.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace studio {

// What a GameUILocalizeView holds once it runs; a clone of its template starts without it.
struct GameUILocalizeViewHeld {
    bool mStarted = false;
};

struct GameUILocalizeViewOwn {
    base::Event<> _onLocalized;
};

class GameUILocalizeView : public engine::MonoBehaviour,
                           protected base::FreshOnCopyFields<GameUILocalizeViewHeld>,
                           private base::FreshOnCopyFields<GameUILocalizeViewOwn> {
    HF_COMPONENT(GameUILocalizeView, "studio::GameUILocalizeView")
public:
    GameUILocalizeView() = default;
    // A copy keeps the settings; it has not started and has no handlers.
    GameUILocalizeView(const GameUILocalizeView& other);

    base::EventToken AddOnLocalized(std::function<void()> handler);
    bool RemoveOnLocalized(base::EventToken token) { return _onLocalized.Unsubscribe(token); }

    virtual void OnLocalize();
    bool started() const { return mStarted; }

    void Start() override;
    void OnEnable() override;

    std::string key;
    bool resetImageSize = true;
    bool useCombieTxt = false;
    std::vector<std::string> subKeys;
};

} // namespace studio
