/*
 * Plays the dressage tournament around its duel, in two halves. Enter goes from the map to the
 * card screen, chooses a card, dresses rider and horse for its demands, pays for what is on trial
 * and stops once the duel scene has loaded. Finish has to run after the duel has led back to the
 * dressage scene, and it returns to the map. The duel itself is not played here. Both halves read
 * the tournament save, the player's record and the live scene objects, and they look the objects
 * up again or hold them in Refs because nearly every step takes several frames. After a step that
 * can fail, ScriptedPlayer's state is checked before the next one starts.
 */
#include "app/roads/DressageRoad.h"
#include "app/roads/RoadWait.h"
#include "app/ScriptedPlayer.h"

#include "app/StudioScenes.h"
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageDUControl.h"
#include "game/competition/DressageSceneManager.h"
#include "game/competition/DressageSelectCompetitionUIControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressUIControl.h"
#include "game/map/MainSceneManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace app {

namespace {

// The one limit for all scene and state waits in Enter and Finish.
constexpr float kSceneWaitLimit = 30.0f;

void Log(const std::string& text) {
    engine::Debug::Log("DressageRoad: " + text);
}

// The item button of the list showing `id`, else one of the list that meets the demand and shows on
// the screen; none when neither is there.
game::DressItemBtn* PieceFor(game::DressUIControl& panel, const game::LabelDemandStruct& need, const std::string& id) {
    // Answers in order of preference: the button with this id if it can be dressed now, else the
    // first dressable one that meets the demand, else the button with this id even though it
    // cannot be tapped yet. A result is therefore not always pressable, and the caller may have to
    // scroll to it.
    game::DressItemBtn* best = nullptr;
    for (const auto& ref : panel.allItemBtns) {
        game::DressItemBtn* button = ref.get();
        if (button != nullptr && button->selfData && button->selfData->id == id) {
            best = button;
        }
    }
    // A tap on a piece of a video or a store pack does nothing in the list: the player takes another
    // piece that fits.
    const auto dressable = [](const game::DressItemBtn& button) {
        return button.curLockTyoe != game::MirraLockType::RV && button.curLockTyoe != game::MirraLockType::IAP &&
               game::ScreenTouch::Pressable(button.gameObject());
    };
    if (best != nullptr && dressable(*best)) {
        return best;
    }
    // The fallback must meet the demand's colour and style labels as well as be dressable. The
    // list order decides between several that fit.
    for (const auto& ref : panel.allItemBtns) {
        game::DressItemBtn* button = ref.get();
        if (button != nullptr && button->selfData &&
            game::DressageDUControl::CheckFit(button->selfData->tagList, need.colorLabels, need.styleLabels) &&
            dressable(*button)) {
            return button;
        }
    }
    // This is either null or the wanted piece in a state that cannot be tapped, for example one
    // scrolled out of view.
    return best;
}

// The part of the item list the player sees: the scroll view's viewport, else the scroll view.
engine::Ref<engine::GameObject> ItemListView(const game::DressUIControl& panel) {
    // Without a scroll rect the answer is an empty Ref, so a caller has to allow for having no
    // view.
    engine::ScrollRect* scroll = panel.itemScrollRect.get();
    if (scroll == nullptr) {
        return {};
    }
    engine::Transform* view = scroll->viewport() != nullptr ? static_cast<engine::Transform*>(scroll->viewport())
                                                            : scroll->transform();
    return engine::Ref<engine::GameObject>(view->gameObject());
}

// The player dresses for the card as the step shows it: for each demand's best-fitting piece, the
// tab of the role that wears it, the piece's category and the piece in the item column.
engine::Routine DressForTheCard(engine::Ref<game::DressageDUControl> step) {
    // The demands are copied because the loop below spans many frames, in which the step may close
    // and take its own list with it.
    const std::vector<game::LabelDemandStruct> needs = step ? step->_needStructs : std::vector<game::LabelDemandStruct>{};
    for (const game::LabelDemandStruct& need : needs) {
        game::ClothesDataPtr item =
            need.BestFitCloth.empty() ? nullptr : game::GameAssetsControl::getClothData(need.BestFitCloth);
        // A demand with no best-fitting piece, or one whose piece has no clothes data, is skipped
        // without a log line.
        if (!step || !item) {
            continue;
        }
        // A piece counts as the horse's as soon as its role list names the horse; every other
        // piece is treated as the rider's.
        const bool forHorse =
            std::find(item->roleList.begin(), item->roleList.end(), game::ClothesDefine::horse) != item->roleList.end();
        // The tab is tapped only when the piece's role differs from the one shown. For a horse
        // piece with the rider's tab open this compares true with false and switches; with the
        // horse's tab open both are true and nothing is tapped.
        if (forHorse != (step->CurrentRoleType == game::RoleType::Horse_0)) {
            engine::Ref<engine::Button> tab = forHorse ? step->horseTable : step->girTable;
            engine::Routine tap = ScriptedPlayer::Tap(forHorse ? "the horse's tab" : "the rider's tab",
                                                      [tab]() -> engine::GameObject* { return tab ? tab->gameObject() : nullptr; });
            co_yield std::move(tap);
            if (ScriptedPlayer::Failed() || !step) {
                co_return;
            }
        }
        // A tab shows its role's categories once it has switched over.
        engine::Ref<game::DressCategoryBtn> category;
        // Looks at once and then every tenth of a second for about a second. The loop ends early
        // when the category appears or the step goes away.
        for (float waited = 0.0f; !category && step && waited <= 1.0f; waited += 0.1f) {
            engine::Ref<game::DressUIControl> panel(step->UIControl());
            // Hidden buttons are ignored, so a category that the current tab does not show cannot
            // be picked. A missing panel is treated as an empty list.
            for (const auto& button : panel ? panel->categoryBtnArr : std::vector<engine::Ref<game::DressCategoryBtn>>{}) {
                if (button && button->gameObject()->activeInHierarchy() && button->selfType == item->type) {
                    category = button;
                }
            }
            if (!category) {
                co_yield engine::WaitForSeconds{0.1f};
            }
        }
        if (!step) {
            co_return;
        }
        // The panel is fetched again after the waits, and this Ref is the one used for the rest of
        // this demand.
        engine::Ref<game::DressUIControl> panel(step->UIControl());
        if (!category) {
            // The step offers fewer categories than the clothes hold (the horse's leg warmers): for a
            // demand of any piece the player looks through the categories it shows for one that fits.
            Log("the step shows no category for " + game::ClothesTypeName(item->type) + "; the player looks for another piece that fits \"" +
                need.ToString() + "\"");
            bool dressed = false;
            // Rider first, then horse. Only a demand that any role may meet is searched this way;
            // one tied to a single role leaves the loop at once and ends in the "no piece" line
            // below.
            for (const bool horse : {false, true}) {
                if (dressed || !step || need.Target != game::LabelDemandStruct::TargetType::Any) {
                    break;
                }
                if (horse != (step->CurrentRoleType == game::RoleType::Horse_0)) {
                    engine::Ref<engine::Button> tab = horse ? step->horseTable : step->girTable;
                    engine::Routine tap = ScriptedPlayer::Tap(horse ? "the horse's tab" : "the rider's tab",
                                                              [tab]() -> engine::GameObject* { return tab ? tab->gameObject() : nullptr; });
                    co_yield std::move(tap);
                    if (ScriptedPlayer::Failed() || !step) {
                        co_return;
                    }
                    // Gives the tab half a second to switch before its categories are collected.
                    co_yield engine::WaitForSeconds{0.5f};
                }
                engine::Ref<game::DressUIControl> shown(step->UIControl());
                // The visible buttons are copied into a list of their own, because the taps below
                // span frames and the panel's array could change while it is being walked.
                std::vector<engine::Ref<game::DressCategoryBtn>> buttons;
                for (const auto& button : shown ? shown->categoryBtnArr : std::vector<engine::Ref<game::DressCategoryBtn>>{}) {
                    if (button && button->gameObject()->activeInHierarchy()) {
                        buttons.push_back(button);
                    }
                }
                for (const engine::Ref<game::DressCategoryBtn>& button : buttons) {
                    // A button that has vanished since the list was made is passed over, so the
                    // remaining categories are still tried.
                    if (!button || !shown || !step) {
                        continue;
                    }
                    if (!button->isSelected()) {
                        engine::Routine tap = ScriptedPlayer::Tap(
                            "the category button \"" + game::ClothesTypeName(button->selfType) + "\"",
                            [button]() -> engine::GameObject* { return button ? button->gameObject() : nullptr; });
                        co_yield std::move(tap);
                        if (ScriptedPlayer::Failed()) {
                            co_return;
                        }
                        // The wait is needed only after a tap; a category that was already
                        // selected has its pieces in the column.
                        co_yield engine::WaitForSeconds{1.0f};
                    }
                    if (!shown || !step) {
                        co_return;
                    }
                    // No particular piece is wanted here, so the choice falls to the first
                    // dressable one that meets the demand.
                    engine::Ref<game::DressItemBtn> piece(PieceFor(*shown, need, std::string()));
                    // Nothing in this category fits, so the search moves on to the next one.
                    if (!piece || !piece->selfData) {
                        continue;
                    }
                    // Copied before the tap, since the log line after it must not depend on the
                    // button still existing.
                    const std::string id = piece->selfData->id;
                    engine::Routine tap = ScriptedPlayer::Tap(
                        "the piece " + id, [piece]() -> engine::GameObject* { return piece ? piece->gameObject() : nullptr; });
                    co_yield std::move(tap);
                    if (ScriptedPlayer::Failed()) {
                        co_return;
                    }
                    Log(base::Format("the {0} is dressed in {1} for \"{2}\"", horse ? "horse" : "rider", id, need.ToString()));
                    // The break leaves only the category loop; this flag ends the role loop as
                    // well, so one demand is met by one piece.
                    dressed = true;
                    break;
                }
            }
            // An unmet demand is logged and does not fail the run. The remaining demands are still
            // tried.
            if (!dressed) {
                Log("no piece the step shows fits \"" + need.ToString() + "\"");
            }
            continue;
        }
        if (!category->isSelected()) {
            engine::Routine tap = ScriptedPlayer::Tap(
                "the category button \"" + game::ClothesTypeName(item->type) + "\"",
                [category]() -> engine::GameObject* { return category ? category->gameObject() : nullptr; });
            co_yield std::move(tap);
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
        }
        // The column moves to its worn item.
        co_yield engine::WaitForSeconds{1.0f};
        // The panel and the step are checked again after each wait, because leaving the dress-up
        // step destroys both the list and its buttons.
        if (!panel || !step) {
            co_return;
        }
        engine::Ref<game::DressItemBtn> piece(PieceFor(*panel, need, item->id));
        // A column the tap switched to may still be building its pieces: the player waits for them.
        for (int wait = 0; wait < 6 && panel && (!piece || !game::ScreenTouch::ScreenRect(piece->gameObject())); ++wait) {
            // Up to six rounds of half a second, three seconds in all. The piece is searched for
            // again each time, because a column still being built may replace its buttons or only
            // now offer the right one.
            co_yield engine::WaitForSeconds{0.5f};
            piece = engine::Ref<game::DressItemBtn>(panel ? PieceFor(*panel, need, item->id) : nullptr);
        }
        if (!panel || !step) {
            co_return;
        }
        // The piece found can be a substitute, so the id for the log comes from the button and
        // falls back to the item asked for when there is none.
        const std::string id = piece && piece->selfData ? piece->selfData->id : item->id;
        if (piece && !game::ScreenTouch::Pressable(piece->gameObject())) {
            // The list shows its worn piece; the one the card asks for lies further along it.
            engine::Routine scroll = ScriptedPlayer::ScrollIntoView(
                "the piece " + id, ItemListView(*panel), engine::Ref<engine::GameObject>(piece->gameObject()));
            co_yield std::move(scroll);
            if (ScriptedPlayer::Failed() || !step) {
                co_return;
            }
        }
        // The finder goes through the Ref, so a piece that is missing or destroyed gives null
        // instead of a dead pointer.
        engine::Routine tap = ScriptedPlayer::Tap(
            "the piece " + id, [piece]() -> engine::GameObject* { return piece ? piece->gameObject() : nullptr; });
        co_yield std::move(tap);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        Log(base::Format("the {0} is dressed in {1} for \"{2}\"", forHorse ? "horse" : "rider", id, need.ToString()));
    }
}

game::DressageSceneManager* Scene() {
    return engine::Object::FindObjectOfType<game::DressageSceneManager>();
}

// The dressage scene has loaded, its dress-up layer is taken and the arrival ranking has run.
bool DressageReady() {
    // Used as the arrival condition by both halves. Waiting for the effect to end matters because
    // the standing is logged and buttons are tapped straight afterwards.
    game::DressageSceneManager* scene = Scene();
    return SettledIn("Dressage") && scene != nullptr && scene->_dressageDuControl &&
           !scene->m_IsPlayingGfitEffect;
}

std::string Standing() {
    std::optional<game::DressageCompetiitonSaveData> save =
        game::DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        return "no tournament save";
    }
    // Ranks count from zero: rank 0 is logged as "place 1 of 50" and rank 49 as "place 50 of 50",
    // while 50 and above mean not ranked yet. The league index is raised by one in the same way.
    const std::string place = save->CurRank() >= 50 ? std::string("not ranked yet")
                                                    : base::Format("place {0} of 50", save->CurRank() + 1);
    return base::Format("{0} medals, {1}, league {2}", save->curMedalCount(), place,
                        game::DressageCompetitionDataManager::CurLeagueIndex() + 1);
}

// Each card as the player sees it: locked, resting, or its entry against what the player owns.
std::string Cards(game::DressageSelectCompetitionUIControl& screen, game::GameRecordStateModel& record) {
    std::string out;
    for (const auto& [index, ref] : screen.curDemandElementsDic) {
        const game::CompetitionDemandElement* card = ref.get();
        std::string state = "gone";
        if (card != nullptr) {
            // The wallet compared with the entry depends on the card, gems for one that is paid in
            // gems and coins otherwise.
            const int owned = card->Data.PaysInGems() ? record.diamond() : record.coinNum();
            // Locked is tested before resting, so a card that is both is logged with its level. A
            // card whose object has gone keeps the word "gone".
            state = card->IsLocked()  ? base::Format("locked until level {0}", card->lockLevel)
                    : card->inRefresh ? std::string("resting")
                                      : base::Format("entry {0} {1} of {2} owned{3}", card->Data.EntryCost(),
                                                     card->Data.EntryCurrency(), owned,
                                                     card->havePurchase ? ", paid before" : "");
        }
        // The keys count from zero and the log from one, so key 0 reads "card 1".
        out += base::Format("{0}card {1} {2}", out.empty() ? "" : "; ", index + 1, state);
    }
    return out.empty() ? std::string("no cards") : out;
}

// The first card the player can enter and pay for, or -1.
int ChooseCard(game::DressageSelectCompetitionUIControl& screen, game::GameRecordStateModel& record) {
    // Takes the first match in the dictionary's order, not the cheapest or the best paid.
    for (const auto& [index, ref] : screen.curDemandElementsDic) {
        game::CompetitionDemandElement* card = ref.get();
        if (card == nullptr || card->IsLocked() || card->inRefresh) {
            continue;
        }
        const int owned = card->Data.PaysInGems() ? record.diamond() : record.coinNum();
        // A card paid before needs no money now. Otherwise owning exactly the cost is enough: 100
        // coins enter a card that costs 100, 99 do not.
        if (card->havePurchase || owned >= card->Data.EntryCost()) {
            return index;
        }
    }
    return -1;
}

} // namespace

engine::Routine DressageRoad::Enter() {
    // A shared flag that stays alive in this routine's frame while WaitFor writes to it through a
    // raw pointer. Every wait but the weekly rest's uses it, and it must be read before the next
    // wait starts.
    auto reached = std::make_shared<bool>(false);
    engine::Routine onMap = WaitFor([] { return SettledIn(kMapSceneName); }, kSceneWaitLimit, reached.get());
    co_yield std::move(onMap);
    // The manager is looked up only after the wait, since it cannot be expected before the map has
    // settled.
    auto* map = engine::Object::FindObjectOfType<game::MainSceneManager>();
    if (!*reached || map == nullptr) {
        ScriptedPlayer::Fail("enter the dressage from the map", "the map is not shown");
        co_return;
    }
    Log("the map's dressage button");
    {
        engine::Routine step = ScriptedPlayer::PressMapCupEntry("CupBtn_du");
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    engine::Routine arrive = WaitFor(DressageReady, kSceneWaitLimit, reached.get());
    co_yield std::move(arrive);
    game::DressageSceneManager* scene = Scene();
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    // The card screen is dereferenced further down, so a scene that has loaded without it is
    // reported as a failed arrival.
    if (!*reached || scene == nullptr || !record || !scene->_selectCompetitionUi) {
        ScriptedPlayer::Fail("enter the dressage", "the dressage scene did not open");
        co_return;
    }
    Log("arrived: " + Standing());
    // In the tournament's weekly rest the screen shows when the next week opens and no card; the
    // player comes back then.
    if (std::optional<game::DressageCompetiitonSaveData> save = game::DressageCompetitionDataManager::CurSaveData();
        save && save->IsInRest()) {
        // The time comes from the record and not from the system clock, because the offset set
        // below is kept in that same record.
        const base::DateTime now = record->nowTime();
        // Rounded up, with a minute to spare, so that the moved clock lands after the opening and
        // not just before it. With 90.2 seconds left this gives 91 + 60 = 151 seconds, which the
        // log shows as 2 whole minutes.
        const int seconds = static_cast<int>(std::ceil((save->StartTime() - now).TotalSeconds())) + 60;
        ScriptedPlayer::SetUpDirectly(
            base::Format("move the clock {0} minutes on, to the week's opening", seconds / 60),
            "the tournament rests until then and the game has no control that ends a rest",
            [&] { record->set_timeOffset(record->timeOffset() + seconds); });
        bool open = false;
        engine::Routine wait = WaitFor(
            [] {
                // The save is read afresh at each check, so the wait sees the rest end and does
                // not test the copy taken above.
                std::optional<game::DressageCompetiitonSaveData> s = game::DressageCompetitionDataManager::CurSaveData();
                return s && !s->IsInRest();
            },
            kSceneWaitLimit, &open);
        co_yield std::move(wait);
        if (!open || Scene() == nullptr) {
            ScriptedPlayer::Fail("see the tournament's week open", "it still rests after the clock moved on");
            co_return;
        }
        // The screen gets two seconds to change from the rest view to the cards. The scene is then
        // looked up again, because the card screen is taken from it next.
        co_yield engine::WaitForSeconds{2.0f};
        scene = Scene();
        Log("the week is open: " + Standing());
    }
    game::DressageSelectCompetitionUIControl& screen = *scene->_selectCompetitionUi;
    int index = ChooseCard(screen, *record);
    // No choice can also mean cards that are resting or too dear; only a locked first card is
    // helped by a change of level.
    if (index < 0 && !screen.curDemandElementsDic.empty()) {
        if (game::CompetitionDemandElement* first = screen.Card(0); first != nullptr && first->IsLocked()) {
            // The scripted run plays as a player who reached the tournament's first card.
            Log(base::Format(
                "the first card opens at level {0}; the run's player is level {1} and is raised to it",
                first->lockLevel, record->level()));
            ScriptedPlayer::DirectCall(base::Format("the player's level is set to {0}", first->lockLevel),
                                       "the levels between are not played in this road");
            // The order matters: first the level, then InitLock so that the card works out its
            // lock from the new level, then a second choice. With a card that opens at level 8 and
            // a player at level 3, the level becomes 8. The card can still be refused for its
            // entry cost.
            record->set_level(first->lockLevel);
            screen.Card(0)->InitLock();
            index = ChooseCard(screen, *record);
        }
    }
    // The message lists the state of every card, so the log shows whether locks, rests or the
    // wallet stood in the way.
    if (index < 0) {
        ScriptedPlayer::Fail("enter a dressage card", "no card can be entered now: " + Cards(screen, *record));
        co_return;
    }
    game::CompetitionDemandElement* card = screen.Card(index);
    Log(base::Format("card {0} \"{1}\": entry {2} {3}{4}, reward {5} medals", index + 1,
                     game::DressageCompetitionDataManager::GetCompetitionName(card->Data.TitleName),
                     card->Data.EntryCost(), card->Data.EntryCurrency(),
                     card->havePurchase ? " (paid before)" : "", card->Data.RewardCount));
    // Noted before the card is tapped, because the entry is paid between this point and the log
    // line in the dress-up step.
    const int coins = record->coinNum();
    const int gems = record->diamond();
    {
        // The cards slide up into place after the screen's title intro; a tap on a card still on its
        // way misses its button.
        engine::Ref<game::CompetitionDemandElement> chosen(card);
        // The resting height is copied into the check, so the wait does not have to reach the
        // screen object for it.
        const float placeY = screen.m_localPosY;
        engine::Routine inPlace = WaitFor(
            [chosen, placeY] {
                // Within half a unit counts as in place, since a moving card may not stop on the
                // exact number. A card that has been destroyed also ends the wait, and the tap
                // after it then finds no button.
                return !chosen || std::fabs(chosen->transform()->localPosition().y - placeY) < 0.5f;
            },
            kSceneWaitLimit, reached.get());
        co_yield std::move(inPlace);
        if (!*reached) {
            ScriptedPlayer::Fail(base::Format("tap card {0}'s select button", index + 1),
                                 "the card never came to rest in its place");
            co_return;
        }
    }
    {
        engine::Ref<game::CompetitionDemandElement> chosen(card);
        engine::Routine tap =
            ScriptedPlayer::Tap(base::Format("card {0}'s select button", index + 1), [chosen] {
                // The card and its button are both tested at each call, because the card may be
                // removed while the tap is being made.
                game::CompetitionDemandElement* c = chosen.get();
                return c != nullptr && c->selectButton ? c->selectButton->gameObject() : nullptr;
            });
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    engine::Routine dressed = WaitFor(
        [] {
            game::DressageDUControl* step = game::DressageDUControl::Instance();
            // The step's object can exist before the step has begun, so its own flag is waited for
            // as well.
            return step != nullptr && step->InStep;
        },
        kSceneWaitLimit, reached.get());
    co_yield std::move(dressed);
    // Fetched after the wait: an instance seen by the check is not certain to be there once the
    // routine resumes.
    game::DressageDUControl* step = game::DressageDUControl::Instance();
    if (!*reached || step == nullptr) {
        ScriptedPlayer::Fail("open the dressage's dress-up step", "it did not open");
        co_return;
    }
    // The amounts are the wallet before the tap minus the wallet now: 1000 coins before and 800
    // now log 200 paid.
    Log(base::Format("paid {0} coins and {1} gems; in the dress-up step with {2} demands, all met: {3}",
                     coins - record->coinNum(), gems - record->diamond(), step->_needStructs.size(),
                     step->isAllFit ? "yes" : "no"));
    // When the clothes already worn meet every demand, nothing is changed and nothing new goes on
    // trial.
    if (!step->isAllFit) {
        engine::Routine dress = DressForTheCard(engine::Ref<game::DressageDUControl>(step));
        co_yield std::move(dress);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        // Dressing takes many frames, so the old pointer is replaced by a fresh lookup before the
        // result is read.
        step = game::DressageDUControl::Instance();
        if (step == nullptr) {
            ScriptedPlayer::Fail("complete the dress-up step", "it closed while the rider was dressed");
            co_return;
        }
        // The answer is only logged. The complete button is tapped even when some demand is unmet.
        Log(std::string("after dressing, all demands met: ") + (step->isAllFit ? "yes" : "no"));
    }
    co_yield engine::WaitForSeconds{1.0f};
    {
        engine::Routine tap = ScriptedPlayer::Tap("the dress-up step's complete button", [] {
            game::DressageDUControl* s = game::DressageDUControl::Instance();
            return s != nullptr && s->_completeButton ? s->_completeButton->gameObject() : nullptr;
        });
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // What was worn on trial is paid before the duel.
    co_yield engine::WaitForSeconds{0.7f};
    // The popup is optional. When it does not come up the routine goes straight on to wait for the
    // duel.
    if (auto* popup = engine::Object::FindObjectOfType<game::DressNeedPayPopup>()) {
        Log(base::Format("the pay popup asks {0} coins and {1} gems; the player buys", popup->totalPrice,
                         popup->totalGem));
        engine::Ref<game::DressNeedPayPopup> pay(popup);
        engine::Routine buy = ScriptedPlayer::Tap("the pay popup's Buy button", [pay]() -> engine::GameObject* {
            // The Buy button is offered to the tap only once the popup accepts input; before that
            // the finder answers null.
            return pay && pay->handleBackEvent ? game::ScreenTouch::Find(pay->transform(), "Body/BuyBtn") : nullptr;
        });
        co_yield std::move(buy);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
    }
    // Both ways, with or without the pay popup, end in this wait. Enter finishes here with the
    // duel scene loaded, and playing the duel is left to the caller.
    engine::Routine duel = WaitFor([] { return SettledIn("MiniGameDemo"); }, kSceneWaitLimit, reached.get());
    co_yield std::move(duel);
    if (!*reached) {
        ScriptedPlayer::Fail("enter the duel", "the duel scene did not load");
        co_return;
    }
    Log("the duel scene is loaded");
}

engine::Routine DressageRoad::Finish() {
    auto reached = std::make_shared<bool>(false);
    // The same condition as on the first arrival, so it also waits for the effect to end before
    // the new standing is logged.
    engine::Routine back = WaitFor(DressageReady, kSceneWaitLimit, reached.get());
    co_yield std::move(back);
    game::DressageSceneManager* scene = Scene();
    if (!*reached || scene == nullptr) {
        ScriptedPlayer::Fail("come back to the dressage scene after the duel", "the dressage scene is not shown");
        co_return;
    }
    Log("back from the duel: " + Standing());
    // A short pause before the back button is tapped, so that the screen is not left in the same
    // moment it is reached.
    co_yield engine::WaitForSeconds{1.0f};
    {
        // The button is named by its scene and its path there, so no reference to the card screen
        // has to be held from Enter.
        engine::Routine tap = ScriptedPlayer::TapInScenes("the dressage scene's back button", "SelectCompetitionUi",
                                                          "Buttons/BackToMap");
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    // The flag still holds the result of the first wait until this one has run, so it is tested
    // only after the yield.
    engine::Routine map = WaitFor([] { return SettledIn(kMapSceneName); }, kSceneWaitLimit, reached.get());
    co_yield std::move(map);
    if (!*reached) {
        ScriptedPlayer::Fail("go back to the map from the dressage", "the map did not load");
        co_return;
    }
    Log("back on the map");
}

} // namespace app
