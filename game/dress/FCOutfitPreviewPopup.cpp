/*
 * Builds an outfit try-on popup around a live girl model, with one button per offered clothing
 * item and a short message banner. Init loads the girl before it makes the buttons, because a
 * button's selected state is read from what she wears; a tap then changes her clothes, replays a
 * pose and refreshes the buttons. Closing passes through a pay check, then saves the look and
 * sends the worn clothes out as a signal. While open, the popup also hides the contest panels and
 * moves the shared wallet bars, so closing and destruction have to put both back.
 */
#include "game/dress/FCOutfitPreviewPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/FCRoleCamera.h"
#include "game/dress/FCUIPosition.h"
#include "game/dress/FCCheckPayCommand.h"
#include "game/dress/FCUpdateRoleSingal.h"
#include "game/dress/FashionContestModule.h"
#include "game/core/GameDressStateModel.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/world/GameRoleControl.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/FCNakamaKey.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/util/MirraLoad.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

// The margin is added before the clamp: a text 500 wide gives 800 and is raised to 1000, 900 gives
// 1200, and 1600 gives 1900 and is cut to 1700.
float FCOutfitPreviewTip::BackgroundWidth(float textPreferredWidth) {
    return std::clamp(textPreferredWidth + 300.0f, 1000.0f, 1700.0f);
}

// Can be called again while a message is still showing. With a delayTime of 2, a message at 0 s
// and another at 1 s leave the first timer firing at 2 s with an outdated generation, so it does
// nothing; the second message starts hiding at 3 s and is switched off at 3.4 s.
void FCOutfitPreviewTip::Play(const std::string& text) {
    gameObject()->SetActive(true);
    if (content) {
        content->set_text(text);
    }
    // The text has to be set before this point, since the width is measured from it. Without a
    // text the background takes the minimum width; its height is kept either way.
    if (engine::RectTransform* bg = bgRectTrans.get()) {
        const float width = BackgroundWidth(content ? content->preferredWidth() : 0.0f);
        bg->set_sizeDelta({width, bg->sizeDelta().y});
    }
    if (m_Animator) {
        m_Animator->Play("showAnim", -1, 0.0f);
    }
    // Earlier timers no longer count.
    const int generation = ++m_Generation;
    engine::Ref<FCOutfitPreviewTip> self(this);
    tween::Tween::DelayedCall(delayTime, [self, generation] {
        FCOutfitPreviewTip* tip = self.get();
        if (tip == nullptr || tip->m_Generation != generation) {
            return;
        }
        if (tip->m_Animator) {
            tip->m_Animator->Play("hideAnim", -1, 0.0f);
        }
        // The generation is checked a second time here because a new message may arrive during the
        // 0.4 s of the hide animation, and it must not be switched off by the old one.
        tween::Tween::DelayedCall(0.4f, [self, generation] {
            if (FCOutfitPreviewTip* t = self.get(); t != nullptr && t->m_Generation == generation) {
                t->gameObject()->SetActive(false);
            }
        });
    });
}

FCOutfitPreviewPopup* FCOutfitPreviewPopup::Create() {
    return ComPopupManager::ShowPopupOf<FCOutfitPreviewPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                              "FCOutfitPreviewPopup->Create");
}

bool FCOutfitPreviewPopup::IsOffered(ClothesType type) {
    return type == ClothesType::HeadGear || type == ClothesType::Hair || type == ClothesType::Tops ||
           type == ClothesType::Pants || type == ClothesType::Shoes;
}

// Replaces the earlier list and drops null entries, so later code can dereference each stored
// item. Init filters this list once, so the outfit has to be set before Init runs.
void FCOutfitPreviewPopup::SetDressupData(const std::vector<ClothesDataPtr>& clothes) {
    m_ClothesData.clear();
    for (const ClothesDataPtr& item : clothes) {
        if (item) {
            m_ClothesData.push_back(item);
        }
    }
}

// Looks the ids up and hands the rows to the other overload. Ids without clothes data are skipped,
// order and duplicates are kept, and an absent list clears the outfit just as an empty one does.
void FCOutfitPreviewPopup::SetDressupData(const std::optional<std::vector<std::string>>& ids) {
    std::vector<ClothesDataPtr> rows;
    if (ids) {
        for (const std::string& id : *ids) {
            if (ClothesDataPtr item = GameAssetsControl::getClothData(id)) {
                rows.push_back(item);
            }
        }
    }
    SetDressupData(rows);
}

void FCOutfitPreviewPopup::Init() {
    ComPopupBase::Init();
    m_DDNAPopupName = popupKeyName;
    // The ids are read here once; one that is still empty at this point is left out of the popup's
    // parameters.
    if (!m_UserID.empty()) {
        AddDDNAParamters("multiplayerUserID", m_UserID);
    }
    if (!m_WorkID.empty()) {
        AddDDNAParamters("multiplayerWorkID", m_WorkID);
    }
    // Must come before CreateItemButtons: Wears answers false without a girl, so the buttons would
    // all start unselected.
    LoadGirl();
    engine::Ref<FCOutfitPreviewPopup> self(this);
    // Lets a save request raised elsewhere store the look of this popup's girl. The subscription
    // is held in a member and released in OnDestroy; the handler goes through a Ref, so a call
    // after the popup is gone does nothing.
    m_SaveClothSub = GameRoleControl::saveClothEvent().SubscribeScoped([self] {
        if (FCOutfitPreviewPopup* popup = self.get()) {
            if (GameRoleControl* girl = popup->m_RoleControl.get()) {
                girl->SaveRoleCloth();
            }
        }
    });
    // Items of other types stay in m_ClothesData but get no button.
    m_OfferedItems.clear();
    for (const ClothesDataPtr& item : m_ClothesData) {
        if (IsOffered(item->type)) {
            m_OfferedItems.push_back(item);
        }
    }
    CreateItemButtons();
    SlidePanels(false);
}

// Tries the preview camera first and takes its girl; if the camera can't be instantiated, a girl
// is created directly under the popup. Without a record or a girl in it nothing is loaded, and
// m_RoleControl stays empty, a state the other methods check for.
void FCOutfitPreviewPopup::LoadGirl() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record || !record->girl0()) {
        return;
    }
    GameRoleControl* girl = nullptr;
    if (FCRoleCamera* camera = studio::MirraLoad::Instantiate<FCRoleCamera>(FCRoleCamera::Preview, nullptr,
                                                                            studio::MirraLoad::TransStayOption::Local)) {
        // Stored before the role is known, so OnDestroy still removes the camera object if it
        // yields no girl.
        m_RoleCamera = engine::Ref<FCRoleCamera>(camera);
        camera->LoadRole(&*record->girl0());
        girl = camera->Role();
    } else if ((girl = GameRoleControl::CreateRole(*record->girl0(), true)) != nullptr) {
        girl->transform()->SetParent(transform(), false);
    }
    if (girl == nullptr) {
        return;
    }
    // Inactive children are included, so a part that is switched on later keeps animating as well,
    // whether or not it is in view.
    for (engine::Animator* animator : girl->gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
        animator->set_cullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
    }
    // PlayPose drives the "poseTree" state and the "Blend" value, so the controller is set before
    // the girl is published in m_RoleControl.
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>("girlPoseAnim")) {
        girl->SetAnimController(controller);
    }
    m_RoleControl = engine::Ref<GameRoleControl>(girl);
}

void FCOutfitPreviewPopup::CreateItemButtons() {
    // The popup template already supplies this root; one is made here just for a popup that comes
    // without it.
    if (!m_DressItemsRoot) {
        m_DressItemsRoot = engine::Ref<engine::Transform>(engine::GameObject::Create("DressItemsRoot", transform())->transform());
    }
    engine::Ref<FCOutfitPreviewPopup> self(this);
    for (const ClothesDataPtr& item : m_OfferedItems) {
        DressItemBtn* button = studio::MirraLoad::Instantiate<DressItemBtn>(kItemTemplatePath, m_DressItemsRoot.get(),
                                                                            studio::MirraLoad::TransStayOption::Non);
        // A button that can't be made is skipped, so there may be fewer buttons than offered items
        // and their indices need not match.
        if (button == nullptr) {
            continue;
        }
        button->SetIconScaleNeed(true);
        button->InitUis(item);
        button->UpdateIconScale();
        button->SetDDNAButtonID(popupKeyName);
        // The handlers hold a Ref instead of the raw popup pointer, because a button may call back
        // when the popup no longer exists.
        button->OnLockAction = [self](DressItemBtn* b, MirraLockType lock) {
            if (FCOutfitPreviewPopup* popup = self.get()) {
                popup->PlayItemLock(b, lock);
            }
        };
        button->onItemBtnClick = [self](DressItemBtn* b) {
            if (FCOutfitPreviewPopup* popup = self.get()) {
                popup->SelectItem(b);
            }
        };
        // Hair icons get a fixed local height of 15; x and z keep the values they had after the
        // button was set up.
        if (item->type == ClothesType::Hair && button->iconImage) {
            engine::Transform* icon = button->iconImage->transform();
            engine::Vector3 p = icon->localPosition();
            p.y = 15.0f;
            icon->set_localPosition(p);
        }
        allItemBtns.push_back(engine::Ref<DressItemBtn>(button));
        button->SetSelectStatus(Wears(*item));
    }
}

// Returns the buttons that still exist. Destroyed ones are left out, so later buttons move forward
// in the result.
std::vector<DressItemBtn*> FCOutfitPreviewPopup::ItemButtons() const {
    std::vector<DressItemBtn*> buttons;
    for (const auto& ref : allItemBtns) {
        if (DressItemBtn* b = ref.get()) {
            buttons.push_back(b);
        }
    }
    return buttons;
}

// Recomputes the state of all buttons instead of the tapped one, because putting on one item can
// replace another of the same type, whose button must then lose its mark.
void FCOutfitPreviewPopup::UpdateSelected() {
    for (DressItemBtn* button : ItemButtons()) {
        button->SetSelectStatus(button->selfData && Wears(*button->selfData));
    }
}

namespace {
// The bars are shared instances that may be absent, hence the null result that callers test.
template <class Bar> engine::Transform* BarTransform() {
    Bar* bar = ComUiBarBase::InstanceOf<Bar>();
    return bar != nullptr ? bar->transform() : nullptr;
}
} // namespace

// May run many times, but the bars are moved on the first run alone. A second pass would save the
// moved places as the originals: an energy bar at y 200 goes to 1200, and a repeat would store
// 1200 and lift it to 2200.
void FCOutfitPreviewPopup::SetTopSortingOrder() {
    FCOutfitPopupBase::SetTopSortingOrder();
    if (m_HasSaveBarPos) {
        return;
    }
    m_HasSaveBarPos = true;
    if (engine::Transform* coin = BarTransform<UiCoinControl>()) {
        // The coin and diamond bars are saved and moved in world space because their markers sit
        // under another parent. The energy bar is shifted relative to its own parent, so it uses
        // local coordinates. ResumeBar must use the same space for each bar.
        m_CoinPos_Save = coin->position();
        if (const engine::Transform* marker = m_CoinPos.get()) {
            coin->set_position(marker->position());
        }
    }
    if (engine::Transform* diamond = BarTransform<UiDiamondControl>()) {
        m_DiamondPos_Save = diamond->position();
        if (const engine::Transform* marker = m_DiamondPos.get()) {
            diamond->set_position(marker->position());
        }
    }
    if (engine::Transform* energy = BarTransform<UiEnergyControl>()) {
        m_EnergyPos_Save = energy->localPosition();
        engine::Vector3 lifted = m_EnergyPos_Save;
        lifted.y += kEnergyBarLift;
        energy->set_localPosition(lifted);
    }
}

// Undoes SetTopSortingOrder, then lets the base do its part. Once HasResumeBar reports true the
// call returns early, so a late call can't push the bars back to old places.
void FCOutfitPreviewPopup::ResumeBar() {
    if (HasResumeBar()) {
        return;
    }
    if (m_HasSaveBarPos) {
        // A bar without a marker was never moved, so it is left alone here too.
        if (engine::Transform* coin = BarTransform<UiCoinControl>(); coin != nullptr && m_CoinPos) {
            coin->set_position(m_CoinPos_Save);
        }
        if (engine::Transform* diamond = BarTransform<UiDiamondControl>(); diamond != nullptr && m_DiamondPos) {
            diamond->set_position(m_DiamondPos_Save);
        }
        if (engine::Transform* energy = BarTransform<UiEnergyControl>()) {
            energy->set_localPosition(m_EnergyPos_Save);
        }
    }
    FCOutfitPopupBase::ResumeBar();
}

// Hides or shows the contest panels for the preview layer. Init passes false and OnDestroy passes
// true, and the two must stay paired or the panels remain hidden. Without a module or panel list
// there is nothing to do.
void FCOutfitPreviewPopup::SlidePanels(bool show) {
    FashionContestModule* module = FashionContestModule::Instance();
    if (module == nullptr || module->PositionList == nullptr) {
        return;
    }
    for (const auto& ref : *module->PositionList) {
        if (FCUIPosition* panel = ref.get()) {
            if (show) {
                panel->Show(FCUIPosition::ActionType::PreviewLayer);
            } else {
                panel->Hide(FCUIPosition::ActionType::PreviewLayer);
            }
        }
    }
}

// Entry for taps. It handles the worn item whose button says it needs purchase, and leaves the
// other cases to the overload that takes clothes data, which makes its own payment check.
void FCOutfitPreviewPopup::SelectItem(DressItemBtn* button) {
    if (button == nullptr || !button->selfData) {
        return;
    }
    GameRoleControl* girl = m_RoleControl.get();
    if (girl != nullptr && Wears(*button->selfData) && button->itemStatus == DressItemStatus::NeedPurchase) {
        // A worn item still to be paid stays on; only the pose changes.
        PlayPose();
        UpdateSelected();
        return;
    }
    SelectItem(button->selfData);
}

void FCOutfitPreviewPopup::PlayItemLock(DressItemBtn* /*button*/, MirraLockType lockType) {
    if (lockType == MirraLockType::Activity && m_DresssTip) {
        m_DresssTip->Play(kLimitedItemText);
    }
}

GameRoleControl* FCOutfitPreviewPopup::curRoleControl() const { return m_RoleControl.get(); }

FCRoleCamera* FCOutfitPreviewPopup::RoleCamera() const { return m_RoleCamera.get(); }

// Looks at what fills the item's type slot and compares ids, so two different hairs never both
// count as worn. Without a girl nothing is worn.
bool FCOutfitPreviewPopup::Wears(const ClothesData& item) const {
    GameRoleControl* girl = m_RoleControl.get();
    if (girl == nullptr) {
        return false;
    }
    ClothesDataPtr worn = girl->GetDressedCloth(item.type);
    return worn && worn->id == item.id;
}

// Toggles an item: one not worn is put on, and a worn one is taken off unless it is unpaid. A pose
// is played and the buttons are refreshed in either case, even when an unpaid item stays on.
void FCOutfitPreviewPopup::SelectItem(const ClothesDataPtr& item) {
    GameRoleControl* girl = m_RoleControl.get();
    if (!item || girl == nullptr) {
        return;
    }
    ClothesDataPtr companion;
    // For this role type hair and tail change together. The matching tail is found by replacing
    // the first "hair" in the id, so an id like "hair_12" would look up "tail_12". If the id lacks
    // that word or the tail has no data, the hair changes alone.
    if (girl->selfRoleData.roleType == RoleType::Horse_0 && item->type == ClothesType::Hair) {
        std::string tail = item->id;
        if (auto at = tail.find("hair"); at != std::string::npos) {
            tail.replace(at, 4, "tail");
            companion = GameAssetsControl::getClothData(tail);
        }
    }
    if (!Wears(*item)) {
        girl->TakeOnCloth(item, true);
        if (companion) {
            girl->TakeOnCloth(companion, true);
        }
    } else {
        FashionContestModule* module = FashionContestModule::Instance();
        auto dress = module != nullptr ? module->DressStateModel() : nullptr;
        auto record = module != nullptr ? module->recordStateModel() : nullptr;
        // A missing module or state model counts as not purchased and level 0.
        const bool unpaid = FCCheckPayCommand::IsUnpaid(*item, dress && dress->IsItemPurchased(item->id),
                                                        record ? record->level() : 0);
        // A worn item still to be paid stays on: taking it off is the pay check's choice.
        if (!unpaid) {
            // The companion may be null, so the loop skips empty entries.
            for (const ClothesDataPtr& off : {item, companion}) {
                if (!off) {
                    continue;
                }
                if (useBasicClothes) {
                    girl->TakeOffClothesWithDefault(off);
                } else {
                    girl->TakeOffClothesWithRecord(off);
                }
            }
        }
    }
    PlayPose();
    UpdateSelected();
}

// Draws until the pose differs from the last one, so a tap is always answered by a visible change.
// m_PoseIndex starts at -1, which no draw can equal, so the first draw is accepted.
void FCOutfitPreviewPopup::PlayPose() {
    int pose = engine::Random::Range(0, 4);
    while (pose == m_PoseIndex) {
        pose = engine::Random::Range(0, 4);
    }
    m_PoseIndex = pose;
    if (GameRoleControl* girl = m_RoleControl.get()) {
        girl->SetAnimFloat("Blend", static_cast<float>(pose));
        girl->PlayAnimState("poseTree", 0, 0.0f);
    }
}

// Closes without asking for payment again. The base CloseBtnClick is named explicitly, because
// calling the popup's own override would start another pay check.
void FCOutfitPreviewPopup::CloseAtOnce() {
    maxAnimTime = 0.0f;
    if (handleBackEvent) {
        FCOutfitPopupBase::CloseBtnClick();
    } else {
        // Still coming back from under the pay popup: the look is saved, nothing is left to ask.
        ClosePopup();
    }
}

void FCOutfitPreviewPopup::CloseBtnClick() {
    // During a scene switch the popup closes through the base, with no pay check.
    if (studio::MirraMainController::sceneSwitchControl() != nullptr) {
        FCOutfitPopupBase::CloseBtnClick();
        return;
    }
    // Ignores the tap while a check is running, while back handling is off, or while a pay popup
    // exists, so a second check can't start on top of the first.
    if (m_Paying || !handleBackEvent || engine::Object::FindObjectOfType<DressNeedPayPopup>() != nullptr) {
        return;
    }
    GameRoleControl* girl = m_RoleControl.get();
    // With no girl there are no clothes to check or save.
    if (girl == nullptr) {
        CloseAtOnce();
        return;
    }
    // Set before Execute because the callback can run inside that call, and it clears the flag
    // itself when nothing was bought.
    m_Paying = true;
    engine::Ref<FCOutfitPreviewPopup> self(this);
    FCCheckPayCommand check;
    check.SetButtonID(popupKeyName);
    check.Execute(girl, [self](std::optional<std::vector<std::string>> bought) {
        FCOutfitPreviewPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        if (bought && !bought->empty()) {
            // The pay check saved the look; touch waits while the buy effect plays.
            studio::MirraMainController* main = studio::MirraMainController::Instance();
            if (main != nullptr) {
                main->set_TouchEnable(false);
            }
            // Tells the code after Execute that a purchase finished within the call. m_Paying then
            // stays set, so further close taps are refused until CloseAfterBuy ends the wait.
            popup->m_BoughtWait = true;
            // The preview is still hidden under the closing pay popup, so the wait runs on the
            // persistent waiter rather than on the popup.
            if (online::BaaSWaiter* waiter = online::BaaSWaiter::Instance()) {
                waiter->StartCoroutine(CloseAfterBuy(self), "FCOutfitPreviewPopup.CloseAfterBuy");
            } else {
                popup->m_BoughtWait = false;
                popup->m_Paying = false;
                popup->CloseAtOnce();
            }
            return;
        }
        // Nothing was bought, either because there is no list or because it is empty. The look has
        // to be saved here, before closing; the buying path above has it saved already.
        popup->m_Paying = false;
        if (GameRoleControl* role = popup->m_RoleControl.get()) {
            role->SaveRoleCloth();
        }
        popup->CloseAtOnce();
    });
    // Still open: either the pay popup is showing or nothing was paid and the popup closed. When the
    // pay popup is closed without a choice the preview stays open, and a new tap asks again.
    if (!m_BoughtWait) {
        m_Paying = false;
    }
}

// Waits kBoughtCloseDelay, one second, then closes. It is static and takes the Ref by value, so
// the coroutine keeps its own handle across the wait instead of relying on the popup to live.
engine::Routine FCOutfitPreviewPopup::CloseAfterBuy(engine::Ref<FCOutfitPreviewPopup> held) {
    engine::WaitForSeconds wait{kBoughtCloseDelay};
    co_yield std::move(wait);
    // Touch is given back before the popup is looked up, so input returns even if the popup was
    // destroyed during the wait.
    if (studio::MirraMainController* controller = studio::MirraMainController::Instance()) {
        controller->set_TouchEnable(true);
    }
    if (FCOutfitPreviewPopup* popup = held.get()) {
        // Both flags are cleared before closing, so the popup is no longer marked as paying when
        // the close runs.
        popup->m_Paying = false;
        popup->m_BoughtWait = false;
        popup->CloseAtOnce();
    }
}

// Runs its work once; a repeated call stops at the isClosed check, so the signal and the
// leaderboard sync aren't sent twice.
void FCOutfitPreviewPopup::ClosePopup() {
    if (isClosed()) {
        return;
    }
    // The clothes are copied by value before the base closes the popup, so the signal sent
    // afterwards doesn't depend on the girl still being there.
    std::vector<ClothesData> worn;
    if (GameRoleControl* girl = m_RoleControl.get()) {
        for (const ClothesDataPtr& item : girl->dressedClothList) {
            worn.push_back(*item);
        }
    }
    ComPopupBase::ClosePopup();
    if (auto signal = studio::MirraRoot::TryGetInstance<FCUpdateRoleSingal>()) {
        signal->Dispatch(worn);
    }
    // Bought items may raise the closet score.
    if (FashionContestModule* module = FashionContestModule::Instance()) {
        if (online::FCLeaderBoardData* leaderboard = module->LeaderBoardData()) {
            leaderboard->SyncWardrobeLeaderboard();
        }
    }
}

// Releases what the popup took: the save subscription, the model and the hidden panels. The base
// comes last, after the popup's own cleanup.
void FCOutfitPreviewPopup::OnDestroy() {
    m_SaveClothSub = {};
    // The girl from the camera goes with the camera object, so she is destroyed directly just when
    // she was created without one.
    if (FCRoleCamera* camera = m_RoleCamera.get()) {
        engine::Object::Destroy(camera->gameObject());
    } else if (GameRoleControl* girl = m_RoleControl.get()) {
        engine::Object::Destroy(girl->gameObject());
    }
    m_RoleCamera = {};
    SlidePanels(true);
    FCOutfitPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCOutfitPreviewPopup)
HF_REGISTER_COMPONENT(game::FCOutfitPreviewTip)

HF_TEMPLATE(game::FCOutfitPreviewPopup::kItemTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::FCOutfitPreviewPopup::kItemTemplatePath);
    root->AddComponent<game::DressItemBtn>();
    return root;
})

HF_TEMPLATE(game::FCOutfitPreviewPopup::kTemplatePath, [] {
    // Builds the popup tree in code and fills in the references that the popup reads later.
    // Anything left unset here must be tolerated by the methods that use it.
    auto* root = engine::GameObject::Create("fashioncontest_preview_popup");
    auto* popup = root->AddComponent<game::FCOutfitPreviewPopup>();
    game::PopupTemplates::AddFrame(*popup, "", "");
    game::PopupTemplates::AddCloseButton(*popup);
    popup->m_DressItemsRoot = engine::GameObject::Create("DressItemsRoot", root->transform())->transform();
    auto* tipObject = engine::GameObject::Create("DresssTip", root->transform());
    auto* tip = tipObject->AddComponent<game::FCOutfitPreviewTip>();
    tip->content = engine::GameObject::Create("Content", tipObject->transform())->AddComponent<engine::Text>();
    tip->bgRectTrans = engine::GameObject::Create("Bg", tipObject->transform())->AddComponent<engine::RectTransform>();
    // The banner starts inactive and is switched on by its Play.
    tipObject->SetActive(false);
    popup->m_DresssTip = tip;
    // The wallet bars' places beside the girl while the preview is open.
    auto* coinPos = engine::GameObject::Create("CoinPos", root->transform())->transform();
    coinPos->set_localPosition({-420.0f, 860.0f, 0.0f});
    popup->m_CoinPos = coinPos;
    auto* diamondPos = engine::GameObject::Create("DiamondPos", root->transform())->transform();
    diamondPos->set_localPosition({-420.0f, 760.0f, 0.0f});
    popup->m_DiamondPos = diamondPos;
    return root;
})
