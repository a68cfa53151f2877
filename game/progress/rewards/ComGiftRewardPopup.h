#pragma once
// ComGiftRewardPopup: the gift box at the end of most reward flows (level-up, competition, truck,
// missions, store purchases). It loads the bundle of its gift type when the caller gave none, shows a
// box, opens it and lets its ComGiftRewardTool shoot the contents out; it closes by itself when the
// box is empty, never earlier. Opened through ShowGiftBox from the template "ComGiftRewardPopup" on
// the game's popup stack; created per use and owned by the engine.

#include "game/core/GameRewardData.h"
#include "game/progress/rewards/GiftType.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/PrePopHideType.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ComGiftRewardTool;

class ComGiftRewardPopup : public ComPopupBase {
    HF_COMPONENT(ComGiftRewardPopup, "game::ComGiftRewardPopup")
public:
    static constexpr const char* kTemplatePath = "ComGiftRewardPopup";

    ComGiftRewardPopup() = default;
    ComGiftRewardPopup(const ComGiftRewardPopup& other) = default;

    // The shown popup, or none when the template is missing (logged). The caller may set the fields
    // below and the tool's bundle before the next frame, when the popup starts.
    static ComGiftRewardPopup* ShowGiftBox(GiftType type, bool saveRewardAtStart, PrePopHideType hideType);
    // The reward the gift-box table draws for a box of the truck or the daily or fashion missions;
    // none without the table (logged) or, for the fashion missions, without a row. The caller grants
    // it inside its action's commit and shows it with ShowGrantedBox.
    static std::optional<GameRewardData> DrawReward(GiftType type);
    // A box whose reward was granted already: it only shows the reward, saving nothing.
    static ComGiftRewardPopup* ShowGrantedBox(GiftType type, GameRewardData reward, PrePopHideType hideType);

    // The box enters moving from the position and growing from the scale (no scale or alpha entrance).
    void ForceUseShowByMove(engine::Vector3 startPos, engine::Vector3 startScale);
    void ForceUseGiftModel(int index) { m_ForceGiftModelIndex = index; }

    GiftType giftType = GiftType::LevelUp;
    int curLevel = 2;
    int curCompetitionLevel = 1;
    int curMedal = 1;
    int giftIndex = 0;
    int m_ForceGiftModelIndex = -1;
    int toLayer = 21;
    bool showGrayBg = false;
    float hideGiftModelY = -9.0f;
    bool _SendReward = false;
    bool _SendTruck = false;
    bool m_EnableMove = false;
    engine::Vector3 m_StartPos = engine::Vector3::zero();
    engine::Vector3 m_StartScale = engine::Vector3::zero();
    engine::Vector3 m_GiftEulr = engine::Vector3::zero();
    std::string m_GiftModelPath = "aa";
    // 2 while the box plays, 1 once it is empty.
    int curStep = 2;

    engine::Ref<ComGiftRewardTool> giftRewardTool;
    engine::Ref<engine::GameObject> modelParent;
    engine::Ref<engine::GameObject> giftModel;
    engine::Ref<engine::GameObject> giftCameraPrefab;
    engine::Ref<engine::GameObject> rewardAmountBadge;
    std::vector<engine::Ref<engine::GameObject>> lightUis;

    // Raised when the box opens.
    std::function<void()> giftShowedEvent;
    // The opener's own writes that the gift pays for (a level's pending show taken off): run at the
    // box's start inside the commit that grants the gift.
    std::function<void()> writesWithGrant;

    // The model name of a box index: "giftbox@{0:D3}", index 9 the dressage season's own box.
    static std::string GiftModelName(int index);
    // The last animation state the box was asked to play ("show", "open", "shoot", ...).
    const std::string& boxState() const { return _boxState; }
    void PlayBoxState(const std::string& state);

    void Start() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    bool OnBackButtonPress() override;
    void ClosePopup() override;

private:
    // Loads the bundle of the gift type when the caller gave none, picks the box and the analytics.
    void ApplyGiftType();
    void InitModelParent();
    engine::Routine ShowGiftEffect();

    std::string _boxState;
};

} // namespace game
