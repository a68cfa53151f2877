#pragma once
// MiniGameResultPop: the duel's result popup: "You win" with the won medals flying to the medal bar
// (the scene raises the bar and pulses its icon on this popup's events), or "Nice try" with nothing
// flying; 5 s after its first second it raises ExitSceneEvent and the scene closes it. The medals it
// shows are the ones the duel actually granted. Opened by the duel scene; the back button does
// nothing. Owned by the engine.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
class Transform;
} // namespace engine

namespace game {

// What the MiniGameResultPop holds once it runs; a clone of its template starts without it.
struct MiniGameResultPopRun {
    // The medals flew to the bar.
    bool medalsFlown = false;
    base::Event<> ShowUIMedalBarEvent;
    base::Event<> FlyEndEvent;
    base::Event<> ExitSceneEvent;
};

class MiniGameResultPop : public ComPopupBase, public base::FreshOnCopyFields<MiniGameResultPopRun> {
    HF_COMPONENT(MiniGameResultPop, "game::MiniGameResultPop")
public:
    static constexpr const char* kTemplatePath = "MiniGameResultPop";

    MiniGameResultPop() = default;
    MiniGameResultPop(const MiniGameResultPop& other);

    static MiniGameResultPop* CreateMiniGameResultPop();

    // 1 win, 2 loss.
    int GameResult = 2;
    int MetalCount = 0;
    // World position the won medals fly to.
    engine::Vector3 FlyTargetPos;
    // The medal gift: its count text ("+n" in white on a win, "-n" in red on a loss), and the
    // medal image and count that the effects hide.
    engine::Ref<engine::Transform> winGift;
    engine::Ref<engine::Text> winGiftText;
    engine::Ref<engine::GameObject> Image;
    engine::Ref<engine::GameObject> CountText;
    engine::Ref<engine::GameObject> winParticle;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> lightEffect;
    engine::Ref<engine::GameObject> lightParticle;
    // The banners.
    engine::Ref<engine::GameObject> YouWin;
    engine::Ref<engine::GameObject> NiceTry;

    void SetResultData(int result, int medals) {
        GameResult = result;
        MetalCount = medals;
    }

    void Init() override;
    bool OnBackButtonPress() override { return true; }

private:
    engine::Routine Sequence();
    engine::Routine WinEffect();
    engine::Routine HorsePats();
    engine::Routine LoseEffect();
};

} // namespace game
