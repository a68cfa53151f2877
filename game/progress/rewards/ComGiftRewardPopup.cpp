/*
 * Shows a gift box that opens and gives out its reward. An opener such as ShowGiftBox sets the
 * type and options, Start picks the box model and the reward for that type, grants through the
 * reward tool and sends the reports, and OnShowFinished starts ShowGiftEffect, which plays the
 * box, lets the tool show the icons and closes the popup. The reward lives in the tool's
 * rewardData: one placed there beforehand is kept, and a box without one closes in Start. Type,
 * level, medal and any forced model therefore have to be set before Start runs.
 */
#include "game/progress/rewards/ComGiftRewardPopup.h"

#include "game/core/analytics/GameDDNALevelUpData.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/core/MissionData.h"
#include "game/core/PlayerAction.h"
#include "game/core/TaskData.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

// The names become part of the analytics button id, as in "LevelUp_gift_box", so changing one
// changes what is reported. A value outside the enum also gives "None".
std::string GiftTypeName(GiftType type) {
    switch (type) {
    case GiftType::LevelUp: return "LevelUp";
    case GiftType::Competition: return "Competition";
    case GiftType::Truck: return "Truck";
    case GiftType::FashionMission: return "FashionMission";
    case GiftType::DailyMission: return "DailyMission";
    case GiftType::FreeRide: return "FreeRide";
    case GiftType::Gift: return "Gift";
    case GiftType::RvGift: return "RvGift";
    case GiftType::DressageRankSeason: return "DressageRankSeason";
    case GiftType::TapResearch: return "TapResearch";
    case GiftType::None: return "None";
    }
    return "None";
}

namespace {

// Position and the uniform scale go to the holder, yaw to the model placed inside it, hideY to
// hideGiftModelY, and badgeX to the amount badge.
struct HolderRow {
    engine::Vector3 position;
    float scale;
    float yaw;
    float hideY;
    float badgeX;
};

// Holder placement by box index 1 to 9.
const HolderRow* HolderOf(int index) {
    // Static, so the pointer handed out stays valid after the call.
    static const HolderRow kRows[] = {
        {{0, -665, -130}, 3500, -145, -860, 100},  // 1
        {{0, -810, -130}, 4500, 145, -990, 125},   // 2
        {{0, -783, -130}, 4000, 145, -920, 145},   // 3
        {{0, -480, -130}, 2500, 145, -660, 125},   // 4
        {{19, -1084, -2}, 800, -170, -1308, 145},  // 5
        {{19, -929, -2}, 800, -170, -1119, 145},   // 6
        {{19, -929, -2}, 800, -170, -1119, 145},   // 7
        {{0, -810, -130}, 4500, 145, -990, 125},   // 8
        {{0, -810, -130}, 4800, 145, -990, 125},   // 9
    };
    // Index 4 reads the fourth row, kRows[3]; 0 and anything above 9 give null, which
    // InitModelParent answers with a default placement.
    return index >= 1 && index <= 9 ? &kRows[index - 1] : nullptr;
}

// Does nothing when the bar does not exist at the moment.
template <class Bar> void LowerBar() {
    if (Bar* bar = ComUiBarBase::InstanceOf<Bar>()) {
        bar->HideUiAtLowLayer(-1000);
    }
}

} // namespace

std::string ComGiftRewardPopup::GiftModelName(int index) {
    // The number is padded to three digits, so 4 gives "giftbox@004"; 9 has a name of its own
    // outside that pattern.
    return index == 9 ? std::string("giftbox@006_du_rank_season") : base::Format("giftbox@{0:D3}", index);
}

// Returns null, after logging, if the popup cannot be shown. The caller may go on to set the
// level, medal or reward on the result, as long as Start has not run yet.
ComGiftRewardPopup* ComGiftRewardPopup::ShowGiftBox(GiftType type, bool saveRewardAtStart,
                                                    PrePopHideType hideType) {
    auto* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("ComGiftRewardPopup->ShowGiftBox: no popup manager");
        return nullptr;
    }
    auto* popup = dynamic_cast<ComGiftRewardPopup*>(manager->ShowPopupWithBase(kTemplatePath, hideType, nullptr));
    if (popup == nullptr) {
        engine::Debug::LogError("ComGiftRewardPopup->ShowGiftBox: the template [ComGiftRewardPopup] has no gift box");
        return nullptr;
    }
    popup->giftType = type;
    if (ComGiftRewardTool* tool = popup->giftRewardTool.get()) {
        tool->saveRewardAtStart = saveRewardAtStart;
    }
    return popup;
}

// Draws a box's contents without showing anything, for the three types listed; other types give no
// reward. The result can be handed to ShowGrantedBox, so that the box shows this draw and not a
// second one.
std::optional<GameRewardData> ComGiftRewardPopup::DrawReward(GiftType type) {
    GameGiftBoxesGLD* table = GameAssetsControl::gameGiftBoxesGLD();
    if (table == nullptr) {
        engine::Debug::LogError(
            "ComGiftRewardPopup->DrawReward: the gift-box table is not loaded; the box holds "
            "nothing");
        return std::nullopt;
    }
    switch (type) {
    case GiftType::Truck:
        return table->GetCarRewardData();
    case GiftType::DailyMission:
        return table->GetDailyMissionGift();
    case GiftType::FashionMission:
        return table->GetFashionMissionGift();
    default:
        return std::nullopt;
    }
}

ComGiftRewardPopup* ComGiftRewardPopup::ShowGrantedBox(GiftType type, GameRewardData reward,
                                                       PrePopHideType hideType) {
    // The false turns saveRewardAtStart off in the tool: the reward passed in is there to be
    // shown.
    ComGiftRewardPopup* popup = ShowGiftBox(type, false, hideType);
    if (popup != nullptr) {
        if (ComGiftRewardTool* tool = popup->giftRewardTool.get()) {
            // ApplyGiftType draws only while rewardData is empty, so filling it here fixes what
            // the box contains.
            tool->rewardData = std::move(reward);
        }
    }
    return popup;
}

// Selects the longer opening sequence in ShowGiftEffect and switches off the scale and alpha
// effects. It has to be called before that routine starts, which reads m_EnableMove once near its
// beginning.
void ComGiftRewardPopup::ForceUseShowByMove(engine::Vector3 startPos, engine::Vector3 startScale) {
    m_EnableMove = true;
    m_StartPos = startPos;
    m_StartScale = startScale;
    useScaleEffect = false;
    useAlphaEffect = false;
}

// Records the name of the state; nothing is animated in this method.
void ComGiftRewardPopup::PlayBoxState(const std::string& state) { _boxState = state; }

// Chooses model index, reward and reports by gift type. The index is set even when no reward could
// be loaded; Start decides afterwards whether there is anything to show.
void ComGiftRewardPopup::ApplyGiftType() {
    ComGiftRewardTool* tool = giftRewardTool.get();
    GameGiftBoxesGLD* table = GameAssetsControl::gameGiftBoxesGLD();
    // Runs the draw only if there is a tool without a reward and a loaded table, so the lambdas
    // passed in can use both pointers unchecked.
    auto load = [&](auto&& make) {
        if (tool != nullptr && !tool->rewardData && table != nullptr) {
            make();
        }
    };
    switch (giftType) {
    case GiftType::LevelUp:
        load([&] { tool->rewardData = table->GetLevelUpGift(curLevel); });
        giftIndex = 4;
        _SendReward = true;
        // The level-up event goes out in either case, with zero counts when there is no reward.
        if (tool != nullptr && tool->rewardData) {
            const GameRewardData& r = *tool->rewardData;
            game::GameDDNALevelUpData::LunchDDNA(curLevel, r.GetRewardCount("Gem"), r.GetRewardCount("Coin"),
                                                      r.GetRewardCount("Energy"));
        } else {
            game::GameDDNALevelUpData::LunchDDNA(curLevel, 0, 0, 0);
        }
        break;
    case GiftType::Competition:
        load([&] {
            // An empty result leaves rewardData unset, and Start then closes the popup.
            if (auto gift = table->GetCompetitionGift(curCompetitionLevel, curMedal)) {
                tool->rewardData = std::move(*gift);
            }
        });
        // Medal 1 gives box 3, medal 2 box 2 and medal 3 box 1; any other value leaves giftIndex
        // as it was.
        if (curMedal >= 1 && curMedal <= 3) {
            giftIndex = 4 - curMedal;
        }
        break;
    case GiftType::Truck:
        load([&] { tool->rewardData = table->GetCarRewardData(); });
        giftIndex = 4;
        _SendReward = true;
        // Makes Start send a completed mission event in addition to the reward report.
        _SendTruck = true;
        break;
    case GiftType::FashionMission:
        load([&] {
            if (auto gift = table->GetFashionMissionGift()) {
                tool->rewardData = std::move(*gift);
            }
        });
        giftIndex = 2;
        _SendReward = true;
        break;
    case GiftType::DailyMission:
        load([&] { tool->rewardData = table->GetDailyMissionGift(); });
        giftIndex = 2;
        _SendReward = true;
        break;
    case GiftType::FreeRide:
        // Medals 0, 1 and 2 give boxes 5, 6 and 7. No reward is drawn for this type, so the opener
        // has to supply it.
        if (curMedal >= 0 && curMedal <= 2) {
            giftIndex = curMedal + 5;
        }
        _SendReward = true;
        break;
    case GiftType::DressageRankSeason:
        // Needs no gift-box table, so it does not go through load and makes the test for a tool
        // and an existing reward itself.
        if (tool != nullptr && !tool->rewardData) {
            GameRewardData season;
            if (ClothesDataPtr item = GameAssetsControl::getClothData("girl_headgear_001_001")) {
                season.gainCoinClotheData.push_back(std::move(item));
            } else {
                engine::Debug::LogError("ComGiftRewardPopup: the season's clothes [girl_headgear_001_001] is not in "
                                        "the catalogue; the box holds nothing");
            }
            // Assigned even if the item was not found. An empty reward still counts as present, so
            // Start continues with the show.
            tool->rewardData = std::move(season);
        }
        giftIndex = 9;
        break;
    case GiftType::Gift:
    case GiftType::RvGift:
    case GiftType::TapResearch:
    case GiftType::None:
        break;
    }
}

// Places the holder for the chosen box and stores the yaw in m_GiftEulr. Start calls it after the
// index is final and before it creates the model, which takes its name and rotation from here.
void ComGiftRewardPopup::InitModelParent() {
    m_GiftModelPath = GiftModelName(giftIndex);
    engine::GameObject* holder = modelParent.get();
    if (holder == nullptr) {
        return;
    }
    engine::Transform* t = holder->transform();
    const HolderRow* row = HolderOf(giftIndex);
    if (row == nullptr) {
        // An index without a row keeps the holder's position and gets this general size and yaw.
        t->set_localScale({3500, 3500, 3500});
        m_GiftEulr.y = 145;
        return;
    }
    t->set_localPosition(row->position);
    t->set_localScale({row->scale, row->scale, row->scale});
    t->set_localEulerAngles({-10, 0, 0});
    m_GiftEulr.y = row->yaw;
    // Stored here and not applied to the holder.
    hideGiftModelY = row->hideY;
    if (engine::GameObject* badge = rewardAmountBadge.get()) {
        badge->transform()->set_localPosition({row->badgeX, -295, -360});
    }
}

void ComGiftRewardPopup::Start() {
    studio::MirraAudio::PlaySound("present_show");
    if (engine::GameObject* badge = rewardAmountBadge.get()) {
        badge->SetActive(false);
    }
    // These two types leave the status bars where they are and skip ApplyGiftType, so their reward
    // must already be in the tool and no reward or truck report is sent for them.
    if (giftType == GiftType::Gift) {
        giftIndex = 3;
    } else if (giftType == GiftType::RvGift) {
        giftIndex = 8;
    } else {
        LowerBar<UiXpControl>();
        LowerBar<UiEnergyControl>();
        LowerBar<UiCoinControl>();
        LowerBar<UiDiamondControl>();
        ApplyGiftType();
    }
    // Overrides the index chosen by type; 0 or less means no override. It must come before
    // InitModelParent, which uses the final index.
    if (m_ForceGiftModelIndex > 0) {
        giftIndex = m_ForceGiftModelIndex;
    }
    InitModelParent();
    if (engine::GameObject* holder = modelParent.get()) {
        engine::GameObject* model = nullptr;
        if (engine::Templates::Load(m_GiftModelPath) != nullptr) {
            model = engine::Object::Instantiate(engine::Templates::Load(m_GiftModelPath), holder->transform());
        } else {
            // Without a template an empty object of that name stands in, so the later steps still
            // have a model to switch on and off.
            model = engine::GameObject::Create(m_GiftModelPath, holder->transform());
        }
        model->transform()->set_localEulerAngles(m_GiftEulr);
        // Hidden until ShowGiftEffect switches it on, or the competition case further down.
        model->SetActive(false);
        giftModel = engine::Ref<engine::GameObject>(model);
    }
    for (auto& light : lightUis) {
        if (engine::GameObject* l = light.get()) {
            l->SetActive(false);
        }
    }

    ComGiftRewardTool* tool = giftRewardTool.get();
    if (tool == nullptr || !tool->rewardData) {
        // Nothing to give: no grant, no show, no report.
        ComPopupBase::Start();
        CloseWithoutAnimation();
        return;
    }
    // A competition box is already visible and turning while the popup opens, so the scale effect
    // is turned off before the base Start runs.
    if (giftType == GiftType::Competition) {
        if (engine::GameObject* model = giftModel.get()) {
            model->SetActive(true);
        }
        PlayBoxState("rotate_Idle");
        useScaleEffect = false;
    }
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        // What the opener marked on the record (a level's pending show taken off, what it unlocks) and
        // the gift granted at the start reach the file together: a kill between them would drop the gift.
        PlayerAction action("gift box", record);
        if (!action.Commit([&] {
                if (writesWithGrant) {
                    // Runs ahead of InitUis inside the same commit, so the opener's marks and the
                    // grant are covered by the one SaveState below.
                    writesWithGrant();
                }
                tool->InitUis();
                return record->SaveState();
            })) {
            // A failed commit is logged and the show goes on.
            engine::Debug::LogError("ComGiftRewardPopup->Start: the gift box's grant was not stored");
        }
        record->addNewAvailableItemSignal.Dispatch();
    } else {
        // Without a record the tool is still set up for the show, but writesWithGrant is not
        // called and nothing is saved.
        tool->InitUis();
    }
    ComPopupBase::Start();
    if (_SendReward) {
        if (GameGoodsControl* goods = GameGoodsControl::Instance()) {
            std::string& button = game::GameDDNAShopDataBase::_buttonID();
            // A copy, because button refers to the shared id itself. The id is swapped for the
            // report, for example to "Truck_gift_box", and then put back so that later shop events
            // keep their own.
            const std::string previous = button;
            button = base::Format("{0}_gift_box", GiftTypeName(giftType));
            goods->SendDDNAByRewardData(*tool->rewardData);
            game::GameDDNAShopDataBase::_buttonID() = previous;
        }
    }
    if (_SendTruck) {
        // The event reports what this box granted and showed.
        MissionData mission;
        mission.id = "T1";
        mission.ddnaName = "Truck";
        TaskData task;
        task.missionType = MissionType::SendCar;
        task.ddnaActionType = "Truck";
        // Equal counts make the task read as completed.
        task.curCompleteCount = task.needCompleteCount;
        // Copies the task, so its fields have to be filled in before this.
        mission.taskList.push_back(task);
        const auto received = game::GameDDNAManager::ConvertRewardDicToDDNADic(tool->rewardData->rewardDic);
        if (auto* ddna = game::GameDDNAManager::Instance()) {
            ddna->SendMissionCompletedDDNA(mission, mission.taskList.front(), false, &received);
        }
    }
    // The box's effects draw above the popup's own layer.
    if (engine::GameObject* model = giftModel.get()) {
        for (engine::ParticleSystem* particles : model->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            if (auto* renderer = particles->GetComponent<engine::Renderer>()) {
                // Five above the popup's layer; particle systems without a renderer are skipped.
                renderer->set_sortingOrder(toLayer + 5);
            }
        }
    }
}

void ComGiftRewardPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    StartCoroutine(ShowGiftEffect(), "ShowGiftEffect");
    // Blocks the back handling during the show; ShowGiftEffect sets it to true again at its end,
    // after its waits.
    handleBackEvent = false;
}

void ComGiftRewardPopup::CloseBtnClick() {
    // ShowGiftEffect sets curStep to 1 before it closes, so its own call passes; from 2 on the
    // request is ignored.
    if (curStep >= 2) {
        return;
    }
    ComPopupBase::CloseBtnClick();
}

// While the tap area is shown, a back press counts as a tap on the box and is used up here.
// Otherwise the base decides.
bool ComGiftRewardPopup::OnBackButtonPress() {
    ComGiftRewardTool* tool = giftRewardTool.get();
    if (tool != nullptr && tool->TapAreaShown()) {
        tool->ClickGiftBox();
        return true;
    }
    return ComPopupBase::OnBackButtonPress();
}

void ComGiftRewardPopup::ClosePopup() {
    // The camera object is destroyed here, before the base closes the popup.
    if (engine::GameObject* camera = giftCameraPrefab.get()) {
        engine::Object::Destroy(camera);
    }
    ComPopupBase::ClosePopup();
}

engine::Routine ComGiftRewardPopup::ShowGiftEffect() {
    ComGiftRewardTool* tool = giftRewardTool.get();
    auto showLights = [this](bool on) {
        for (auto& light : lightUis) {
            if (engine::GameObject* l = light.get()) {
                l->SetActive(on);
            }
        }
    };
    auto showModel = [this](const std::string& state) {
        if (engine::GameObject* model = giftModel.get()) {
            model->SetActive(true);
        }
        PlayBoxState(state);
    };
    if (m_EnableMove) {
        // The box waits 1 s in its idle state, the lights are on for 1.3 s, and it begins to turn
        // 0.7 s into that.
        showModel("static_idle");
        co_yield engine::WaitForSecondsRealtime{0.25f + 0.75f};
        showLights(true);
        co_yield engine::WaitForSecondsRealtime{0.7f};
        PlayBoxState("rotate_Idle");
        co_yield engine::WaitForSecondsRealtime{0.6f};
        showLights(false);
        co_yield engine::WaitForSecondsRealtime{0.25f};
    } else {
        // A competition box has been turning since Start and keeps that state instead of playing
        // "show".
        showModel(giftType == GiftType::Competition ? "rotate_Idle" : "show");
        co_yield engine::WaitForSecondsRealtime{0.1f};
        showLights(true);
        co_yield engine::WaitForSecondsRealtime{0.6f};
        if (tool != nullptr) {
            tool->SetUiEnable(true);
            tool->SetGiftClickEnable();
            if (engine::GameObject* tap = tool->clickGiftBtn.get()) {
                // Done after the two calls above, so the tap object ends this step switched off
                // whatever they did to it.
                tap->SetActive(false);
            }
        }
        showLights(false);
        co_yield engine::WaitForSecondsRealtime{0.2f};
    }
    if (engine::GameObject* badge = rewardAmountBadge.get()) {
        // Start hid the badge; it appears shortly before the box opens.
        badge->SetActive(true);
    }
    if (tool != nullptr) {
        // Repeats the call for the normal variant, but is the first one for the moving variant.
        tool->SetUiEnable(true);
    }
    co_yield engine::WaitForSecondsRealtime{0.3f};
    PlayBoxState("open");
    studio::MirraAudio::PlaySound("present_box_open");
    co_yield engine::WaitForSecondsRealtime{0.3f};
    // Optional; called 0.3 s after the box is set to open and before the icons start.
    if (giftShowedEvent) {
        giftShowedEvent();
    }
    co_yield engine::WaitForSecondsRealtime{0.1f};
    if (tool != nullptr) {
        engine::Coroutine shooting = StartCoroutine(tool->ShowFlyIconsEffect(), "ShowFlyIconsEffect");
        // Waiting here keeps the model visible and the popup open until the tool's icon routine
        // has finished.
        co_yield std::move(shooting);
    }
    if (engine::GameObject* model = giftModel.get()) {
        model->SetActive(false);
    }
    // Both values are set before the close: back handling is on again, and curStep 1 passes the
    // check in CloseBtnClick.
    handleBackEvent = true;
    curStep = 1;
    CloseBtnClick();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComGiftRewardPopup)

HF_TEMPLATE(game::ComGiftRewardPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComGiftRewardPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::ComGiftRewardPopup>();
    auto* tool = engine::GameObject::Create("GiftRewardTool", root->transform())->AddComponent<game::ComGiftRewardTool>();
    // The popup and its tool are linked here; Start treats a popup without a tool like one without
    // a reward.
    popup->giftRewardTool = engine::Ref<game::ComGiftRewardTool>(tool);
    popup->modelParent = engine::Ref<engine::GameObject>(engine::GameObject::Create("ModelParent", root->transform()));
    // The box's tap area covers the whole popup.
    tool->clickGiftBtn = engine::Ref<engine::GameObject>(game::PopupTemplates::AddTapArea(root, "ClickGiftBtn"));
    auto* panel = engine::GameObject::Create("RewardPanel", root->transform());
    tool->rewardPanel = engine::Ref<engine::GameObject>(panel);
    // The amount text sits under the badge, so switching the badge off in Start hides the number
    // with it.
    auto* badge = engine::GameObject::Create("AmountBadge", panel->transform());
    popup->rewardAmountBadge = engine::Ref<engine::GameObject>(badge);
    tool->rewardAmountText = engine::Ref<engine::Text>(
        engine::GameObject::Create("AmountText", badge->transform())->AddComponent<engine::Text>());
    tool->unlockText = engine::Ref<engine::Text>(
        engine::GameObject::Create("UnlockText", panel->transform())->AddComponent<engine::Text>());
    // The number of lights is free, since the code that switches them loops over the list.
    for (int i = 0; i < 2; ++i) {
        popup->lightUis.emplace_back(engine::GameObject::Create("Light", root->transform()));
    }
    return root;
})
