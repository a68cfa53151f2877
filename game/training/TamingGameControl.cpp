/*
 * Runs the taming game as one coroutine, GameRoutine, which builds a row of arrows per round and
 * asks them one after another, waiting on each arrow's isFinish. Answers come from outside it: a
 * button click goes through OnUIButtonClick to ClickDirection, and a timed-out arrow calls
 * DeleteHeart through onTimeOut. Both sides share tipItemList and currentIndex, which name the
 * arrow being asked. The game ends through Win or Lose, which act only while isTamingGame is set
 * and go through StopGame, so StartTamingGame must run first.
 */
#include "game/training/TamingGameControl.h"

#include "game/core/GameSignals.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/training/TamingItemControl.h"
#include "game/training/TrainingData.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCAction.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <string>

HF_REGISTER_COMPONENT(game::TamingGameControl)

namespace game {

namespace {

constexpr const char* kTamingTag = "[TamingGameControl] ";
constexpr float kTamingGameControlBarSlideSeconds = 0.5f;
// The alpha below 1 is what marks a heart as lost: TamingHeartAlive then rejects it and
// DeleteHeart moves on to the next one.
const engine::Color kTamingLostHeart(0.0f, 0.0f, 0.0f, 0.2509804f);

bool TamingHeartAlive(const engine::Image* heart) {
    return heart != nullptr && heart->color().a >= 1.0f;
}

} // namespace

// Both handlers capture this, so RemoveListeners has to take them off again. The click signal may
// be absent; the finish listener is added either way.
void TamingGameControl::AddListeners() {
    uiButtonClickSignal = studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
    if (uiButtonClickSignal) {
        m_ClickListener =
            uiButtonClickSignal->AddListener([this](studio::MirraUINormalButton* button) { OnUIButtonClick(button); });
    }
    m_FinishListener = GameSignals::ProcessBarFinish().AddListener([this] { TamingComplete(); });
}

void TamingGameControl::RemoveListeners() {
    if (uiButtonClickSignal) {
        uiButtonClickSignal->RemoveListener(m_ClickListener);
    }
    m_ClickListener = 0;
    GameSignals::ProcessBarFinish().RemoveListener(m_FinishListener);
    m_FinishListener = 0;
}

void TamingGameControl::StartTamingGame() {
    isTamingGame = true;
    GameSignals::ProcessBarInit().Dispatch();
    tipItemList.clear();
    if (engine::GameObject* ui = TamingUI.get()) {
        ui->SetActive(true);
    }
    // A routine left from an earlier start would share tipItemList and currentIndex with the new
    // one, so it is stopped first.
    StopRoutine();
    heartCount = kHearts;
    for (engine::Ref<engine::Image>& heart : hearts) {
        if (engine::Image* image = heart.get()) {
            image->set_color(engine::Color::white());
        }
    }
    m_GameRunning = true;
    m_Game = StartCoroutine(GameRoutine(), "TamingGameControl.GameRoutine");
}

// m_GameRunning tells whether m_Game may still be stopped. The routine's own endings clear it
// first, which turns this call into a no-op for them.
void TamingGameControl::StopRoutine() {
    if (m_GameRunning) {
        m_GameRunning = false;
        StopCoroutine(m_Game);
    }
}

void TamingGameControl::BackGame() {
    if (engine::GameObject* ui = TamingUI.get()) {
        ui->SetActive(false);
    }
    // The routine stops before the arrows are finished and the list is cleared; otherwise it could
    // resume, take the round as played and lower count.
    StopRoutine();
    // The arrow being asked must not cost a heart once the game is left.
    for (engine::Ref<TamingItemControl>& item : tipItemList) {
        if (TamingItemControl* arrow = item.get()) {
            arrow->onTimeOut = nullptr;
            arrow->StopAnimation();
        }
    }
    tipItemList.clear();
    isTamingGame = false;
}

// BackGame leaves the direction buttons as they are; this variant, used by Win and Lose, hides
// them too.
void TamingGameControl::StopGame() {
    for (engine::Ref<engine::GameObject>& button : directionBtn) {
        if (engine::GameObject* object = button.get()) {
            object->SetActive(false);
        }
    }
    BackGame();
}

// Sets the scene, brings in the direction buttons one by one, then plays rounds until count runs
// out or the game is stopped from outside. With four buttons and the default intervalTime of 0.05,
// the buttons take 0.2 seconds to start appearing after the first half second.
engine::Routine TamingGameControl::GameRoutine() {
    isComplete = false;
    if (engine::Transform* camera = cameraParent.get()) {
        studio::MCAction::MoveLocal(camera->gameObject(), engine::Vector3(-33.2f, 0.47f, 8.27f), 1.0f);
        camera->set_localEulerAngles(engine::Vector3(0.0f, 103.4f, 0.0f));
    }
    if (engine::GameObject* wood = topWood.get()) {
        wood->transform()->set_localPosition(engine::Vector3(-49.72f, 77.0f, 0.0f));
    }
    for (engine::Ref<engine::GameObject>& button : directionBtn) {
        if (engine::GameObject* object = button.get()) {
            object->SetActive(false);
        }
    }
    co_yield engine::WaitForSeconds{0.5f};
    for (engine::Ref<engine::GameObject>& button : directionBtn) {
        if (engine::GameObject* object = button.get()) {
            object->SetActive(true);
            object->transform()->set_localScale(engine::Vector3::zero());
            studio::MCAction::ScaleTo(object, engine::Vector3::one(), 0.3f, tween::Ease::OutBack);
        }
        co_yield engine::WaitForSeconds{intervalTime};
    }
    while (!isComplete) {
        if (engine::GameObject* wood = topWood.get()) {
            studio::MCAction::MoveLocalY(wood, -77.0f, 0.3f);
        }
        tipItemList.clear();
        SelectSlots();
        // Slots can be empty when the very first round has a tapsRequired outside 1 to 5, as
        // SelectSlots then has no earlier row to keep.
        if (tipPos.empty() || !tipPos.front()) {
            engine::Debug::LogError(std::string(kTamingTag) + "no arrow slots for tapsRequired " +
                                    std::to_string(TrainingData::tapsRequired()) + "; the game stops");
            m_GameRunning = false;
            co_return;
        }
        // GenerateItem puts the arrows under this same parent, so they would stay invisible in an
        // inactive row.
        if (engine::Transform* row = tipPos.front()->transform()->parent()) {
            row->gameObject()->SetActive(true);
        }
        SelectDirections();
        for (engine::Ref<engine::GameObject>& slot : tipPos) {
            GenerateItem(slot.get());
        }
        for (std::size_t i = 0; i < tipItemList.size(); ++i) {
            currentIndex = static_cast<std::int32_t>(i);
            // A copy of the reference, so the wait does not depend on the list. It also ends the
            // wait if the arrow is destroyed before it finishes.
            engine::Ref<TamingItemControl> asked = tipItemList[i];
            if (TamingItemControl* arrow = asked.get()) {
                arrow->PlayAnimation();
            }
            while (asked && !asked->isFinish) {
                co_yield nullptr;
            }
        }
        // Answered arrows are not reused; a long game would otherwise pile them up under the slots.
        for (engine::Ref<TamingItemControl>& item : tipItemList) {
            if (TamingItemControl* arrow = item.get()) {
                engine::Object::Destroy(arrow->gameObject());
            }
        }
        tipItemList.clear();
        // A round counts as played once its arrows are finished, whether they were answered
        // rightly, wrongly or not at all. At zero the game is won even if the progress bar is not
        // full.
        count -= 1;
        if (count <= 0) {
            Win(true);
            co_return;
        }
        if (engine::GameObject* wood = topWood.get()) {
            studio::MCAction::MoveLocalY(wood, 77.0f, 0.3f);
        }
        co_yield engine::WaitForSeconds{2.0f};
    }
    m_GameRunning = false;
}

void TamingGameControl::SelectSlots() {
    switch (TrainingData::tapsRequired()) {
    case 1: tipPos = tipPos1; break;
    case 2: tipPos = tipPos2; break;
    case 3: tipPos = tipPos3; break;
    case 4: tipPos = tipPos4; break;
    case 5: tipPos = tipPos5; break;
    default:
        // Keeps the last round's slots.
        engine::Debug::LogWarning(std::string(kTamingTag) + "tapsRequired " +
                                  std::to_string(TrainingData::tapsRequired()) + " is outside 1 to 5");
        break;
    }
}

// Starts from the four templates and drops random ones until the wanted number is left, so a round
// uses a random subset of directions. With 2 wanted, one of four goes, then one of three. A
// setting of 0 is raised to 1 and 7 is lowered to 4.
void TamingGameControl::SelectDirections() {
    directionItems = tipPos4;
    std::int32_t wanted = TrainingData::numberOfDirections();
    if (wanted < 1 || wanted > 4) {
        engine::Debug::LogWarning(std::string(kTamingTag) + "numberOfDirections " + std::to_string(wanted) +
                                  " is outside 1 to 4");
        wanted = wanted < 1 ? 1 : 4;
    }
    while (static_cast<std::int32_t>(directionItems.size()) > wanted) {
        directionItems.erase(directionItems.begin() +
                             engine::Random::Range(0, static_cast<int>(directionItems.size())));
    }
}

// Draws a template at random for each slot, so a direction may repeat within a row. The copy
// shares the slot's parent, which is why the slot's local position can be taken over unchanged. On
// a null return nothing joins tipItemList, and the row is one arrow shorter.
TamingItemControl* TamingGameControl::GenerateItem(engine::GameObject* slot) {
    if (slot == nullptr || directionItems.empty()) {
        return nullptr;
    }
    engine::GameObject* templ =
        directionItems[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(directionItems.size())))]
            .get();
    if (templ == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(templ, slot->transform()->parent());
    copy->transform()->set_localPosition(slot->transform()->localPosition());
    copy->SetActive(true);
    auto* arrow = copy->GetComponent<TamingItemControl>();
    if (arrow == nullptr) {
        engine::Debug::LogError(std::string(kTamingTag) + "arrow template " + templ->name() + " has no arrow");
        return nullptr;
    }
    arrow->onTimeOut = [this] { DeleteHeart(); };
    tipItemList.emplace_back(arrow);
    return arrow;
}

void TamingGameControl::OnUIButtonClick(studio::MirraUINormalButton* button) {
    // The signal also reports other buttons; just the four direction keys pass. The key is only a
    // filter: the direction compared later comes from the button's own TamingItemControl.
    if (button == nullptr || button->UseButtonID()) {
        return;
    }
    const std::string key = button->ButtonKey();
    if (key != "Top" && key != "Down" && key != "Left" && key != "Right") {
        return;
    }
    if (auto* tag = button->GetComponent<TamingItemControl>()) {
        ClickDirection(tag->direction);
    }
}

void TamingGameControl::ClickDirection(std::int32_t direction) {
    // Between rounds tipItemList is empty while currentIndex keeps its old value, so a press in
    // the pause is dropped here.
    if (tipItemList.empty() || currentIndex < 0 || currentIndex >= static_cast<std::int32_t>(tipItemList.size())) {
        return;
    }
    TamingItemControl* current = tipItemList[static_cast<std::size_t>(currentIndex)].get();
    // An arrow already answered or timed out takes no second answer.
    if (current == nullptr || current->isFinish) {
        return;
    }
    // The arrow is finished before the outcome is handled, because losing the last heart ends the
    // game and clears tipItemList.
    current->onTimeOut = nullptr;
    current->StopAnimation();
    if (direction == current->direction) {
        GameSignals::ProcessBarFill().Dispatch(TrainingData::tamingXP());
    } else {
        DeleteHeart();
    }
}

// Greys the first heart still alive and lowers heartCount. With three icons the count goes 3, 2,
// 1, 0 and the third miss loses. With two icons the third miss finds no live heart and loses
// directly; with five, the count still ends the game at the third.
void TamingGameControl::DeleteHeart() {
    bool found = false;
    for (engine::Ref<engine::Image>& heart : hearts) {
        engine::Image* image = heart.get();
        if (TamingHeartAlive(image)) {
            image->set_color(kTamingLostHeart);
            found = true;
            break;
        }
    }
    // A board without heart icons still counts its hearts.
    if (found || hearts.empty()) {
        heartCount -= 1;
        if (heartCount > 0) {
            return;
        }
    }
    Lose();
}

void TamingGameControl::Lose() {
    // StopGame clears isTamingGame, so a second call shows no second popup and sends no second
    // signal.
    if (!isTamingGame) {
        return;
    }
    heartCount = 0;
    StopGame();
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        popups->ShowPopupWithBase(kFailPopup, PrePopHideType::HideAll);
    }
    GameSignals::TamingCompleteSignal().Dispatch();
    // The fail popup offers paid retries, so the wallet bars come above it.
    ComUiBarBase* bars[] = {UiCoinControl::instance(), UiEnergyControl::instance(), UiDiamondControl::instance()};
    for (ComUiBarBase* bar : bars) {
        if (bar != nullptr) {
            bar->ShowUiAtTopLayer();
            bar->ShowUiAtPosY(kTamingGameControlBarSlideSeconds);
        }
    }
}

void TamingGameControl::TamingComplete() {
    Win(false);
}

// The caller decides how the routine ends: TamingComplete comes from the progress bar signal and
// lets StopGame stop it, while GameRoutine passes true and returns by itself.
void TamingGameControl::Win(bool fromRoutine) {
    if (!isTamingGame) {
        return;
    }
    if (fromRoutine) {
        // The routine ends by itself right after; stopping it from inside its own step is not allowed.
        m_GameRunning = false;
    }
    StopGame();
    isTamingGame = false;
    isComplete = true;
}

} // namespace game
