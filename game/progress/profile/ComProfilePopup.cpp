/*
 * Fills the profile's texts, bars and pictures from the game record, the global data and the
 * saves, and keeps names and pictures current while the popup is open. Init draws everything once
 * and subscribes to name changes; a texture signal reloads one picture. A rename starts in
 * OpenRename, which notes the role in the global data, and ends in OnNameChangeEvent, which reads
 * it back. RemoveListeners ends the subscriptions and destroys the loaded textures. The info
 * buttons close the popup and pass the role on through a static event.
 */
#include "game/progress/profile/ComProfilePopup.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/dress/FashionContestModule.h"
#include "game/progress/profile/ProfileSkillRows.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/progress/profile/UpdateRoleTextureSingal.h"
#include "game/ui/ComPopupManager.h"
#include "online/contest/game/MPProfileBridge.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

// Holds the event apart from the popup instances, so a listener can subscribe while no profile is
// open.
struct ProfilePopupWorld {
    base::Event<RoleType> clickAvatar;
};

// Skips an unset widget, so a template that lacks one of them can still be filled.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) {
        t->set_text(value);
    }
}

// The number of won competitions in the competition save; 0 without one.
int CompetitionWins() {
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    if (!save) {
        return 0;
    }
    const json::Tree& level = save->LevelSaveData();
    if (!level.is_object()) {
        return 0;
    }
    // A missing or non-integer count reads as 0.
    auto it = level.find("CompleteCount");
    return it != level.end() && it->is_number_integer() ? it->get<int>() : 0;
}

} // namespace

ComProfilePopup::ComProfilePopup(const ComProfilePopup&) = default;

base::Event<RoleType>& ComProfilePopup::clickAvatarEvent() {
    return studio::detail::World<ProfilePopupWorld>().clickAvatar;
}

void ComProfilePopup::AddListeners() {
    ComPopupBase::AddListeners();
    // The lambda holds a plain this, so RemoveListeners has to run before the popup is gone.
    textureListener_ = UpdateRoleTextureSingal::Current().AddListener([this](RoleType type) { LoadPicture(type); });
}

void ComProfilePopup::RemoveListeners() {
    UpdateRoleTextureSingal::Current().RemoveListener(textureListener_);
    // False when Init found no record or no global data, and then nameToken_ stands for no
    // subscription.
    if (nameSubscribed_) {
        if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
            global->nameChangedEvent.Unsubscribe(nameToken_);
        }
        nameSubscribed_ = false;
    }
    // Both textures belong to this popup. LoadPicture destroys one only when it reloads that role,
    // so the last pair is freed here.
    for (auto* held : {&girlTex_, &horseTex_}) {
        if (engine::Texture2D* texture = held->get()) {
            engine::Object::Destroy(texture);
        }
        held->Reset();
    }
    ComPopupBase::RemoveListeners();
}

void ComProfilePopup::Init() {
    ComPopupBase::Init();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        engine::Debug::LogError("ComProfilePopup: no game record");
        return;
    }
    RefreshNames();

    if (engine::Text* limit = selectHorseLvLimitText.get()) {
        limit->set_text(base::Format("{0}", selectHorseLimitLv));
        // The tip is the parent of the limit text and shows while the player is below the limit:
        // with a limit of 3 it shows at level 2 and is hidden from level 3 on.
        if (engine::Transform* tip = limit->transform()->parent()) {
            tip->gameObject()->SetActive(record->level() < selectHorseLimitLv);
        }
    }

    // Takes the first worn item whose id contains "horse_body_". OnNameChangeEvent uses it as the
    // key for the horse's name; it stays empty when the horse wears no such item.
    horseBodyId.clear();
    if (const auto& horse = record->horse0()) {
        for (const std::string& id : horse->curCloths) {
            if (id.find("horse_body_") != std::string::npos) {
                horseBodyId = id;
                break;
            }
        }
    }

    for (const ProfileSkillRow& row : ProfileSkillRows::Read(*record)) {
        // The number of row.skill indexes all three arrays, so each must list jump, speed and
        // stamina in the order of the enum's values.
        engine::Ref<engine::Text>* lv[] = {&skillJumpLvText, &skillSpeedLvText, &skillStaminaLvText};
        engine::Ref<engine::Text>* xp[] = {&skillJumpXpText, &skillSpeedXpText, &skillStaminaXpText};
        engine::Ref<engine::Image>* bar[] = {&skillJumpBar, &skillSpeedBar, &skillStaminaBar};
        const auto i = static_cast<std::size_t>(row.skill);
        SetText(*lv[i], base::Format("{0}", row.level));
        if (engine::Image* fill = bar[i]->get()) {
            fill->set_fillAmount(row.Fill());
        }
        // With 40 experience of 100 needed this shows "40/100"; at the highest level the row's own
        // text takes its place.
        SetText(*xp[i], row.atMax ? row.maxText : base::Format("{0}/{1}", row.curXp, row.need));
    }

    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (global) {
        SetText(styleValueText, base::Format("{0}", global->getSkillPoint(RoleSkillType::Style)));
    }
    SetText(levelText, std::to_string(record->level()));
    SetText(competitionWinText, std::to_string(CompetitionWins()));

    if (FashionContestModule::ABTestEnable()) {
        const FashionContestStanding& standing = FashionContestModule::Standing();
        SetText(m_TextAchievement, std::to_string(standing.result_point));
        SetText(m_TextAwesome, std::to_string(standing.GetAwesome()));
        // The answer may come after the popup has closed, so the callback holds a Ref and checks
        // it instead of using this. Until then the likes already in the standing are shown.
        engine::Ref<ComProfilePopup> self(this);
        online::MPProfileBridge::UpdateProfileAwesome([self](bool updated) {
            ComProfilePopup* popup = self.get();
            if (updated && popup != nullptr) {
                SetText(popup->m_TextAwesome, std::to_string(FashionContestModule::Standing().GetAwesome()));
            }
        });
    }

    LoadPicture(RoleType::Girl_0);
    LoadPicture(RoleType::Horse_0);

    if (global) {
        engine::Ref<ComProfilePopup> self(this);
        nameToken_ = global->nameChangedEvent.Subscribe([self](const std::string& name) {
            if (ComProfilePopup* popup = self.get()) {
                popup->OnNameChangeEvent(name);
            }
        });
        nameSubscribed_ = true;
    }
}

void ComProfilePopup::RefreshNames() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return;
    }
    SetText(girlNameText, record->girl0() ? record->girl0()->name : std::string());
    SetText(horseNameText, record->horse0() ? record->horse0()->name : std::string());
}

// Serves both the first drawing in Init and the texture signal; roles other than the first girl
// and horse are ignored. The old texture is destroyed and its Ref cleared before the file is
// looked up, so after a missing or unreadable file the popup holds no texture for that role.
void ComProfilePopup::LoadPicture(RoleType type) {
    if (type != RoleType::Girl_0 && type != RoleType::Horse_0) {
        return;
    }
    const bool girl = type == RoleType::Girl_0;
    engine::Ref<engine::Texture2D>& held = girl ? girlTex_ : horseTex_;
    if (engine::Texture2D* old = held.get()) {
        engine::Object::Destroy(old);
    }
    held.Reset();
    const std::string path = UiProfileControl::TexPathOf(type);
    if (!engine::File::Exists(path)) {
        return; // the image keeps its template look
    }
    engine::Texture2D* texture = UiProfileControl::LoadAvatarPicture(path);
    if (texture == nullptr) {
        return;
    }
    held = engine::Ref<engine::Texture2D>(texture);
    if (engine::RawImage* image = (girl ? girlAvatar : horseAvatar).get()) {
        image->set_texture(texture);
        if (engine::RectTransform* rt = image->rectTransform()) {
            // The image gets this fixed size whatever the picture's own dimensions are.
            rt->set_sizeDelta(engine::Vector2{200.0f, 200.0f});
        }
    }
}

// The event carries only the name, so curRoleType, set by OpenRename, tells who was renamed. Only
// a horse's name is written here; for the girl the texts are just read again from the record.
void ComProfilePopup::OnNameChangeEvent(const std::string& newName) {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (global && record && global->curRoleType == RoleType::Horse_0 && record->horse0()) {
        // Changes a copy and hands it back through set_horse0, because that setter also saves. The
        // name per body is written before it, so that the same save includes it.
        RoleData horse = *record->horse0();
        horse.name = newName;
        record->selectHorseName()[horseBodyId] = newName;
        record->set_horse0(std::move(horse)); // saves the record with the name kept per body
    }
    RefreshNames();
}

// Sets the role, the activity and the current name in the global data before the rename popup is
// shown. curHorseName carries the girl's name too when she is the one being renamed.
void ComProfilePopup::OpenRename(RoleType type) {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!global || !record) {
        return;
    }
    const bool girl = type == RoleType::Girl_0;
    global->curActivityType = girl ? ActivityType::DressGirl : ActivityType::DressHorse;
    global->curRoleType = type;
    const auto& role = girl ? record->girl0() : record->horse0();
    global->curHorseName = role ? role->name : std::string();
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        popups->ShowPopupWithBase(kChangeNamePopup, PrePopHideType::HideAll);
    }
}

void ComProfilePopup::RaiseAvatar(RoleType type) {
    // With no listener the popup stays open, since closing it would lead nowhere.
    if (!clickAvatarEvent().HasListeners()) {
        return;
    }
    CloseBtnClick();
    clickAvatarEvent().Invoke(type);
}

void ComProfilePopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "girlNameBtn") {
        OpenRename(RoleType::Girl_0);
    } else if (buttonName == "horseNameBtn") {
        OpenRename(RoleType::Horse_0);
    } else if (buttonName == "girlInfoBtn") {
        RaiseAvatar(RoleType::Girl_0);
    } else if (buttonName == "horseInfoBtn") {
        auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        // Below the limit the button shakes the tip instead of raising the event: with a limit of
        // 3, a level 2 player stays on the profile.
        if (record && record->level() < selectHorseLimitLv) {
            engine::Text* limit = selectHorseLvLimitText.get();
            engine::Transform* tip = limit != nullptr ? limit->transform()->parent() : nullptr;
            if (tip != nullptr) {
                StartCoroutine(Shake(engine::Ref<engine::Transform>(tip)));
            }
            return;
        }
        RaiseAvatar(RoleType::Horse_0);
    } else if (buttonName == "fc_usedoutfits" || buttonName == "fc_mywardrobe" || buttonName == "fc_likedoutfits") {
        engine::Debug::LogWarning("ComProfilePopup: the contest screen for " + buttonName + " is not available");
    }
}

engine::Routine ComProfilePopup::Shake(engine::Ref<engine::Transform> target) {
    float elapsed = 0.0f;
    while (elapsed < 1.0f) {
        elapsed = std::min(1.0f, elapsed + engine::Time::unscaledDeltaTime());
        if (engine::Transform* t = target.get()) {
            t->set_localEulerAngles(engine::Vector3{0.0f, 0.0f, shakeCurve.Evaluate(elapsed) * 40.0f});
        }
        co_yield nullptr;
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComProfilePopup)
