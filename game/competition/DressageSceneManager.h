#pragma once
// DressageSceneManager: runs the dressage scene: the choice screen over the week's competitions,
// the league ranking on arrival (gift bar, then the season result when one waits), the entry
// payment in coins or gems (once per entry: a paid entry that was not ridden opens again for
// free), the dress-up layer and the way on to the duel scene, the rush of a card's rest, and the
// back key. Owned by the engine; it lives and dies with its scene.

#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ComPopupBase;
class CompetitionDemandElement;
class DressageCompetitionDataManager;
class DressageDUControl;
class DressageSelectCompetitionUIControl;
class GameRoleControl;

// What the DressageSceneManager finds and listens to once it runs; a clone of its template starts
// without it.
struct DressageSceneManagerRun {
    engine::Ref<GameRoleControl> girlControl;
    engine::Ref<GameRoleControl> horseControl;
    engine::Ref<DressageDUControl> _dressageDuControl;
    bool m_needGuide = false;
    bool m_triggerRankPopup = false;
    bool m_IsPlayingGfitEffect = false;
};

struct DressageSceneManagerHeld {
    inject::ListenerId _stateListener = 0;
    inject::ListenerId _demandListener = 0;
    inject::ListenerId _medalListener = 0;
};

class DressageSceneManager : public GameGenericSceneBase,
                             public base::FreshOnCopyFields<DressageSceneManagerRun>,
                             private base::FreshOnCopyFields<DressageSceneManagerHeld> {
    HF_COMPONENT(DressageSceneManager, "game::DressageSceneManager")
    HF_INJECTABLE(DressageSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* NeedGuideKey = "DressageGuideKey";
    static constexpr const char* DressageDuSceneName = "Dressage_DU";
    static constexpr float kEnterDelay = 0.5f;
    static constexpr float kRankPopupPoll = 0.1f;
    // The duel's scene, entered as Dressage_Competition.
    static constexpr const char* kDuelSceneName = "MiniGameDemo";

    DressageSceneManager() { BackSceneID = studio::MirraSceneID::Map; }
    DressageSceneManager(const DressageSceneManager& other);

    engine::Ref<engine::Transform> playerRoot;
    engine::Ref<engine::GameObject> _mainCamera;
    engine::Ref<DressageSelectCompetitionUIControl> _selectCompetitionUi;

    // The scenes of one entry: this scene, its dress-up layer and the duel.
    static bool IsDressageSceneName(const std::string& sceneName);
    // Once per engine world: a scene load outside the dressage scenes clears the transaction
    // event's dressage tag that an entry purchase set.
    static void WatchDressageEventTag();

    // The tournament's data manager of the game context, or null.
    static DressageCompetitionDataManager* CompetitionDataManager();

    // A card's tap: enters at once when paid before, else pays its entry (gems from 1, else coins).
    void OnSelectItem(int index);
    // A card's rush: pays its rest's gems and ends the rest.
    void OnSpeedUp(CompetitionDemandElement* card);
    void EnterDressageUI(int index);
    void SendSelectCompetitionDDNA(int index, const std::pair<std::string, int>& cost);
    void OnTournamentStateChange();
    void UpdateElement(int index);
    void OnMedalCountChange();
    // No dress-up step runs.
    bool InSelect() const;
    // Marks the running season as taken part (saved) unless the tournament rests.
    void SetParticipateState();
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    bool OnBackButtonPress() override;
    // A bought special offer: the avatars wear its outfit.
    void UpdateRoleDress(const std::string& specialOfferId) override;
    // Bought clothes go on the avatar of their role, which saves its clothes; a running dress-up
    // step poses again.
    void OnBuyClothes(const std::vector<ClothesData>& clothes) override;

    // The testers' panel "ComDebugPopup" (hide type HideAll), only while debug panels are enabled
    // (development builds); answers it, or none.
    ComPopupBase* ShowDebug();
    // Opens the rank popup (hide type HideAll) unless it is open; answers it, or none.
    static ComPopupBase* ShowRankPopup();
    // The arrival ranking: the gift bar's effect, then the season result popup when one waits; one
    // at a time.
    engine::Routine CheckShowRankPopup();

protected:
    void Start() override;
    void initScene() override;
    void initCharacter() override;
    void initUI() override;
    void PlayStart() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // The choice screen's cards of the week, with this scene's select and rush actions.
    void BuildCards();
    engine::Routine AdditiveScene();
    engine::Routine EnterDressageStep(int index);
    engine::Routine GiftBarEffect();
    void PayAndEnter(int index, const char* currency, int cost);
};

} // namespace game
