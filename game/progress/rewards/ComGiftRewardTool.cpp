/*
 * Counts a reward bundle's entries, saves it on request, then plays it out as a timed coroutine.
 * InitUis has to run before ShowFlyIconsEffect, which subtracts from the rewardAmount set there.
 * The active flag of clickGiftBtn doubles as the box's state: shown means waiting for a tap,
 * hidden means open. An entry leaves in two stages: FlyIcons pops it up from the box, then its
 * callback either hands an icon to a bar through SendToBar or sends a card to the profile picture
 * through FlyItems. Granting happens in InitUis alone, so a flight that is cut short changes only
 * what is seen.
 */
#include "game/progress/rewards/ComGiftRewardTool.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/progress/rewards/LevelUpRewardItem.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MCAction.h"

#include <set>

namespace game {

namespace {

// Heights in the tool's local space: FlyIcons lifts a card from the first to the second, a rise of
// 300.
constexpr float kCardStartY = -200.0f;
constexpr float kCardTopY = 100.0f;
constexpr float kPopTime = 0.2f;
constexpr float kItemFlyTime = 0.6f;
// What is left of a landed card's particle effect before the card goes.
constexpr float kCardEffectTime = 0.5f;

// Reward keys already reported as shown by no bar of their own, per engine world: a bundle
// from a table with a misspelt key would otherwise log on every box.
struct UnknownKeys {
    std::set<std::string> logged;
};

// Cards (clothes, buildings) land on the profile button's picture; without the button they only
// grow where they are.
void MoveToProfileAvatar(engine::GameObject* card, float seconds) {
    // The target is read once, in world space because card and picture hang under different
    // parents. A picture that moves during the flight is not followed.
    UiProfileControl* profile = UiProfileControl::instance();
    engine::RawImage* avatar = profile != nullptr ? profile->roleImage.get() : nullptr;
    if (card == nullptr || avatar == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(card->transform());
    const engine::Vector3 to = avatar->transform()->position();
    tween::Tween::To([t] { return t ? t->position() : engine::Vector3::zero(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_position(v);
                         }
                     },
                     to, seconds)
        .SetEase(tween::Ease::InQuint)
        .SetUpdate(true)
        .SetLink([t] { return t.IsAlive(); });
}

void ComGiftRewardToolScaleTo(engine::GameObject* object, float scale, float seconds, tween::Ease ease) {
    studio::MCAction::ScaleTo(object, engine::Vector3(scale, scale, scale), seconds, ease).SetUpdate(true);
}

} // namespace

// Nothing here clears saveRewardAtStart, so a second call would pass the bundle to SaveRewardData
// again. Without a bundle the method stops early, with the amount at 0 and the counter text
// untouched.
void ComGiftRewardTool::InitUis() {
    if (engine::Text* caption = unlockText.get()) {
        caption->gameObject()->SetActive(false);
    }
    if (engine::GameObject* tap = clickGiftBtn.get()) {
        tap->SetActive(false);
        // A tap on the area opens the box (the back key does the same through the popup).
        PopupTemplates::ListenToTapArea(tap, this, &ComGiftRewardTool::ClickGiftBox, _tapListening);
    }
    SetUiEnable(false);
    rewardAmount = 0;
    if (!rewardData) {
        return;
    }
    if (saveRewardAtStart) {
        if (GameGoodsControl* goods = GameGoodsControl::Instance()) {
            // Saved now, shown as each icon lands.
            goods->SaveRewardData(*rewardData, false, true);
        } else {
            engine::Debug::LogError("ComGiftRewardTool->InitUis: no goods control; the gift is not granted");
        }
    }
    const GameRewardData& reward = *rewardData;
    // A rewardDic key counts once whatever its amount, while unlocked clothes count singly
    // although they share a card. Two keys, one coin garment, three unlocked garments and one
    // building give 7; the sequence then takes off 1, 1, 1, 3 and 1 and ends at 0.
    rewardAmount = static_cast<int>(reward.rewardDic.size() + reward.gainCoinClotheData.size() +
                                    reward.gainDiamondClotheData.size() + reward.unlockClotheData.size() +
                                    reward.unlockBuildings.size());
    UpdateAmountText();
}

bool ComGiftRewardTool::TapAreaShown() const {
    const engine::GameObject* tap = clickGiftBtn.get();
    return tap != nullptr && tap->activeSelf();
}

bool ComGiftRewardTool::IsOpen() const {
    // A missing clickGiftBtn counts as not shown, so without a tap area the box is open from the
    // start and the sequence never waits.
    return m_AutoOpen || !TapAreaShown();
}

void ComGiftRewardTool::ClickGiftBox() {
    if (engine::GameObject* tap = clickGiftBtn.get()) {
        tap->SetActive(false);
    }
}

void ComGiftRewardTool::SetGiftClickEnable() {
    engine::GameObject* tap = clickGiftBtn.get();
    if (tap == nullptr) {
        return;
    }
    // Showing the area also closes the box again: unless m_AutoOpen is set, IsOpen turns false
    // until the next ClickGiftBox. In automated play the area is hidden again at once, which
    // leaves the box open.
    tap->SetActive(true);
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (global && global->enableAutoWork) {
        tap->SetActive(false);
    }
}

void ComGiftRewardTool::SetUiEnable(bool enable) {
    if (engine::GameObject* panel = rewardPanel.get()) {
        panel->SetActive(enable);
    }
}

void ComGiftRewardTool::UpdateAmountText() {
    engine::Text* counter = rewardAmountText.get();
    if (counter == nullptr) {
        return;
    }
    // At 0 the text is not rewritten; the last number stays on the badge while it shrinks away. A
    // counter without a parent shrinks itself instead.
    if (rewardAmount >= 1) {
        counter->set_text(std::to_string(rewardAmount));
        return;
    }
    engine::Transform* badge = counter->transform()->parent();
    ComGiftRewardToolScaleTo(badge != nullptr ? badge->gameObject() : counter->gameObject(), 0.0f, 0.2f, tween::Ease::InBack);
}

void ComGiftRewardTool::PlayShootAnim() {
    studio::MirraAudio::PlaySound("present_tap");
}

ComFlyEffectTool* ComGiftRewardTool::CreateRewardPrefab(const std::string& key, int amount) {
    ComFlyEffectTool* icon = ComFlyEffectTool::GenerateFlyEffect(key, transform());
    icon->flyValue = amount;
    // The icon must not leave by itself: FlyIcons animates its position and scale first, and
    // SendToBar starts the flight afterwards.
    icon->autoFlyAtStart = false;
    icon->autoScale = false;
    // Sets off as soon as its bar is in place.
    icon->flyDelay = -0.5f;
    if (engine::Transform* label = icon->transform()->Find("FlyParent/Text")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->set_text("+" + std::to_string(amount));
        }
    }
    // This scale multiplies with the one FlyIcons gives the root: after the pop the flying part
    // stands at 1.5 x 1.5 = 2.25 of the tool's scale.
    if (engine::Transform* flying = icon->transform()->Find("FlyParent")) {
        flying->set_localScale({1.5f, 1.5f, 1.5f});
    }
    return icon;
}

engine::GameObject* ComGiftRewardTool::CreatRewardItem(const LevelUpRewardItemData& data, bool general) {
    const char* path = general ? LevelUpRewardItem::kTemplatePath : LevelUpRewardItem::kUnlockTemplatePath;
    engine::GameObject* card = nullptr;
    if (engine::GameObject* source = engine::Templates::Load(path)) {
        card = engine::Object::Instantiate(source, transform(), false);
    } else {
        // Without the widget the card still flies, so the sequence and the counter stay in step.
        engine::Debug::LogError(std::string("ComGiftRewardTool->CreatRewardItem: no template ") + path);
        card = engine::GameObject::Create(path, transform());
    }
    // The bare fallback object has no LevelUpRewardItem, so filling is skipped for it. The scales
    // are set after the item's InitUis so that they have the last word; the caller may shrink the
    // icon only after this method returns.
    if (auto* item = card->GetComponent<LevelUpRewardItem>()) {
        item->InitUis(data);
        if (engine::GameObject* glow = item->lightUis.get()) {
            glow->transform()->set_localScale(engine::Vector3::one());
        }
        if (engine::Image* icon = item->iconImage.get()) {
            icon->transform()->set_localScale(engine::Vector3::one());
        }
    }
    card->transform()->set_localScale(engine::Vector3::zero());
    return card;
}

void ComGiftRewardTool::FlyIcons(engine::GameObject* card, std::function<void()> finishAction) {
    engine::Ref<engine::Transform> t(card->transform());
    t->set_localScale(engine::Vector3::zero());
    t->set_localPosition({0.0f, kCardStartY, -130.0f});
    // Shared between the tween's getter and setter, which both outlive this call. One value drives
    // scale and height together: at 0.5 the card has scale 0.75 and y -50, at 1 it has scale 1.5
    // and y 100.
    auto progress = std::make_shared<float>(0.0f);
    tween::Tween::To([progress] { return *progress; },
                     [t, progress](float v) {
                         *progress = v;
                         if (t) {
                             const float s = 1.5f * v;
                             t->set_localScale({s, s, s});
                             engine::Vector3 p = t->localPosition();
                             p.y = kCardStartY + (kCardTopY - kCardStartY) * v;
                             t->set_localPosition(p);
                         }
                     },
                     1.0f, kPopTime)
        .SetDelay(showDelayTime)
        .SetUpdate(true)
        .SetLink([t] { return t.IsAlive(); })
        .OnComplete([t, finishAction = std::move(finishAction)] {
            if (t && finishAction) {
                finishAction();
            }
        });
}

void ComGiftRewardTool::FlyItems(engine::GameObject* card) {
    studio::MirraAudio::PlaySound("star_woosh");
    ComGiftRewardToolScaleTo(card, 1.0f, kItemFlyTime, tween::Ease::InQuint);
    MoveToProfileAvatar(card, kItemFlyTime);
    engine::Ref<engine::GameObject> ref(card);
    // Removal runs on its own timer, not on the end of the move, so a card that had no profile
    // picture to fly to also goes, 0.6 + 0.5 = 1.1 seconds after this call.
    tween::Tween::DelayedCall(
        kItemFlyTime + kCardEffectTime,
        [ref] {
            if (engine::GameObject* c = ref.get()) {
                engine::Object::Destroy(c);
            }
        },
        true);
}

void ComGiftRewardTool::SendToBar(ComFlyEffectTool* icon, const std::string& key) {
    ComUiBarBase* bar = ComFlyEffectTool::GetFlyToUiBar(key);
    // A bar of type XP returned for another key is the fallback. The insert succeeds only the
    // first time a key is seen, so a repeated key warns once and its icon still flies.
    if (bar != nullptr && key != "XP" && bar->FlyType() == "XP") {
        if (studio::detail::World<UnknownKeys>().logged.insert(key).second) {
            engine::Debug::LogWarning("ComGiftRewardTool: no bar shows the reward [" + key +
                                      "]; it flies to the experience bar and grants nothing");
        }
    }
    if (bar == nullptr) {
        engine::Debug::LogWarning("ComGiftRewardTool: the bar of [" + key +
                                  "] is not on screen; nothing flies");
        // Without a bar nothing would take the popped-out icon over, so it is removed here; what
        // InitUis saved stays as it is.
        engine::Object::Destroy(icon->gameObject());
        return;
    }
    ComFlyEffectTool::AddEffect(bar, icon, false, 0, {});
}

engine::Routine ComGiftRewardTool::ShowFlyIconsEffect() {
    if (engine::GameObject* tap = clickGiftBtn.get()) {
        engine::Vector3 p = tap->transform()->localPosition();
        p.y = -200.0f;
        tap->transform()->set_localPosition(p);
    }
    // InitUis left the tap area hidden, which IsOpen reads as open. It has to be shown before the
    // wait below, or the contents would come out without a tap.
    SetGiftClickEnable();
    // The routine is suspended between entries, so it walks its own copy; replacing or resetting
    // rewardData meanwhile cannot invalidate the loops.
    const GameRewardData reward = rewardData ? *rewardData : GameRewardData{};

    // This wait stands before the loop, not inside it: one tap releases the whole rewardDic, even
    // though the tap area comes back after each icon. An empty bundle also waits here for its tap.
    while (!IsOpen()) {
        co_yield nullptr;
    }
    for (const auto& [key, amount] : reward.rewardDic) {
        --rewardAmount;
        UpdateAmountText();
        PlayShootAnim();
        ComFlyEffectTool* icon = CreateRewardPrefab(key, amount);
        icon->transform()->set_localScale(engine::Vector3::zero());
        engine::Ref<ComFlyEffectTool> iconRef(icon);
        const std::string flyKey = key;
        // Runs after the pop, when this loop has moved on, hence the copied key and a reference
        // that is checked before use.
        FlyIcons(icon->gameObject(), [iconRef, flyKey] {
            if (ComFlyEffectTool* i = iconRef.get()) {
                SendToBar(i, flyKey);
            }
        });
        _shot.push_back(key);
        co_yield engine::WaitForSecondsRealtime{kShootGap};
        SetGiftClickEnable();
    }

    // Coin clothes come out before diamond clothes. The wait is inside this loop, so a garment
    // needs its own tap, except the first one when rewardDic was empty: the opening tap still
    // holds then.
    std::vector<ClothesDataPtr> clothes = reward.gainCoinClotheData;
    clothes.insert(clothes.end(), reward.gainDiamondClotheData.begin(), reward.gainDiamondClotheData.end());
    for (const ClothesDataPtr& item : clothes) {
        while (!IsOpen()) {
            co_yield nullptr;
        }
        --rewardAmount;
        UpdateAmountText();
        PlayShootAnim();
        // A null record keeps its place with an empty id, so the counter and the list of shot
        // entries still match the count made in InitUis.
        const std::string id = item ? item->id : std::string{};
        engine::GameObject* card = CreatRewardItem(LevelUpRewardItemData(id), true);
        engine::Ref<engine::GameObject> cardRef(card);
        // The callback uses the tool only while the card, created as its child, is still alive.
        FlyIcons(card, [this, cardRef] {
            if (engine::GameObject* c = cardRef.get()) {
                FlyItems(c);
            }
        });
        _shot.push_back(id);
        co_yield engine::WaitForSecondsRealtime{kShootGap};
        SetGiftClickEnable();
    }

    // One card leaving the box. The names are what it takes off the counter and adds to _shot;
    // oneCard selects the unlock template and the "+n" label.
    struct Group {
        std::vector<std::string> names;
        bool oneCard;
        const char* caption;
        LevelUpRewardItemData data;
    };
    std::vector<Group> groups;
    // Three unlocked garments become one group: one tap, one card labelled "+3", three off the
    // counter. Buildings get a group and a tap each, and a building of enum value 4 is recorded as
    // "building_4".
    if (!reward.unlockClotheData.empty()) {
        Group unlocked{
            {}, true, "New Items Unlocked", LevelUpRewardItemData(std::string(kUnlockClothesIcon))};
        for (const ClothesDataPtr& item : reward.unlockClotheData) {
            unlocked.names.push_back(item ? item->id : std::string{});
        }
        groups.push_back(std::move(unlocked));
    }
    for (BuildingType building : reward.unlockBuildings) {
        groups.push_back({{"building_" + std::to_string(static_cast<int>(building))},
                          false,
                          "New Buildings Unlocked",
                          LevelUpRewardItemData(building)});
    }
    for (const Group& group : groups) {
        while (!IsOpen()) {
            co_yield nullptr;
        }
        rewardAmount -= static_cast<int>(group.names.size());
        UpdateAmountText();
        PlayShootAnim();
        engine::GameObject* card = CreatRewardItem(group.data, !group.oneCard);
        if (group.oneCard) {
            if (auto* item = card->GetComponent<LevelUpRewardItem>()) {
                if (engine::Image* icon = item->iconImage.get()) {
                    // Has to follow CreatRewardItem, which resets the icon's scale to one.
                    icon->transform()->set_localScale({kUnlockIconScale, kUnlockIconScale, kUnlockIconScale});
                }
                if (engine::Text* count = item->RewardCount.get()) {
                    count->gameObject()->SetActive(true);
                    count->set_text(base::Format("+{0}", static_cast<int>(group.names.size())));
                }
            }
        }
        if (engine::Text* caption = unlockText.get()) {
            caption->set_text(group.caption);
        }
        engine::Ref<engine::GameObject> cardRef(card);
        FlyIcons(card, [this, cardRef] {
            if (engine::GameObject* c = cardRef.get()) {
                FlyItems(c);
            }
        });
        for (const std::string& name : group.names) {
            _shot.push_back(name);
        }
        co_yield engine::WaitForSecondsRealtime{kShootGap};
        SetGiftClickEnable();
    }
    // Lets the last card finish before the routine ends. With the default showDelayTime a card
    // needs 0.2 + 0.2 to pop and 1.1 to fly and vanish, 1.5 seconds in all; the gap of 0.75 plus
    // this second gives 1.75. Longer animation times need a longer wait here.
    co_yield engine::WaitForSecondsRealtime{1.0f};
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComGiftRewardTool)
