/*
 * Runs the dressage choice scene: it shows the week's competitions as cards, takes payment for an
 * entry or for rushing a rest, and moves the player into the dress-up step and back. Start
 * prepares the tournament data and then hands over to the base scene, whose hooks add the dress-up
 * layer, the avatars, the choice screen and the signal listeners. A tap on a card goes through
 * OnSelectItem, then PayAndEnter unless the entry is already paid, then the EnterDressageStep
 * routine. The tournament save is read anew at each of these stages, because an answer about coins
 * can come back after the save has changed. Gifts and the rank popup run through
 * CheckShowRankPopup, which lets one run at a time through and is put off while the dress-up step
 * is open.
 */
#include "game/competition/DressageSceneManager.h"

#include "framework/data/LooseCommit.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "studio/core/debug/CommonDebugData.h"
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageDUControl.h"
#include "game/competition/DressageRankControl.h"
#include "game/competition/DressageRankView.h"
#include "game/competition/DressageSceneContent.h"
#include "game/competition/DressageSelectCompetitionUIControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/dress/DressUIControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kDressageSceneManagerLogTag = "DressageSceneManager->";

// The engine's scene events of this world are watched once, for the dressage transaction tag.
struct DressageEventTagWatch {
    bool installed = false;
};

void DressageSceneManagerSaveGame() {
    if (GameSaveModule* save = DressageCompetitionDataManager::SaveData()) {
        save->SaveState();
    }
}

// CheckShowRankPopup waits on this, so that no gift or popup plays while the controller still
// holds a scene switch.
bool SceneSwitching() {
    return studio::MirraMainController::sceneSwitchControl() != nullptr;
}

// Whether the slot's rest is in the tournament record (a rest that ran out is ended by the data
// manager's next check; until then the slot still rests).
bool SlotRests(const DressageCompetiitonSaveData& save, int index) {
    // The record keys its rests by the slot number written as text, so slot 2 is looked up as "2";
    // OnSpeedUp passes the same form to CoolDownOver.
    const auto rests = save.coolDownTimeDic();
    return rests.find(std::to_string(index)) != rests.end();
}

// Gives a copy of the week's competition at this slot, or nothing when there is no save or the
// index lies outside the list: with 3 competitions, 0 to 2 give one while -1 and 3 give nothing.
// Callers test the result instead of checking the range themselves.
std::optional<CompetitionDemand> CompetitionAt(int index) {
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        return std::nullopt;
    }
    const std::vector<CompetitionDemand> week = save->CurCompetitionData();
    if (index < 0 || index >= static_cast<int>(week.size())) {
        return std::nullopt;
    }
    return week[static_cast<std::size_t>(index)];
}

} // namespace

DressageSceneManager::DressageSceneManager(const DressageSceneManager&) = default;

// Null when no data manager is registered; callers check for it and carry on with what they can do
// without one.
DressageCompetitionDataManager* DressageSceneManager::CompetitionDataManager() {
    return studio::MirraRoot::TryGetInstance<DressageCompetitionDataManager>().get();
}

bool DressageSceneManager::IsDressageSceneName(const std::string& sceneName) {
    return sceneName == "Dressage" || sceneName == DressageDuSceneName || sceneName == kDuelSceneName ||
           sceneName == "Dressage_Competition";
}

void DressageSceneManager::WatchDressageEventTag() {
    DressageEventTagWatch& watch = studio::detail::World<DressageEventTagWatch>();
    // Without a running engine the flag stays unset, so a later Start can still install the watch.
    // Once it is set, further visits to the scene add no second handler.
    if (watch.installed || engine::Engine::Current() == nullptr) {
        return;
    }
    watch.installed = true;
    // The tag marks the transactions of an entry and its duel; a scene outside the dressage scenes
    // ends that, so its purchases are not counted as the tournament's.
    engine::SceneManager::sceneLoaded()
        .SubscribeScoped([](engine::Scene scene, engine::LoadSceneMode mode) {
            // Additive loads are passed over because they leave the current scene in place. The
            // handler captures nothing, so it does not depend on this manager still being alive
            // when a later scene loads.
            if (mode == engine::LoadSceneMode::Single && !IsDressageSceneName(scene.name())) {
                game::GameDDNATransactionData::IsDressageEvent() = false;
            }
        })
        .Release();
}

void DressageSceneManager::Start() {
    WatchDressageEventTag();
    if (!_selectCompetitionUi) {
        // The content may have woken before this manager could be found (a scene builder's order).
        if (auto* content = engine::Object::FindObjectOfType<DressageSceneContent>(true)) {
            // Build fills in just the references that are still empty and keeps the objects
            // already there, so calling it again after the content's own Awake makes no
            // duplicates.
            DressageSceneContent::Build(content->gameObject(), this);
        }
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // A stored true means the guide is no longer needed. A missing record, a missing key and a
    // stored false all leave the guide on.
    m_needGuide = !(record && record->HasKey(NeedGuideKey) && record->GetBool(NeedGuideKey));
    // Lives until Start returns, so the data set-up, the first visit's repair and the
    // participation mark below all happen while it is in force.
    const fw::LooseCommit arrival("the scene's arrival marks the season joined and sets the first visit's "
                                  "guided card; nothing is paid");
    if (DressageCompetitionDataManager* data = CompetitionDataManager()) {
        // InitData comes first: the guided repair and the participation check after it both work
        // on the tournament data.
        data->InitData();
        if (m_needGuide) {
            data->RepairDataForFTUE();
        }
    } else {
        engine::Debug::LogError(std::string(kDressageSceneManagerLogTag) +
                                "Start: no dressage data manager; competitions cannot be chosen");
    }
    SetParticipateState();
    GameGenericSceneBase::Start();
}

// Marks the running season as joined and saves at once. Nothing is written during the rest or when
// the mark is already set, so it can be called on arrival and again at each state change without
// needless saves.
void DressageSceneManager::SetParticipateState() {
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (save && !save->IsInRest() && !save->CurSeasonParticipateState()) {
        save->set_CurSeasonParticipateState(true);
        DressageSceneManagerSaveGame();
    }
}

void DressageSceneManager::initScene() {
    GameGenericSceneBase::initScene();
    StartCoroutine(AdditiveScene(), "AdditiveScene");
}

engine::Routine DressageSceneManager::AdditiveScene() {
    // When the dress-up scene is not registered, nothing is loaded here;
    // DressageSceneContent::Build has then made the same step inside this scene.
    if (engine::SceneRegistry::FindByName(DressageDuSceneName)) {
        engine::SceneManager::LoadScene(DressageDuSceneName, engine::LoadSceneMode::Additive);
    }
    // Leaves a frame for the additive scene to bring up its objects before the step is looked up.
    co_yield nullptr;
    DressageDUControl* step = DressageDUControl::Instance();
    if (step == nullptr) {
        engine::Debug::LogError(std::string(kDressageSceneManagerLogTag) +
                                "AdditiveScene: the dress-up layer has no dress-up step");
    } else {
        _dressageDuControl = engine::Ref<DressageDUControl>(step);
        engine::Ref<DressageSelectCompetitionUIControl> screen = _selectCompetitionUi;
        // The step calls this when it closes, and the screen then runs its own back handling, for
        // which initUI supplies BackBtnEvent. Holding a Ref instead of a pointer makes the call do
        // nothing once the screen is gone.
        step->OnCloseAction = [screen] {
            if (DressageSelectCompetitionUIControl* s = screen.get()) {
                s->BackBtnCallBack();
            }
        };
        // The step stays inactive until a competition is entered.
        step->gameObject()->SetActive(false);
    }
    co_yield nullptr;
    // Dispatched even when no dress-up step was found, so whoever waits for the scene to be ready
    // is not held up by that error.
    if (auto ready = studio::MirraRoot::TryGetInstance<studio::MirraSceneInitFinishSignal>()) {
        ready->Dispatch(true);
    }
}

void DressageSceneManager::initCharacter() {
    GameGenericSceneBase::initCharacter();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record || !playerRoot) {
        return;
    }
    // The root is placed before the roles are created under it, so girl and horse share its
    // position and turn, and their own vectors are just small offsets from it.
    playerRoot->set_position(engine::Vector3{1.7f, 0.175f, 3.51f});
    playerRoot->set_localEulerAngles(engine::Vector3{0.0f, -22.0f, 0.0f});
    // A role the record does not have is skipped and its reference stays as it was; the code that
    // dresses the roles later checks for null.
    if (record->girl0()) {
        if (GameRoleControl* girl =
                GameRoleControl::CreateRoleUnder(*record->girl0(), playerRoot.get(), engine::Vector3{0.02f, 0.0f, -0.04f})) {
            girlControl = engine::Ref<GameRoleControl>(girl);
        }
    }
    if (record->horse0()) {
        if (GameRoleControl* horse =
                GameRoleControl::CreateRoleUnder(*record->horse0(), playerRoot.get(), engine::Vector3::zero())) {
            horseControl = engine::Ref<GameRoleControl>(horse);
        }
    }
}

// Builds the choice screen on arrival and again on the way back from the dress-up step, since it
// installs itself as the screen's BackBtnEvent. What it does must therefore bear repeating.
void DressageSceneManager::initUI() {
    GameGenericSceneBase::initUI();
    DressageSelectCompetitionUIControl* screen = _selectCompetitionUi.get();
    if (screen == nullptr) {
        engine::Debug::LogError(std::string(kDressageSceneManagerLogTag) + "initUI: the scene has no choice screen");
        return;
    }
    engine::Ref<DressageSceneManager> self(this);
    BuildCards();
    screen->ShowUI(m_needGuide);
    screen->BackBtnEvent = [self] {
        if (DressageSceneManager* s = self.get()) {
            s->initUI();
        }
    };
    // OnTournamentStateChange sets this flag when the state changes during the dress-up step; the
    // postponed check runs now that the choice screen is back. Clearing it first keeps the next
    // return from starting the check again.
    if (m_triggerRankPopup) {
        m_triggerRankPopup = false;
        StartCoroutine(CheckShowRankPopup(), "CheckShowRankPopup");
    }
}

void DressageSceneManager::BuildCards() {
    DressageSelectCompetitionUIControl* screen = _selectCompetitionUi.get();
    if (screen == nullptr) {
        return;
    }
    engine::Ref<DressageSceneManager> self(this);
    // Both callbacks go through a Ref to this manager, so a card tapped after the manager is
    // destroyed does nothing.
    screen->InitDemandUI(
        [self](int index) {
            if (DressageSceneManager* s = self.get()) {
                s->OnSelectItem(index);
            }
        },
        [self](CompetitionDemandElement* card) {
            if (DressageSceneManager* s = self.get()) {
                s->OnSpeedUp(card);
            }
        });
}

void DressageSceneManager::PlayStart() {
    GameGenericSceneBase::PlayStart();
    StartCoroutine(CheckShowRankPopup(), "CheckShowRankPopup");
}

void DressageSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    engine::Ref<DressageSceneManager> self(this);
    // The ids are kept because RemoveListeners needs them to take these same handlers off again.
    _stateListener = DressageCompetitionDataManager::TournamentStateChangeSignal().AddListener([self] {
        if (DressageSceneManager* s = self.get()) {
            s->OnTournamentStateChange();
        }
    });
    _demandListener =
        DressageCompetitionDataManager::CompetitionDemandUpdateSignal().AddListener([self](int index) {
            if (DressageSceneManager* s = self.get()) {
                s->UpdateElement(index);
            }
        });
    _medalListener = DressageCompetitionDataManager::MedalCountChangeSignal().AddListener([self] {
        if (DressageSceneManager* s = self.get()) {
            s->OnMedalCountChange();
        }
    });
}

void DressageSceneManager::RemoveListeners() {
    DressageCompetitionDataManager::TournamentStateChangeSignal().RemoveListener(_stateListener);
    DressageCompetitionDataManager::CompetitionDemandUpdateSignal().RemoveListener(_demandListener);
    DressageCompetitionDataManager::MedalCountChangeSignal().RemoveListener(_medalListener);
    // Zeroed so that no id of a removed handler is kept for a later removal.
    _stateListener = _demandListener = _medalListener = 0;
    GameGenericSceneBase::RemoveListeners();
}

// Hands out the league gifts that are due in one of two ways: an active gift bar does it with its
// animation, otherwise the rank control grants them without one. The routine ends after the first
// bar, so the two ways are not both taken in one run.
engine::Routine DressageSceneManager::GiftBarEffect() {
    // The selection screen's gift bar, when it has one, plays the gifts out itself.
    for (DressageRankView* view : engine::Object::FindObjectsOfType<DressageRankView>()) {
        if (view->UiTypeIndex == DressageRankView::kGiftBar && view->gameObject()->activeInHierarchy()) {
            engine::Routine bar = view->ShowGiftEffect();
            co_yield std::move(bar);
            co_return;
        }
    }
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        co_return;
    }
    DressageRankControl& rank = DressageRankControl::Current();
    // The table's rules grant each gift in the step that records and saves it.
    const std::vector<DressagaRankData> due = rank.TakeDueLeagueGifts(*save);
    for (const DressagaRankData& league : due) {
        // leagueIndex counts from 0 and the log from 1, so index 0 is logged as league 1.
        engine::Debug::Log(base::Format("{0}GiftBarEffect: league gift of league {1} handed out", kDressageSceneManagerLogTag,
                                        league.leagueIndex + 1));
    }
    co_yield engine::WaitForSeconds{0.5f};
}

engine::Routine DressageSceneManager::CheckShowRankPopup() {
    // PlayStart, a state change and the return from the dress-up step can each start this routine.
    // One that starts while another is running ends here, so gifts and popups do not overlap.
    if (m_IsPlayingGfitEffect) {
        co_return;
    }
    m_IsPlayingGfitEffect = true;
    while (SceneSwitching()) {
        co_yield nullptr;
    }
    engine::Routine giftBar = GiftBarEffect();
    co_yield std::move(giftBar);
    // Read after the gift bar has finished, because handing out gifts changes the save.
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    // A value of 0 opens the popup as well; a negative one opens nothing.
    if (save && save->lastRankMedal() >= 0) {
        engine::Ref<ComPopupBase> open(ShowRankPopup());
        // The running flag stays set until the popup is closed. The loop also ends when the popup
        // could not be opened or its object is gone, and it notices a closing at the next poll.
        while (open && !open->isClosed()) {
            co_yield engine::WaitForSeconds{kRankPopupPoll};
        }
    }
    m_IsPlayingGfitEffect = false;
}

ComPopupBase* DressageSceneManager::ShowRankPopup() {
    return DressageRankControl::Current().ShowRankPopup();
}

// Without a dress-up step the player counts as being on the choice screen, so state changes are
// shown at once instead of being put off.
bool DressageSceneManager::InSelect() const {
    DressageDUControl* step = _dressageDuControl.get();
    return step == nullptr || !step->InStep;
}

// Decides what a tap on a card does, in a fixed order: no such competition or a resting slot stops
// it, a paid entry goes straight in, and just then is the price looked at. The rest is tested
// before the purchase, so a resting slot is refused even if its entry is in the paid list.
void DressageSceneManager::OnSelectItem(int index) {
    if (DressageSelectCompetitionUIControl* screen = _selectCompetitionUi.get();
        screen != nullptr && m_needGuide) {
        screen->HideDialog();
    }
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    std::optional<CompetitionDemand> demand = CompetitionAt(index);
    if (!save || !demand) {
        engine::Debug::LogError(base::Format("{0}OnSelectItem: there is no competition {1}", kDressageSceneManagerLogTag, index));
        return;
    }
    if (SlotRests(*save, index)) {
        engine::Debug::LogWarning(base::Format("{0}OnSelectItem: competition {1} rests; it is not entered",
                                               kDressageSceneManagerLogTag, index));
        return;
    }
    if (save->HavePurchased(index)) {
        EnterDressageUI(index);
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!demand->PaysInGems()) {
        const int cost = demand->CoinCost;
        engine::Ref<DressageSceneManager> self(this);
        // The coin bar may answer later than this call, so the callback copies the index and price
        // and holds the manager by Ref. An answer of 1 means the coins suffice; any other answer
        // pays nothing.
        auto result = [self, index, cost](int answer) {
            DressageSceneManager* s = self.get();
            if (s != nullptr && answer == 1) {
                s->PayAndEnter(index, "Coin", cost);
            }
        };
        if (UiCoinControl* coins = UiCoinControl::instance()) {
            coins->CheckHaveEnoughValue(cost, result, true);
        } else {
            engine::Debug::LogWarning(std::string(kDressageSceneManagerLogTag) +
                                      "OnSelectItem: no coin bar; the record's coins decide");
            // The record stands in for the coin bar: a price of 300 with 250 coins held answers 0,
            // with 300 held it answers 1. Without a record the answer is 0.
            result(record && record->coinNum() >= cost ? 1 : 0);
        }
        return;
    }
    const int cost = demand->GemCost;
    bool enough = false;
    if (UiDiamondControl* gems = UiDiamondControl::instance()) {
        // The gem bar returns its answer directly, so this branch needs no callback.
        enough = gems->CheckHaveEnoughValue(cost, true);
    } else {
        engine::Debug::LogWarning(std::string(kDressageSceneManagerLogTag) +
                                  "OnSelectItem: no gem bar; the record's gems decide");
        enough = record && record->diamond() >= cost;
    }
    if (enough) {
        PayAndEnter(index, "Gem", cost);
    }
}

// Takes the price, records the entry as paid and enters. Save, module and record are fetched anew
// and the purchase and rest are tested again, because time may have passed since OnSelectItem
// checked them.
void DressageSceneManager::PayAndEnter(int index, const char* currency, int cost) {
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    GameSaveModule* module = DressageCompetitionDataManager::SaveData();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!save || module == nullptr || !record) {
        engine::Debug::LogError(std::string(kDressageSceneManagerLogTag) + "PayAndEnter: no game save; nothing is paid");
        return;
    }
    if (save->HavePurchased(index)) {
        // A second answer for an entry paid meanwhile (two taps, two shortage popups).
        EnterDressageUI(index);
        return;
    }
    if (SlotRests(*save, index)) {
        engine::Debug::LogWarning(base::Format("{0}PayAndEnter: competition {1} rests; nothing is paid",
                                               kDressageSceneManagerLogTag, index));
        return;
    }
    // Any currency name other than "Gem" is paid in coins; the same name is passed on to the
    // transaction report below.
    const bool gems = std::string(currency) == "Gem";
    // The price and the paid entry reach the file together.
    PlayerAction action("dressage entry", record);
    action.TakePart(module);
    // The price is taken first, and a failed payment leaves the paid list untouched. A false from
    // the payment, the missing save or SaveState ends the step as unpaid: no entry and no report.
    const bool paid = action.Commit([&] {
        if (!action.Pay({gems ? PayCurrency::Diamond : PayCurrency::Coin, cost})) {
            return false;
        }
        std::optional<DressageCompetiitonSaveData> entry = DressageCompetitionDataManager::CurSaveData();
        if (!entry) {
            return false;
        }
        // The list is copied, extended and set back as a whole: paid slots 0 and 1 with index 2
        // become 0, 1, 2. This record is what lets a later tap enter without paying again.
        std::vector<int> list = entry->HavePurchaseList();
        list.push_back(index);
        entry->set_HavePurchaseList(list);
        return module->SaveState();
    });
    if (!paid) {
        return;
    }
    EnterDressageUI(index);
    // Sent just after a new payment; going back into an entry already paid reports nothing.
    SendSelectCompetitionDDNA(index, {currency, cost});
}

void DressageSceneManager::EnterDressageUI(int index) {
    // Stops an entry still waiting out its delay, so two taps in a row do not run two entries side
    // by side.
    StopCoroutine("EnterDressageStep");
    StartCoroutine(EnterDressageStep(index), "EnterDressageStep");
}

engine::Routine DressageSceneManager::EnterDressageStep(int index) {
    // Touches are held from here until the step is shown, so nothing can be tapped during the
    // delay.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    DressageDUControl* step = _dressageDuControl.get();
    if (step != nullptr) {
        step->InitRole(girlControl.get(), horseControl.get());
        step->SetAnimTrigger("intoScene");
    }
    if (DressageCompetitionDataManager* data = CompetitionDataManager()) {
        // The data manager learns of the choice before the delay, and the demand is read from the
        // save after it.
        data->OnSelectCompetition(index);
    }
    co_yield engine::WaitForSeconds{kEnterDelay};
    // Fetched again because the step may have been destroyed during the wait; the pointer from
    // before the wait must not be used.
    step = _dressageDuControl.get();
    if (step != nullptr) {
        if (std::optional<CompetitionDemand> demand = CompetitionAt(index)) {
            // The demand is set before dressing up begins, so the step starts with the chosen
            // competition's requirements.
            step->SetDemand(*demand);
        }
        step->BeginDressUP();
        step->ShowUI();
    } else {
        engine::Debug::LogError(std::string(kDressageSceneManagerLogTag) + "EnterDressageUI: no dress-up step to enter");
    }
    if (engine::GameObject* camera = _mainCamera.get()) {
        camera->SetActive(false);
    }
    hold.Release();
    if (DressageSelectCompetitionUIControl* screen = _selectCompetitionUi.get()) {
        screen->ControlShow(false);
    }
}

// Reports one entry received against its price. The report takes its mission and button from
// shared fields, so these are set for this one call and put back afterwards. The dressage tag is
// deliberately not put back: it stays on through the duel until the scene watch clears it.
void DressageSceneManager::SendSelectCompetitionDDNA(int index, const std::pair<std::string, int>& cost) {
    game::GameDDNATransactionData::IsDressageEvent() = true;
    std::string& missionId = game::GameDDNATransactionData::freePlayMissionId();
    std::string& missionName = game::GameDDNATransactionData::freePlayMissionName();
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    // These must be copies: the names above are references to the shared fields, which are
    // overwritten next.
    const std::string oldId = missionId;
    const std::string oldName = missionName;
    const std::string oldButton = button;
    missionId = "NA";
    missionName = "NA";
    std::string competitionId;
    if (DressageCompetitionDataManager* data = CompetitionDataManager()) {
        competitionId = data->GetCompetitionID(index);
    }
    button = "Competition_" + competitionId;
    analytics::Products received;
    received.AddItem(competitionId, "DressageCompetition", 1);
    analytics::Products spent;
    spent.AddVirtualCurrency(cost.first, cost.second);
    game::GameDDNATransactionData::LunchDDNA(&received, &spent, false);
    button = oldButton;
    missionId = oldId;
    missionName = oldName;
}

// Ends a slot's rest for gems. The rest is checked in the save and not on the card, whose display
// can lag behind; the price is the one the card carries.
void DressageSceneManager::OnSpeedUp(CompetitionDemandElement* card) {
    if (card == nullptr) {
        return;
    }
    const int index = card->Index;
    std::optional<DressageCompetiitonSaveData> save = DressageCompetitionDataManager::CurSaveData();
    if (!save || !SlotRests(*save, index)) {
        // The rest was rushed or ran out already (the card may still slide): nothing to pay for.
        card->inRefresh = false;
        return;
    }
    DressageCompetitionDataManager* data = CompetitionDataManager();
    GameSaveModule* module = DressageCompetitionDataManager::SaveData();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (data == nullptr || module == nullptr || !record) {
        engine::Debug::LogError(std::string(kDressageSceneManagerLogTag) +
                                "OnSpeedUp: no dressage data manager or game save; nothing is paid");
        return;
    }
    const int cost = card->SpeedUpCost;
    UiDiamondControl* gems = UiDiamondControl::instance();
    // The gem bar decides when there is one; otherwise the record's gems are compared with the
    // price directly.
    const bool enough = gems != nullptr ? gems->CheckHaveEnoughValue(cost, true) : record->diamond() >= cost;
    if (!enough) {
        return;
    }
    // Read before the rest is ended, so the report names the competition as it stood when the
    // player paid.
    const std::string competitionId = data->GetCompetitionID(index);
    // The gems and the ended rest reach the file together.
    PlayerAction action("dressage rush", record);
    action.TakePart(module);
    const bool rushed = action.Commit([&] {
        if (!action.Pay({PayCurrency::Diamond, cost})) {
            return false;
        }
        // Runs after the payment has succeeded, so a refused payment leaves the slot resting.
        data->CoolDownOver(std::to_string(index));
        return module->SaveState();
    });
    if (!rushed) {
        return;
    }
    // Cleared once the commit has succeeded; after a failed one the card goes on showing its rest.
    card->inRefresh = false;
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", cost);
    game::GameDDNATransactionData::DDNANoMissionTransaction(nullptr, &spent, "Boost_" + competitionId);
}

void DressageSceneManager::OnTournamentStateChange() {
    if (InSelect()) {
        if (DressageSelectCompetitionUIControl* screen = _selectCompetitionUi.get()) {
            // On the choice screen the cards, background and rank display are renewed at once, and
            // then the gifts and rank popup are checked.
            BuildCards();
            screen->ShowWhiteBgImg();
            screen->CheckRankUI();
        }
        StartCoroutine(CheckShowRankPopup(), "CheckShowRankPopup");
    } else {
        // During dress-up nothing is shown over the step; initUI picks the flag up on the way
        // back.
        m_triggerRankPopup = true;
    }
    // Done on either screen, so a season that starts while the player is dressing up is marked as
    // joined too.
    SetParticipateState();
}

void DressageSceneManager::UpdateElement(int index) {
    DressageSelectCompetitionUIControl* screen = _selectCompetitionUi.get();
    std::optional<CompetitionDemand> demand = CompetitionAt(index);
    // An index without a competition is ignored, so a late signal cannot reach a card that has no
    // data.
    if (screen != nullptr && demand) {
        screen->RefreshElement(index, *demand);
    }
}

void DressageSceneManager::OnMedalCountChange() {
    if (DressageSelectCompetitionUIControl* screen = _selectCompetitionUi.get()) {
        screen->UpdateRewardCount();
    }
}

// Returns null when the debug panel is turned off or there is no popup manager.
ComPopupBase* DressageSceneManager::ShowDebug() {
    if (!studio::CommonDebugData::IsDebugPanelEnabled()) {
        return nullptr;
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    return popups != nullptr ? popups->ShowPopupWithBase("ComDebugPopup", PrePopHideType::HideAll) : nullptr;
}

void DressageSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    // The rank button is handled here and not passed on; other names go to the base scene.
    if (buttonName == "RankBtn") {
        ShowRankPopup();
        return;
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

// Puts on the outfit of a special offer by treating its items as just bought. Empty pointers in
// the offer are skipped, and with no items left OnBuyClothes does nothing while the base update
// still runs.
void DressageSceneManager::UpdateRoleDress(const std::string& specialOfferId) {
    std::vector<ClothesData> outfit;
    for (const ClothesDataPtr& item : GameAssetsControl::GetSpecialOfferOutfit(specialOfferId)) {
        if (item) {
            outfit.push_back(*item);
        }
    }
    OnBuyClothes(outfit);
    engine::Debug::Log(std::string(kDressageSceneManagerLogTag) + "UpdateRoleDress: " + specialOfferId);
    GameGenericSceneBase::UpdateRoleDress(specialOfferId);
}

void DressageSceneManager::OnBuyClothes(const std::vector<ClothesData>& clothes) {
    if (clothes.empty()) {
        return;
    }
    // An item may list several roles; one that lists both girl and horse is put on both.
    const auto forRole = [](const ClothesData& item, const char* role) {
        return std::find(item.roleList.begin(), item.roleList.end(), role) != item.roleList.end();
    };
    bool girlChanged = false;
    bool horseChanged = false;
    for (const ClothesData& item : clothes) {
        if (GameRoleControl* girl = girlControl.get(); girl != nullptr && forRole(item, ClothesDefine::girl)) {
            girl->TakeOnCloth(item.id, true);
            girlChanged = true;
        }
        if (GameRoleControl* horse = horseControl.get(); horse != nullptr && forRole(item, ClothesDefine::horse)) {
            horse->TakeOnCloth(item.id, true);
            horseChanged = true;
        }
    }
    // The outfit is saved once after the whole loop, so three items for the girl cause one save.
    // The flag is set just where the role was found, so the reference can be used here without
    // another check.
    if (girlChanged) {
        girlControl->SaveRoleCloth();
    }
    if (horseChanged) {
        horseControl->SaveRoleCloth();
    }
    if (DressageDUControl* step = _dressageDuControl.get(); step != nullptr && step->InStep) {
        // The open panel lists the bought items as owned from now on.
        if (DressUIControl* panel = step->UIControl()) {
            panel->UpdateCategory();
        }
        step->PlayGirlRandomPose();
    }
    GameGenericSceneBase::OnBuyClothes(clothes);
}

// In the dress-up step the back button goes one step back inside it and reports the press as
// handled; elsewhere the base scene decides.
bool DressageSceneManager::OnBackButtonPress() {
    if (DressageDUControl* step = _dressageDuControl.get(); step != nullptr && step->InStep) {
        step->DoBackToLastStep();
        return true;
    }
    return GameGenericSceneBase::OnBackButtonPress();
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageSceneManager)
