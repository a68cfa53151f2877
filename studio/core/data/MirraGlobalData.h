#pragma once
// MirraGlobalData: the studio's run-time global data: the current and previous scene ids, a scene
// to return to, the scene the running switch enters, whether gameplay has started, and the rule
// that decides whether an interstitial advertisement may show between two scenes. The game extends
// it and binds one instance from its start module (as IMirraSceneGlobalData and as its own type).
//
// Init is virtual and runs right after construction by whoever creates the object (from a base
// constructor it would not reach a subclass's override): Create runs it for an instance the game
// binds as a value; the injector runs it as the post-construct step for one it builds. The entered
// scene id and the gameplay flag are shared by every instance of the running engine's world.
// Main thread only.

#include "runtime/inject/Injectable.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace studio {

class MirraGlobalData : public IMirraSceneGlobalData {
    HF_INJECTABLE(MirraGlobalData);

public:
    HF_INJECT(std::shared_ptr<MirraGlobalRecordModel>, globalRecordModel);

    template <class T, class... Args> static std::shared_ptr<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<MirraGlobalData, T>,
                      "MirraGlobalData::Create builds global data types");
        auto data = std::make_shared<T>(std::forward<Args>(args)...);
        data->Init();
        return data;
    }

    MirraGlobalData() = default;
    virtual ~MirraGlobalData() = default;

    // Current and front scene ids := None. A subclass that overrides it calls this first.
    virtual void Init();
    HF_POST_CONSTRUCT(Init);

    MirraSceneID CurSceneID() const override { return curSceneID; }
    void set_CurSceneID(MirraSceneID id) override;
    MirraSceneID FrontSceneID() const override { return frontSceneID; }
    void SetSceneIDs(MirraSceneID current, MirraSceneID front) override;
    MirraSceneID BackToSceneID() const { return m_BackToSceneID; }
    void set_BackToSceneID(MirraSceneID id) { m_BackToSceneID = id; }

    // The scene the running (or last) switch enters.
    static MirraSceneID EnterSceneID();
    void set_EnterSceneID(MirraSceneID id) override;
    // Set once by the game's cover page when it starts the first session.
    static bool m_GamePlayIsStarted();
    static void set_GamePlayIsStarted(bool started);

    // True unless the previous scene is the cover page.
    bool CanShowInterstitialBetweenScene(MirraSceneID previous, MirraSceneID next) override;
    virtual bool IAPButtonShowMainStore(int storeId);
    virtual void ClearRvRelease() {}

private:
    MirraSceneID curSceneID = MirraSceneID::None;
    MirraSceneID frontSceneID = MirraSceneID::None;
    MirraSceneID m_BackToSceneID = MirraSceneID::None;
};

} // namespace studio
