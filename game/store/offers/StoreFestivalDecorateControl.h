#pragma once
// StoreFestivalDecorateControl: dresses the in-game store for the running sale festivals: each
// running sale's decorations (made once per popup, hidden when the sale stops) and, for the New
// Year sale, the festival background; the normal background otherwise. It leaves the store alone
// while the backend's store decoration decorates it. Owned by the engine, inside the store popup.

#include "framework/kernel/injection/GameView.h"
#include "online/liveops/FestivalName.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine
namespace game {
class GameBEStoreDecorateView;
}

namespace game {

// What a StoreFestivalDecorateControl holds once it runs; a clone of its template starts without it.
struct StoreFestivalDecorateControlRun {
    std::map<online::FestivalName, std::vector<engine::Ref<engine::GameObject>>> _festivalDecDic;
    // The background sprite last chosen.
    std::string currentBg;
};

struct StoreFestivalDecorateControlHeld {
    inject::ListenerId _festivalListener = 0;
    bool _listening = false;
};

class StoreFestivalDecorateControl : public fw::GameView,
                                     public base::FreshOnCopyFields<StoreFestivalDecorateControlRun>,
                                     private base::FreshOnCopyFields<StoreFestivalDecorateControlHeld> {
    HF_COMPONENT(StoreFestivalDecorateControl, "game::StoreFestivalDecorateControl")
    HF_INJECTABLE(StoreFestivalDecorateControl, fw::GameView);

public:
    static constexpr const char* kNormalBg = "StoreBg_Normal";

    StoreFestivalDecorateControl() = default;
    StoreFestivalDecorateControl(const StoreFestivalDecorateControl&) = default;

    engine::Ref<engine::Transform> _decorateRoot;
    engine::Ref<engine::Transform> _decorateBgRoot;
    std::vector<engine::Ref<engine::Image>> _bgImage;
    engine::Ref<game::GameBEStoreDecorateView> m_GameBEStoreDecorateView;

    void RefreshUI();
    void OnFestivalChange(const std::string& festival);
    void ControlDecorate(bool show, const std::vector<engine::Ref<engine::GameObject>>& objects);

    void Start() override;
    void OnDestroy() override;

private:
    void CreateDecorations(online::FestivalName festival);
    engine::GameObject* MakeDecoration(const std::string& name, engine::Transform* parent);
    void SetBackground(const std::string& sprite);
};

} // namespace game
