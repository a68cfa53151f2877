/*
 * Shows one profile at a time: Init copies it, starts the pictures, then fills the texts and skill
 * bars from the parts that are present. The player's own pictures are read from local files at
 * once, while another player's arrive later from download coroutines. Both routes end in
 * ShowPicture, which takes ownership of the texture, and a failed download ends in ShowDefault.
 * The stored profile decides which route applies, so it must be set before pictures are loaded.
 */
#include "game/progress/profile/PlayerProfileInfoView.h"
#include "game/ui/ObjectShow.h"
#include "game/ui/RichTextEscape.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/GameAssetsControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/profile/AvatarPictureDownload.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/progress/profile/UpdateRoleTextureSingal.h"
#include "online/contest/game/FCNakamaKey.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

constexpr float kPictureSide = 200.0f;

void PlayerProfileInfoViewSetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) {
        t->set_text(value);
    }
}

// Stands in for a level table when the game data is not loaded. It is static because Init's Skill
// rows keep a reference to it, which a temporary would leave dangling.
const std::map<int, SkillLevelData>& EmptyTable() {
    static const std::map<int, SkillLevelData> empty;
    return empty;
}

} // namespace

PlayerProfileInfoView::PlayerProfileInfoView(const PlayerProfileInfoView&) = default;

engine::Texture2D* PlayerProfileInfoView::TextureGirl() const {
    return m_TextureGirl.get();
}

engine::Texture2D* PlayerProfileInfoView::TextureHorse() const {
    return m_TextureHorse.get();
}

void PlayerProfileInfoView::Start() {
    fw::GameView::Start();
    // From here on a rewritten local picture reaches UpdateRoleTexture, even before Init. With no
    // profile set yet, the user id is empty and the panel counts as the player's own.
    textureListener_ = UpdateRoleTextureSingal::Current().AddListener(this, &PlayerProfileInfoView::UpdateRoleTexture);
}

void PlayerProfileInfoView::OnDestroy() {
    UpdateRoleTextureSingal::Current().RemoveListener(textureListener_);
    // The panel owns both textures, so it destroys them here. The listener goes first, so no
    // signal can load a new one into a panel that is being torn down.
    for (auto* held : {&m_TextureGirl, &m_TextureHorse}) {
        if (engine::Texture2D* texture = held->get()) {
            engine::Object::Destroy(texture);
        }
        held->Reset();
    }
    fw::GameView::OnDestroy();
}

void PlayerProfileInfoView::Init(const online::MPPlayerProfileData& data) {
    // Copied before anything else because LoadPictures reads the user id from the member. Parts
    // the new profile lacks are skipped below, and their widgets keep what they showed before.
    m_ProfileData = data;
    if (m_ProfileData.mainData) {
        const online::GameProfileMainData& main = *m_ProfileData.mainData;
        LoadPictures();
        // Names other players typed: shown as text, never read as markup.
        PlayerProfileInfoViewSetText(m_TextGirlName, RichTextEscape::Escape(main.roleName));
        PlayerProfileInfoViewSetText(m_TextHorseName, RichTextEscape::Escape(main.horseName));
        PlayerProfileInfoViewSetText(m_TextLevel, std::to_string(main.roleLevel));
        PlayerProfileInfoViewSetText(m_TextCompetitionWin, std::to_string(main.competitionWin));
        GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
        // One row per skill, made of references only, so a single loop serves all three. The rows
        // are valid just while m_ProfileData and the level tables stay in place, which holds
        // within this call.
        struct Skill {
            const std::optional<online::GameProfileSkillData>& state;
            BuildingType building;
            const std::map<int, SkillLevelData>& table;
            engine::Ref<engine::Text>& lvText;
            engine::Ref<engine::Text>& xpText;
            engine::Ref<engine::Image>& bar;
        };
        const Skill skills[] = {
            {main.jump, BuildingType::HorseRing, activities ? activities->jumpLvDic : EmptyTable(), m_TextJumpLv,
             m_TextJumpXp, m_JumpBar},
            {main.speed, BuildingType::RidingCenter, activities ? activities->speedLvDic : EmptyTable(),
             m_TextSpeedLv, m_TextSpeedXp, m_SpeedBar},
            {main.stamina, BuildingType::HorseRing, activities ? activities->staminaLvDic : EmptyTable(),
             m_TextStaminaLv, m_TextStaminaXp, m_StaminaBar},
        };
        for (const Skill& skill : skills) {
            // A skill the profile does not carry leaves its texts and bar untouched.
            if (!skill.state) {
                continue;
            }
            const int maxLv = GetMaxLevel(skill.building);
            // Worked case: level 3 with 50 points and a need of 200 fills the bar to 0.25 and
            // reads "50/200". At level 5 with maxLv 5 and 200 of 200 it reads "MAX". At level 4
            // with the same points it still reads "200/200", because the level is below the
            // maximum.
            const int need = GetMaxXp(skill.state->level, maxLv, skill.table);
            PlayerProfileInfoViewSetText(skill.lvText, base::Format("{0}", skill.state->level));
            // No requirement at all (neither level in the table): shown as at its maximum.
            const bool atMax = need <= 0 || (skill.state->level >= maxLv && skill.state->curXp >= need);
            if (engine::Image* bar = skill.bar.get()) {
                // The test on need avoids a division by zero; without a requirement the bar is
                // full, in line with the "MAX" text.
                bar->set_fillAmount(need > 0 ? static_cast<float>(skill.state->curXp) / static_cast<float>(need) : 1.0f);
            }
            PlayerProfileInfoViewSetText(skill.xpText, atMax ? std::string("MAX") : base::Format("{0}/{1}", skill.state->curXp, need));
        }
    }
    if (m_ProfileData.awesomeData) {
        PlayerProfileInfoViewSetText(m_TextAwesome, base::Format("{0}", m_ProfileData.awesomeData->GetAwesome()));
    }
    if (m_ProfileData.leaderBoardData) {
        PlayerProfileInfoViewSetText(m_TextAchievement, std::to_string(m_ProfileData.leaderBoardData->result_point));
    }
}

int PlayerProfileInfoView::GetMaxLevel(BuildingType type) {
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    BuildingStateStruct* state = buildings ? buildings->GetBuildingStateStruct(type) : nullptr;
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    // The 0 returned here also counts as reached by any level from 0 up, so Init then shows "MAX"
    // as soon as the points meet the need.
    if (state == nullptr || activities == nullptr) {
        return 0;
    }
    int maxLv = 0;
    for (const auto& [level, row] : activities->jumpLvDic) {
        // Takes the highest level whose building limit is met. With limits 1, 1, 2 and 3 for
        // levels 1 to 4 and a building at level 2, the result is 3.
        if (row.buildingLvLimit <= state->Level && level > maxLv) {
            maxLv = level;
        }
    }
    return maxLv;
}

int PlayerProfileInfoView::GetMaxXp(int level, int maxLv, const std::map<int, SkillLevelData>& table) {
    if (auto it = table.find(level); it != table.end()) {
        return it->second.lvNeedXp;
    }
    // Used for a level the table does not list. A level 7 with maxLv 5 takes the need of level 5,
    // if that row exists.
    if (auto it = table.find(maxLv); it != table.end()) {
        return it->second.lvNeedXp;
    }
    return 0;
}

bool PlayerProfileInfoView::IsOwnProfile() const {
    // An empty id means the player's own profile, so a profile without an id uses the local files
    // and downloads nothing.
    return m_ProfileData.userID.empty() || m_ProfileData.userID == online::FCNakamaKey::UserID();
}

void PlayerProfileInfoView::LoadPictures() {
    if (IsOwnProfile()) {
        UpdateRoleTexture(RoleType::Girl_0);
        UpdateRoleTexture(RoleType::Horse_0);
        // Local loading has finished by now, so the loading marks go away whether or not a picture
        // file was found.
        SetShown(m_HeadGirl_loading, false);
        SetShown(m_HeadHorse_loading, false);
        for (auto* image : {&m_HeadGirl, &m_HeadHorse}) {
            if (engine::RawImage* raw = image->get()) {
                raw->gameObject()->SetActive(true);
            }
        }
        return;
    }
    const online::GameProfileWorkData none;
    // Without work data the downloads still run, with the fields of an empty record, so the
    // outcome comes through the usual callbacks and the loading marks are cleared there.
    const online::GameProfileWorkData& work = m_ProfileData.workData ? *m_ProfileData.workData : none;
    Download(RoleType::Girl_0, work.headicon_girl);
    Download(RoleType::Horse_0, work.headicon_horse);
}

void PlayerProfileInfoView::Download(RoleType type, const std::string& address) {
    // The download can outlive the panel, so both callbacks hold a Ref and ask whether the view
    // still exists before using it.
    engine::Ref<PlayerProfileInfoView> self(this);
    auto loading = type == RoleType::Girl_0 ? m_HeadGirl_loading : m_HeadHorse_loading;
    SetShown(loading, true);
    auto onSuccess = [self, type, loading](engine::Texture2D* texture) {
        PlayerProfileInfoView* view = self.get();
        if (view == nullptr) {
            // The texture was made for this view and nobody else has taken it, so it must be
            // destroyed here or it would leak.
            engine::Object::Destroy(texture);
            return;
        }
        SetShown(loading, false);
        view->ShowPicture(type, texture);
    };
    auto onError = [self, type, loading](const std::string& message) {
        fw::FCDebug::Log("PlayerProfileInfoView: " + message);
        if (PlayerProfileInfoView* view = self.get()) {
            SetShown(loading, false);
            view->ShowDefault(type);
        }
    };
    StartCoroutine(AvatarPictureDownload::Fetch(address, std::move(onSuccess), std::move(onError)));
}

void PlayerProfileInfoView::ShowDefault(RoleType type) {
    const bool girl = type == RoleType::Girl_0;
    SetShown(girl ? m_HeadGirl_Default : m_HeadHorse_Default, true);
    if (engine::RawImage* raw = (girl ? m_HeadGirl : m_HeadHorse).get()) {
        // Hides the picture but keeps the held texture, which is released when another replaces it
        // or the panel is destroyed.
        raw->gameObject()->SetActive(false);
    }
}

void PlayerProfileInfoView::ShowPicture(RoleType type, engine::Texture2D* texture) {
    // A null texture is treated as a failure before anything changes, so the texture already held
    // is not destroyed for nothing.
    if (texture == nullptr) {
        ShowDefault(type);
        return;
    }
    const bool girl = type == RoleType::Girl_0;
    engine::Ref<engine::Texture2D>& held = girl ? m_TextureGirl : m_TextureHorse;
    // The comparison with the new texture matters: when the same one is passed again, destroying
    // the old would destroy the picture about to be shown.
    if (engine::Texture2D* old = held.get(); old != nullptr && old != texture) {
        engine::Object::Destroy(old);
    }
    held = engine::Ref<engine::Texture2D>(texture);
    SetShown(girl ? m_HeadGirl_Default : m_HeadHorse_Default, false);
    if (engine::RawImage* raw = (girl ? m_HeadGirl : m_HeadHorse).get()) {
        raw->gameObject()->SetActive(true);
        raw->set_texture(texture);
        if (engine::RectTransform* rt = raw->rectTransform()) {
            // Sets the same square size for each picture, whatever the texture's own dimensions.
            rt->set_sizeDelta(engine::Vector2{kPictureSide, kPictureSide});
        }
    }
}

void PlayerProfileInfoView::UpdateRoleTexture(RoleType type) {
    // The signal can arrive while another player's profile is open; without the first test the
    // viewer's own picture would replace theirs. Role types other than these two have no place in
    // the panel.
    if (!IsOwnProfile() || (type != RoleType::Girl_0 && type != RoleType::Horse_0)) {
        return;
    }
    const std::string path = UiProfileControl::TexPathOf(type);
    if (!engine::File::Exists(path)) {
        return;
    }
    // A missing file or one that fails to load leaves the current picture as it is; the default is
    // not brought up here.
    if (engine::Texture2D* texture = UiProfileControl::LoadAvatarPicture(path)) {
        ShowPicture(type, texture);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::PlayerProfileInfoView)
