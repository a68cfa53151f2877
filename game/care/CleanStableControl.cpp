/*
 * Runs the memory game as one coroutine, PlayGame, steered from outside by cell events and host
 * calls. StartGame loads the settings, picks the cell set for the grid size and starts the
 * routine, which counts down and then repeats turns of drawing, showing, covering and waiting.
 * Taps come back through the subscriptions made by BindCells: ClickRight raises the count the
 * routine waits for, and ClickError takes hearts until GameFail stops the routine. All of them
 * work on pooItems, so the set must be chosen before the routine starts.
 */
#include "game/care/CleanStableControl.h"

#include "game/care/CleanStableBgEffectControl.h"
#include "game/care/CleanStableItemControl.h"
#include "game/care/StableData.h"
#include "game/care/StableTweens.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ObjectShow.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/audio/MirraAudio.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::CleanStableControl)

namespace game {

namespace {

constexpr const char* kPlayRoutine = "PlayGame";

} // namespace

void CleanStableControl::StartGame() {
    StableData& data = StableData::Current();
    if (!data.isTestMode && recordStateModel) {
        // The level is held to the rows that exist: 0 reads row 1 and 30 reads row 26. Test mode
        // keeps the values already in StableData.
        data.LoadLevel(std::clamp(recordStateModel->PooLevel(), 1, kMaxPooLevel));
    }
    data.ClampToBounds();
    round = 0;
    GameSignals::ProcessBarInit().Dispatch();
    SetShown(processUI, true);
    const int grid = data.gridSize;
    if (grid <= 3) {
        pooItems = poo9Items;
        cleanStableGridUI = cleanStable9GridUI;
        if (Grid9Parent) {
            Grid9Parent->gameObject()->SetActive(true);
        }
    } else if (grid == 4) {
        pooItems = poo16Items;
        cleanStableGridUI = cleanStable16GridUI;
        if (Grid16Parent) {
            Grid16Parent->gameObject()->SetActive(true);
        }
    } else if (grid == 5) {
        pooItems = poo25Items;
        cleanStableGridUI = cleanStable25GridUI;
        if (Grid25Parent) {
            Grid25Parent->gameObject()->SetActive(true);
        }
    } else {
        pooItems = poo36Items;
        cleanStableGridUI = cleanStable36GridUI;
        if (Grid36Parent) {
            Grid36Parent->gameObject()->SetActive(true);
        }
    }
    SetShown(cleanStableGridUI, true);
    InitHeart();
    // Ends a routine still running before a new one starts, as both would write the same round,
    // draw and tap count. It also clears _playing, so the flag is set after it.
    StopPlayRoutine();
    _playing = true;
    StartCoroutine(PlayGame(), kPlayRoutine);
}

// Lights as many hearts as the settings give lives, held to the number of pictures. With 2 lives,
// heart 2 turns transparent and hearts 0 and 1 are lit.
void CleanStableControl::InitHeart() {
    isFail = false;
    const int lives = std::clamp(StableData::Current().lives, 0, static_cast<int>(hearts.size()));
    herartCount = lives;
    for (int i = static_cast<int>(hearts.size()) - 1; i >= lives; --i) {
        if (engine::Image* heart = hearts[static_cast<std::size_t>(i)].get()) {
            heart->set_color(kHeartOff);
        }
    }
    for (int i = 0; i < lives; ++i) {
        if (engine::Image* heart = hearts[static_cast<std::size_t>(i)].get()) {
            heart->set_color(kHeartLit);
        }
    }
}

void CleanStableControl::StopPlayRoutine() {
    StopCoroutine(kPlayRoutine);
    _playing = false;
    BindCells(false);
}

// The routine can be stopped halfway through the countdown, which would leave its picture on
// screen.
void CleanStableControl::HideCounterAndCountDown() {
    SetShown(pooCountObj, false);
    if (engine::Image* image = countDown.get()) {
        image->gameObject()->SetActive(false);
    }
}

// Deactivating the backgrounds also readies the next fade-in, which runs in their OnEnable.
void CleanStableControl::HideGrids() {
    for (const auto& bg : Backgrounds()) {
        if (bg) {
            bg->gameObject()->SetActive(false);
        }
    }
    SetShown(cleanStableGridUI, false);
    SetShown(processUI, false);
}

engine::Routine CleanStableControl::HideAfter(float seconds) {
    co_yield engine::WaitForSeconds{seconds};
    HideGrids();
}

void CleanStableControl::CloseAllUI() {
    HideCounterAndCountDown();
    for (const auto& bg : Backgrounds()) {
        if (bg && bg->gameObject()->activeSelf()) {
            bg->SetBgDisapper();
        }
    }
    for (const auto& cell : pooItems) {
        if (cell) {
            cell->SetItemUnActive();
        }
    }
    // The wait matches the 0.3 seconds of the background and cell fades; hiding the grid sooner
    // would cut them off.
    StartCoroutine(HideAfter(0.3f), "HideAfter");
}

void CleanStableControl::StopGame() {
    StopPlayRoutine();
    CloseAllUI();
}

void CleanStableControl::StopGameSuccess() { StopPlayRoutine(); }

// Clears the board at once, without the fades of CloseAllUI. The next game begins only with a call
// to StartGame.
void CleanStableControl::TryAgainGame() {
    HideCounterAndCountDown();
    StopPlayRoutine();
    for (const auto& cell : pooItems) {
        if (cell) {
            cell->SetItemTryAgain();
        }
    }
    HideGrids();
}

// Tokens are matched to cells by index. Old subscriptions are dropped first in either case, so
// binding twice does not count one tap twice.
void CleanStableControl::BindCells(bool bind) {
    for (std::size_t i = 0; i < _cellTokens.size() && i < pooItems.size(); ++i) {
        if (CleanStableItemControl* cell = pooItems[i].get()) {
            cell->OnTapErrorAction.Unsubscribe(_cellTokens[i].first);
            cell->OnTapRightAction.Unsubscribe(_cellTokens[i].second);
        }
    }
    _cellTokens.clear();
    if (!bind) {
        return;
    }
    engine::Ref<CleanStableControl> self(this);
    for (const auto& ref : pooItems) {
        CleanStableItemControl* cell = ref.get();
        if (cell == nullptr) {
            // An empty slot still takes a pair, or later tokens would line up with the wrong
            // cells.
            _cellTokens.emplace_back(0, 0);
            continue;
        }
        const base::EventToken error = cell->OnTapErrorAction.Subscribe([self] {
            if (self) {
                self->ClickError();
            }
        });
        const base::EventToken right = cell->OnTapRightAction.Subscribe([self] {
            if (self) {
                self->ClickRight();
            }
        });
        _cellTokens.emplace_back(error, right);
    }
}

// The lead-in is 1 second plus 1 second for each countdown picture, so three pictures put the
// first turn at 4 seconds.
engine::Routine CleanStableControl::PlayGame() {
    co_yield engine::WaitForSeconds{0.5f};
    SetShown(otherUIObj, true);
    co_yield engine::WaitForSeconds{0.5f};
    for (const auto& sprite : countDownImg) {
        if (engine::Image* image = countDown.get()) {
            image->set_sprite(sprite.get());
            image->transform()->set_localScale(engine::Vector3::zero());
            image->gameObject()->SetActive(true);
            studio::MirraAudio::PlaySound("321_all");
            stabletween::LocalScale(image->transform(), engine::Vector3::one(), 0.5f, tween::Ease::OutBack);
        }
        co_yield engine::WaitForSeconds{0.5f};
        if (engine::Image* image = countDown.get()) {
            image->gameObject()->SetActive(false);
        }
        co_yield engine::WaitForSeconds{0.5f};
    }
    if (engine::Image* image = countDown.get()) {
        image->gameObject()->SetActive(false);
    }
    const StableData& data = StableData::Current();
    const int cells = static_cast<int>(pooItems.size());
    // A grid with fewer cells than the settings ask for could never fill the turn's draw.
    const int poo = std::min(data.PooNumber, cells);
    // With nothing to hide the loop is skipped, as its wait for taps would be met at once, turn
    // after turn.
    while (round <= kMaxRounds - 1 && poo > 0) {
        round += 1;
        randomPooIndex.clear();
        if (engine::Text* text = pooCountText.get()) {
            text->set_text("0/" + std::to_string(poo));
        }
        SetShown(pooCountObj, true);
        // Repeated draws are thrown away, and the loop can end because poo is no larger than
        // cells. Sorting makes the heaps appear in cell order, not draw order: with three to
        // place, draws of 7, 2, 7 and 4 give 2, 4, 7.
        while (static_cast<int>(randomPooIndex.size()) < poo) {
            const int index = engine::Random::Range(0, cells);
            if (std::find(randomPooIndex.begin(), randomPooIndex.end(), index) == randomPooIndex.end()) {
                randomPooIndex.push_back(index);
                std::sort(randomPooIndex.begin(), randomPooIndex.end());
            }
        }
        for (int index : randomPooIndex) {
            if (CleanStableItemControl* cell = pooItems[static_cast<std::size_t>(index)].get()) {
                cell->SetItemActive();
            }
            co_yield engine::WaitForSeconds{data.timeBetweenExposures};
        }
        clickRightCount = 0;
        // Cells without dung are set up too: this opens each cell for one tap and tells it whether
        // it holds a heap.
        for (int i = 0; i < cells; ++i) {
            if (CleanStableItemControl* cell = pooItems[static_cast<std::size_t>(i)].get()) {
                cell->InitItem(std::find(randomPooIndex.begin(), randomPooIndex.end(), i) != randomPooIndex.end());
            }
        }
        BindCells(true);
        co_yield engine::WaitForSeconds{data.revelTime};
        for (const auto& ref : pooItems) {
            if (CleanStableItemControl* cell = ref.get()) {
                cell->SetItemHidden();
            }
            co_yield engine::WaitForSeconds{0.05f};
        }
        // A cell accepts one tap per turn, so the count reaches poo only through that many
        // different cells.
        engine::WaitUntil found{[this, poo] { return clickRightCount >= poo; }};
        co_yield std::move(found);
        GameSignals::ProcessBarFill().Dispatch(poo * data.eachPooXP);
        clickRightCount = 0;
        // Unbound until the next turn, so taps during the clearing cost no hearts.
        BindCells(false);
        co_yield engine::WaitForSeconds{0.5f};
        // After turn 100 the routine ends here with the grid left on show.
        if (round > kMaxRounds - 1) {
            break;
        }
        for (const auto& ref : pooItems) {
            if (CleanStableItemControl* cell = ref.get()) {
                cell->SetItemUnActiveAnimation();
            }
            co_yield engine::WaitForSeconds{0.05f};
        }
        SetShown(pooCountObj, false);
        co_yield engine::WaitForSeconds{1.0f};
    }
    _playing = false;
}

void CleanStableControl::ClickRight() {
    clickRightCount += 1;
    if (engine::Text* text = pooCountText.get()) {
        text->set_text(std::to_string(clickRightCount) + "/" + std::to_string(StableData::Current().PooNumber));
    }
}

// Takes the lit heart with the highest index; of the three heart colours only kHeartLit has alpha
// 1, so alpha tells lit from lost. From 2 lives, the first wrong tap darkens heart 1, the second
// darkens heart 0 and starts GameFail, and isFail makes later ones count for nothing.
void CleanStableControl::ClickError() {
    if (isFail) {
        return;
    }
    for (int i = herartCount - 1; i >= 0; --i) {
        engine::Image* heart = i < static_cast<int>(hearts.size()) ? hearts[static_cast<std::size_t>(i)].get() : nullptr;
        if (heart != nullptr && heart->color().a == 1.0f) {
            heart->set_color(kHeartLost);
            herartCount -= 1;
            if (herartCount <= 0) {
                isFail = true;
                StartCoroutine(GameFail(), "GameFail");
            }
            return;
        }
    }
    // Reached when no lit heart was found: a game set to 0 lives fails on its first wrong tap.
    if (herartCount <= 0) {
        isFail = true;
        StartCoroutine(GameFail(), "GameFail");
    }
}

engine::Routine CleanStableControl::GameFail() {
    co_yield engine::WaitForSeconds{0.5f};
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        popups->ShowPopupWithPrefab(kFailPopup, PrePopHideType::HideAll);
    }
    // This routine runs under its own name, so stopping PlayGame here does not end it before the
    // bars are raised.
    StopPlayRoutine();
    std::vector<ComUiBarBase*> bars = {UiCoinControl::instance(), UiEnergyControl::instance(),
                                       UiDiamondControl::instance()};
    for (ComUiBarBase* bar : bars) {
        if (bar != nullptr) {
            bar->ShowUiAtTopLayer();
            bar->ShowUiAtPosY(0.5f);
        }
    }
}

} // namespace game
