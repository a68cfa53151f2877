/*
 * Holds the shared game state that scenes and popups ask for, over the persistent game record.
 * Construction fills the lookup tables first, then completes the record with a default rider,
 * horse and skills taken from them. Later calls read or change that record through nullable
 * lookups, so without a record they give empty or zero answers. Style points are cached per role
 * and must be recomputed with UpdateRoleSkillPoints after a change of clothes. Text placeholders,
 * the popup queue, temporary video unlocks, the store test group and gem-pack purchases are
 * handled here too.
 */
#include "game/core/GameGlobalData.h"

#include "framework/data/LooseCommit.h"

#include "framework/data/GameElementData.h"

#include "analytics/CampaignManager.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/services/KernelServices.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameDressStateModel.h"
#include "game/core/GameHooks.h"
#include "game/core/SkillState.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/DialogTextControl.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

using studio::MirraAudioID;
using studio::MirraSceneID;
using studio::MirraStoreID;

namespace {

// Replaces each occurrence in place. The search resumes behind the inserted value, so a value that
// contains its own placeholder is not expanded again and cannot loop forever. An empty placeholder
// is refused because find would match it at every position.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    if (placeholder.empty()) {
        return;
    }
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

std::string RoleTypeName(RoleType type) {
    switch (type) {
    case RoleType::Girl_0:
        return "Girl_0";
    case RoleType::Michael:
        return "Michael";
    case RoleType::Horse_0:
        return "Horse_0";
    }
    // A role type outside the three named ones falls back to its number as text, so the caller
    // still gets something to show.
    return std::to_string(static_cast<int>(type));
}

// The localised goods name: "txt_goods_" and the name without blanks, in lower case.
std::string GoodsText(const std::string& name) {
    // Only the space character is dropped, so "Red Apple" gives the key "txt_goods_redapple". The
    // cast to unsigned char matters because tolower is undefined for negative char values, which
    // bytes of non-ASCII text can be.
    std::string key;
    for (char c : name) {
        if (c != ' ') {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return studio::GameLocalization::Get("txt_goods_" + key);
}

// The level of a stored skill record; 0 for none (or one that does not read).
int SkillLevel(const json::Tree& skill) {
    if (!skill.is_object()) {
        return 0;
    }
    auto read = json::FromTree<SkillState>(skill);
    return read.ok() ? read.value().level : 0;
}

// These three skills have their level stored in the game record. The others are computed from the
// clothes the roles wear, so getSkillPoint and getSkillPointForReward branch on this test.
bool IsTrainedSkill(RoleSkillType type) {
    return type == RoleSkillType::Jump || type == RoleSkillType::Speed || type == RoleSkillType::Stamina;
}

} // namespace

// InitFields has to run before InitData, because the default rider and horse are dressed from
// roleBasicCloths. The record is requested only when a game database is registered; otherwise
// recordStateModel stays null and the methods below take their no-record path.
GameGlobalData::GameGlobalData() {
    InitFields();
    // The record model needs the game database; without one there is no record to complete.
    if (studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
        recordStateModel = studio::MirraRoot::GetInstance<GameRecordStateModel>();
        globalRecordModel = studio::MirraRoot::TryGetInstance<studio::MirraGlobalRecordModel>();
    }
    InitData();
}

// Takes a ready record instead of looking one up, and leaves globalRecordModel unset. A null
// record is accepted: InitData then logs a warning and prepares no roles.
GameGlobalData::GameGlobalData(std::shared_ptr<GameRecordStateModel> record)
    : recordStateModel(std::move(record)) {
    InitFields();
    InitData();
}

GameGlobalData::~GameGlobalData() = default;

void GameGlobalData::InitFields() {
    roleBasicCloths[RoleType::Girl_0] = {"girl_skin_001",    "girl_body_001",      "girl_head_001",
                                         "girl_eyeball_001", "girl_eyebrow_001",   "girl_eyelash_001",
                                         "girl_tongue_001",  "girl_tooth_001",     "girl_hair_001_001",
                                         "girl_default_top", "girl_default_pants", "girl_default_shoes"};
    roleBasicCloths[RoleType::Horse_0] = {
        "horse_body_005",  "horse_eyeball_001",  "horse_gender_female",  "horse_hair_001_005",
        "horse_tooth_001", "horse_tail_001_005", "horse_bridle_001_001", "horse_saddle_001_001"};
    roleBasicTemplate[RoleType::Girl_0] = "girl_player";
    roleBasicTemplate[RoleType::Horse_0] = "horse_player";
    roleBasicTemplate[RoleType::Michael] = "boy_player";
    // Maps the old single-number ids to the ids that carry a style and a colour part, for 1 to 7:
    // "horse_hair_003" becomes "horse_hair_001_003", and tails follow the same pattern.
    for (int i = 1; i <= 7; ++i) {
        const std::string digit = std::to_string(i);
        replaceHorseHairAndTail["horse_hair_00" + digit] = "horse_hair_001_00" + digit;
        replaceHorseHairAndTail["horse_tail_00" + digit] = "horse_tail_001_00" + digit;
    }
    coinIdDic = {{MirraStoreID::GemsPack1, 15000},
                 {MirraStoreID::GemsPack2, 84000},
                 {MirraStoreID::GemsPack3, 50000},
                 {MirraStoreID::GemsPack4, 100000}};
    validActivityDic = {{ActivityType::FeedFruit, "ActivityFeedFruits01"},
                        {ActivityType::FeedGrain, "ActivityFeedGrain"}};
    // Several buildings share a scene, for example RiderHouse and HorseHouse both lead to Dress,
    // so a scene cannot be turned back into one building through this table.
    buildingSceneDic = {
        {BuildingType::FeedingHouse, MirraSceneID::Feeding},
        {BuildingType::RiderHouse, MirraSceneID::Dress},
        {BuildingType::HorseHouse, MirraSceneID::Dress},
        {BuildingType::CleaningCenter, MirraSceneID::Cleaning},
        {BuildingType::HorseRing, MirraSceneID::Training},
        {BuildingType::RidingCenter, MirraSceneID::TrainingGirl},
        {BuildingType::Truck, MirraSceneID::Map},
        {BuildingType::Silo, MirraSceneID::Map},
        {BuildingType::GreenHouse, MirraSceneID::GreenHouse},
        {BuildingType::WaterPump, MirraSceneID::Map},
        {BuildingType::FoodMill, MirraSceneID::Map},
        {BuildingType::Picnic, MirraSceneID::Picnic},
        {BuildingType::Stable, MirraSceneID::Stables},
        {BuildingType::TrailRiding, MirraSceneID::FreeRide},
    };
}

// --- Start-up ---

void GameGlobalData::InitData() {
    if (!recordStateModel) {
        engine::Debug::LogWarning("GameGlobalData->InitData: no game record; the roles are not prepared");
        return;
    }
    refreshRvSignal = studio::MirraRoot::TryGetInstance<UpdateRvStatusSignal>();
    InitClothData();
}

// Creates only what the record lacks, so a returning player's rider, horse and skills stay as they
// are. Each part is checked by itself, which also completes a record that has a rider but no
// horse.
void GameGlobalData::InitClothData() {
    if (!recordStateModel) {
        return;
    }
    const fw::LooseCommit defaults("the first start's rider, horse and skills; defaults that pay nothing");
    GameRecordStateModel& record = *recordStateModel;
    fw::HeldSaves held(record);
    bool created = false;
    if (!record.girl0()) {
        RoleData rider;
        rider.roleType = RoleType::Girl_0;
        rider.name = "Riley";
        rider.basicTemplate = "girl_player";
        rider.curCloths = roleBasicCloths[RoleType::Girl_0];
        record.set_girl0(std::move(rider));
        created = true;
    }
    if (!record.horse0()) {
        RoleData horse;
        horse.roleType = RoleType::Horse_0;
        horse.male = true;
        horse.uniId = "Buttercup";
        horse.name = "Buttercup";
        horse.basicTemplate = "horse_player";
        horse.curCloths = roleBasicCloths[RoleType::Horse_0];
        record.set_horse0(std::move(horse));
        created = true;
    }
    // A skill counts as missing only while its stored tree is null. Any other content is kept,
    // even if it does not read as a SkillState; SkillLevel then reports 0 for it.
    for (json::Tree* skill : {&record.jumpSkill(), &record.speedSkill(), &record.staminaSkill()}) {
        if (skill->is_null()) {
            *skill = json::ToTree(SkillState{});
            created = true;
        }
    }
    // A record that was already complete is not written again at start-up.
    if (created) {
        record.SaveState();
    }
}

void GameGlobalData::InitSpecialOfferDress() {
    if (!recordStateModel) {
        return;
    }
    GameRecordStateModel& record = *recordStateModel;
    // A new player meets every outfit at once: one write of the record for all of them.
    record.HoldSaves();
    for (const auto& [tag, outfit] : GameAssetsControl::outfitSpecialOfferDic()) {
        if (record.HasKey(tag)) {
            continue;
        }
        // The list is taken by reference, so the ids go straight into the record. The search
        // before each push keeps an id listed once, even when two outfits share an item or the id
        // is already there from earlier.
        auto& items = record.newAvailableItems();
        for (const ClothesDataPtr& item : outfit) {
            if (item && std::find(items.begin(), items.end(), item->id) == items.end()) {
                items.push_back(item->id);
            }
        }
        record.SetData(tag + "new", true);
    }
    record.ReleaseSaves();
}

// Gives the outfit's items to a player who bought it. Each prerequisite is checked first: the
// purchase, the table section, then the dress state. The last two log an error when absent, since
// a paying player would then go without the items.
void GameGlobalData::InitChristmasOutfitDress() {
    if (!GameHooks::IsStorePurchased(MirraStoreID::ChristmasOutfit)) {
        return;
    }
    GameIAPLinkedGLD* iap = GameAssetsControl::gameIAPLinkedGLD();
    const int row = iap ? iap->GetStartIndexByName("ChristmasOutfit") : -1;
    if (row < 0) {
        engine::Debug::LogError("GameGlobalData->InitChristmasOutfitDress: the IAPLinked table has no "
                                "ChristmasOutfit section; the outfit's items are not owned");
        return;
    }
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    if (!dress) {
        engine::Debug::LogError(
            "GameGlobalData->InitChristmasOutfitDress: no dress state; the outfit's items are "
            "not owned");
        return;
    }
    // Collects the items not owned yet and hands them over in one call. Running this again once
    // the items are owned finds nothing to add and skips the purchase call.
    std::vector<std::string> ids;
    for (const ClothesDataPtr& item : GameAssetsControl::GetSpecialOfferOutfit(iap->CellOrEmpty(row, 2))) {
        if (item && !dress->IsItemPurchased(item->id)) {
            ids.push_back(item->id);
        }
    }
    if (!ids.empty()) {
        dress->PurchaseItems(ids, true);
    }
}

// --- Clothes and roles ---

std::optional<RoleData>* GameGlobalData::Role(RoleType type) {
    // The answer has two levels of absence, and callers must test both. A null pointer means there
    // is no record or the type has no slot in it, as for Michael; a pointer to an empty optional
    // means the slot exists but the role has not been created.
    if (!recordStateModel) {
        return nullptr;
    }
    if (type == RoleType::Girl_0) {
        return &recordStateModel->girl0();
    }
    if (type == RoleType::Horse_0) {
        return &recordStateModel->horse0();
    }
    return nullptr;
}

void GameGlobalData::InitDefaultRoleClothData() {
    if (!recordStateModel) {
        return;
    }
    const fw::LooseCommit defaults("the roles' default clothes, filled in once; defaults that pay nothing");
    bool changed = false;
    auto& rider = recordStateModel->girl0();
    // An empty list marks defaults that were never filled in. Once filled, the list is left alone,
    // so later calls neither change it nor save.
    if (rider && rider->defaultCloths.empty()) {
        rider->defaultCloths = roleBasicCloths[RoleType::Girl_0];
        changed = true;
    }
    auto& horse = recordStateModel->horse0();
    if (horse && horse->defaultCloths.empty()) {
        auto& clothes = horse->defaultCloths;
        clothes = roleBasicCloths[RoleType::Horse_0];
        std::string hair;
        std::string tail;
        // The horse's default hair and tail take their colour number from its body id.
        // "horse_body_005" has "body" at position 6; replacing those four characters gives
        // "horse_hair_001_005" and "horse_tail_001_005".
        auto body = std::find_if(clothes.begin(), clothes.end(), [](const std::string& id) {
            return id.find("horse_body_") != std::string::npos;
        });
        if (body != clothes.end()) {
            hair = *body;
            tail = *body;
            const std::size_t at = body->find("body");
            hair.replace(at, 4, "hair_001");
            tail.replace(at, 4, "tail_001");
        }
        // Removes the last matching id, searching from the back. A reverse iterator's base()
        // points one element further on, so the iterator is advanced first to make base() land on
        // the match itself. Without a match the list stays unchanged.
        auto removeLast = [&clothes](auto matches) {
            auto it = std::find_if(clothes.rbegin(), clothes.rend(), matches);
            if (it != clothes.rend()) {
                clothes.erase(std::next(it).base());
            }
        };
        // The old id is removed before the new one is pushed. In the other order the search from
        // the back would find and remove the id just added.
        removeLast([](const std::string& id) { return id.find("horse_hair") != std::string::npos; });
        clothes.push_back(hair);
        removeLast([](const std::string& id) {
            return id.find("horse_tail") != std::string::npos && id.find("horse_hair") == std::string::npos;
        });
        clothes.push_back(tail);
        // This one save also covers the rider's defaults filled in above, so the early return
        // skips the save below without losing them.
        recordStateModel->SaveState();
        return;
    }
    if (changed) {
        recordStateModel->SaveState();
    }
}

// Fills in missing defaults first, so this getter may write the record. No value is returned when
// the role does not exist or has no slot, which differs from a role with an empty list.
std::optional<std::vector<std::string>> GameGlobalData::GetDefaultRoleClothData(RoleType type) {
    InitDefaultRoleClothData();
    auto* role = Role(type);
    if (role == nullptr || !*role) {
        return std::nullopt;
    }
    return (*role)->defaultCloths;
}

bool GameGlobalData::IsOldHorseHairOrTail(const std::string& itemId) const {
    return replaceHorseHairAndTail.count(itemId) > 0;
}

std::string GameGlobalData::GetNewHorseHairOrTailName(const std::string& itemId) const {
    auto it = replaceHorseHairAndTail.find(itemId);
    return it != replaceHorseHairAndTail.end() ? it->second : itemId;
}

// Michael has no slot in the record, so his name comes from the type name. The same fallback
// serves the rider and the horse while there is no record.
std::string GameGlobalData::getRoleNameByType(RoleType type) {
    auto* role = Role(type);
    if (role != nullptr && *role) {
        return (*role)->name;
    }
    return RoleTypeName(type);
}

ComGainPopup* GameGlobalData::FlyClothes(MirraSceneID /*sceneId*/,
                                         const std::vector<ClothesDataPtr>& clothes) {
    return GameHooks::ShowClothesGain(clothes);
}

// --- Skills ---

void GameGlobalData::UpdateRoleSkillPoints(RoleType type) {
    auto* role = Role(type);
    if (role == nullptr || !*role) {
        return;
    }
    // Both tables are reset before the sum, so calling this twice does not count the clothes
    // twice. Only Style is then added up from the clothes; Xp, Coin and Energy stay 0 in both
    // tables.
    const std::map<RoleSkillType, int> zero = {{RoleSkillType::Xp, 0},
                                               {RoleSkillType::Coin, 0},
                                               {RoleSkillType::Energy, 0},
                                               {RoleSkillType::Style, 0}};
    roleSkillDic[type] = zero;
    roleSkillPercentDic[type] = zero;
    int& style = roleSkillDic[type][RoleSkillType::Style];
    for (const std::string& id : (*role)->curCloths) {
        // A worn id without catalogue data adds nothing. SaturatedSum takes the place of a plain
        // addition so that large style values cannot overflow the int.
        if (ClothesDataPtr item = GameAssetsControl::getClothData(id)) {
            style = fw::GameElementData::SaturatedSum(style, item->style, "style");
        }
    }
}

int GameGlobalData::getSkillPoint(RoleSkillType type) {
    if (IsTrainedSkill(type)) {
        if (!recordStateModel) {
            return 0;
        }
        GameRecordStateModel& record = *recordStateModel;
        const json::Tree& skill = type == RoleSkillType::Stamina ? record.staminaSkill()
                                  : type == RoleSkillType::Speed ? record.speedSkill()
                                                                 : record.jumpSkill();
        return SkillLevel(skill);
    }
    auto rider = roleSkillDic.find(RoleType::Girl_0);
    auto horse = roleSkillDic.find(RoleType::Horse_0);
    // Clothes-based points need entries for both the rider and the horse. Until
    // UpdateRoleSkillPoints has run for each of them the result is 0, not the half that is known.
    // With style 12 for the rider and 7 for the horse it is 19.
    if (rider == roleSkillDic.end() || horse == roleSkillDic.end()) {
        return 0;
    }
    auto a = rider->second.find(type);
    auto b = horse->second.find(type);
    if (a == rider->second.end() || b == horse->second.end()) {
        return 0;
    }
    return a->second + b->second;
}

// For a trained skill the role is ignored: the bonus comes from the UI bar of that skill at its
// current level, cut to a whole number, and is 0 when no such bar exists. Other skills read the
// role's percent table.
int GameGlobalData::getSkillPointForReward(RoleType role, RoleSkillType type) {
    if (IsTrainedSkill(type)) {
        const char* skill = type == RoleSkillType::Stamina ? GameGoodsDefine::StaminaXp
                            : type == RoleSkillType::Speed ? GameGoodsDefine::SpeedXp
                                                           : GameGoodsDefine::JumpXp;
        ComUiBarBase* bar = ComUiBarBase::BarOfFlyType(skill);
        return bar ? static_cast<int>(bar->GetBouns(getSkillPoint(type))) : 0;
    }
    auto percents = roleSkillPercentDic.find(role);
    if (percents == roleSkillPercentDic.end()) {
        return 0;
    }
    auto percent = percents->second.find(type);
    return percent != percents->second.end() ? percent->second : 0;
}

// --- Texts ---

std::string GameGlobalData::getTextWithReplaceWords(const std::string& text) {
    std::string result = text;
    if (result.find("[Competition place]") != std::string::npos) {
        // The text key stops at the fourth rank, while the number passed to the format does not.
        // Place 7 uses "txt_rank_4" with 7; place 0, as without a record, uses "txt_rank_1" with
        // 1.
        const int place = recordStateModel ? recordStateModel->LastCompetitionPlace() : 0;
        const std::string rankKey = "txt_rank_" + std::to_string(std::clamp(place, 1, 4));
        ReplaceAll(result, "[Competition place]",
                   studio::GameLocalization::Format(rankKey, std::max(place, 1)));
    }
    // The replacements run one after another on the same text, so a building name that contained a
    // later placeholder such as "[Horse name]" would have it filled in as well.
    ReplaceAll(result, "[name of building]", curBuildingName);
    const std::optional<RoleData>* rider = Role(RoleType::Girl_0);
    const std::optional<RoleData>* horse = Role(RoleType::Horse_0);
    ReplaceAll(result, "[Girl name]", rider != nullptr && *rider ? (*rider)->name : std::string());
    ReplaceAll(result, "[Horse select]", curHorseName);
    ReplaceAll(result, "[Horse name]", horse != nullptr && *horse ? (*horse)->name : std::string());
    // Without a horse this is false, so the text falls back to the female forms. The placeholders
    // are case-sensitive: "its" and "Its" select the lower-case and the capitalised word.
    const bool male = horse != nullptr && *horse && (*horse)->male;
    const struct {
        const char* placeholder;
        const char* his;
        const char* her;
    } genders[] = {
        {"[Horse gender its]", "txt_gender_his", "txt_gender_her"},
        {"[Horse gender Its]", "txt_gender_His", "txt_gender_Her"},
        {"[Horse gender it]", "txt_gender_he", "txt_gender_she"},
        {"[Horse gender It]", "txt_gender_He", "txt_gender_She"},
    };
    for (const auto& gender : genders) {
        if (result.find(gender.placeholder) != std::string::npos) {
            ReplaceAll(result, gender.placeholder,
                       studio::GameLocalization::Get(male ? gender.his : gender.her));
        }
    }
    return result;
}

// Fills only the task's own placeholders. It does not call the general overload, so a text that
// also holds names or gender words has to go through both.
std::string GameGlobalData::getTextWithReplaceWords(const TaskData& task, const std::string& text) {
    std::string result = text;
    if (result.find("[Competition name]") != std::string::npos) {
        ReplaceAll(result, "[Competition name]", GameHooks::CompetitionNameOfLevel(task.competitionLevel));
    }
    if (result.find("[Plant name]") != std::string::npos ||
        result.find("[Plant type]") != std::string::npos) {
        const std::string plant = GoodsText(task.propType);
        ReplaceAll(result, "[Plant name]", plant);
        ReplaceAll(result, "[Plant type]", plant);
    }
    return result;
}

std::string GameGlobalData::GetTimeStr(base::TimeSpan span) {
    if (span.TotalSeconds() < 0) {
        span = base::TimeSpan();
    }
    // Below two days the hours are not split into days: 47 hours, 5 minutes and 9 seconds read
    // "47:05:09", and 90 seconds read "0:01:30". A negative span was already set to zero and reads
    // "0:00:00".
    if (span.TotalHours() < 48) {
        return base::Format("{0:D0}:{1:D2}:{2:D2}", static_cast<int>(std::floor(span.TotalHours())),
                            span.Minutes(), span.Seconds());
    }
    // From 48 hours on minutes are dropped, and an hour part of 0 is shown as 1: exactly 48 hours
    // read "2d 1h", 77 hours "3d 5h".
    const int hours = span.Hours() == 0 ? 1 : span.Hours();
    return base::Format("{0}d {1}h", span.Days(), hours);
}

MirraAudioID GameGlobalData::GetSceneBG(MirraSceneID sceneId) const {
    switch (sceneId) {
    case MirraSceneID::CoverPage:
    case MirraSceneID::Map:
        return MirraAudioID::Bgm_Map;
    case MirraSceneID::FreeRide:
        return MirraAudioID::Bgm_FreeRide;
    default:
        return MirraAudioID::Bgm_Dress;
    }
}

// --- Pending-popup queue ---

void GameGlobalData::AddPopupToDic(const ComPopupData* data, bool isOverride) {
    if (data == nullptr) {
        return;
    }
    // The id identifies a popup, so it is queued at most once. A second request with the same id
    // is ignored unless isOverride asks to replace the queued data. The queue holds copies, so the
    // caller keeps its own object.
    if (ComPopupData* queued = prepareShowPopups.get(data->id)) {
        if (isOverride) {
            *queued = *data;
        }
        return;
    }
    prepareShowPopups.emplace(data->id, *data);
}

void GameGlobalData::RemovePopupFromDic(const std::string& id) {
    prepareShowPopups.erase(id);
}

// --- Advertisement and rate-us rules ---

bool GameGlobalData::CanShowInterstitialBetweenScene(MirraSceneID previous, MirraSceneID next) {
    if (next == MirraSceneID::Dressage_Competition || next == MirraSceneID::CoverPage) {
        return false;
    }
    // The cover page and the competition block an advertisement in both directions, GOD only when
    // it is the scene being left. Other changes depend on the showInterstitial flag.
    if (previous == MirraSceneID::CoverPage || previous == MirraSceneID::Dressage_Competition ||
        previous == MirraSceneID::GOD) {
        return false;
    }
    return showInterstitial;
}

bool GameGlobalData::ShowRateusPopup() {
    if (rateusShowed) {
        return false;
    }
    auto rateUs = studio::MirraRoot::TryGetInstance<fw::IRateUsService>();
    if (!rateUs || rateUs->NeverShow()) {
        return false;
    }
    if (!recordStateModel || !recordStateModel->rateusEnabled()) {
        return false;
    }
    // Set only after every check has passed, so a refused attempt does not use up the one showing
    // this object allows.
    rateusShowed = true;
    studio::MirraMainController::ShowPopup("Panel_RateUSPop", fw::IModalMaskType::NonMasked, "");
    return true;
}

void GameGlobalData::AddRvTempUnlocked(const std::string& id) {
    if (!tempRvReleaseList) {
        tempRvReleaseList.emplace();
    }
    if (std::find(tempRvReleaseList->begin(), tempRvReleaseList->end(), id) == tempRvReleaseList->end()) {
        tempRvReleaseList->push_back(id);
    }
}

void GameGlobalData::RemoveRvTempUnlocked(const std::string& id) {
    if (tempRvReleaseList) {
        std::erase(*tempRvReleaseList, id);
    }
}

bool GameGlobalData::IsRvTempUnlocked(const std::string& id) const {
    return tempRvReleaseList &&
           std::find(tempRvReleaseList->begin(), tempRvReleaseList->end(), id) != tempRvReleaseList->end();
}

void GameGlobalData::ClearRvRelease() {
    // The list is emptied before the signal goes out, so listeners that ask IsRvTempUnlocked
    // already see the items locked again. The signal is looked up here if needed, because InitData
    // skips it without a record or may have found none.
    tempRvReleaseList.emplace();
    if (!refreshRvSignal) {
        refreshRvSignal = studio::MirraRoot::TryGetInstance<UpdateRvStatusSignal>();
    }
    if (refreshRvSignal) {
        refreshRvSignal->Dispatch();
    }
    studio::MirraGlobalData::ClearRvRelease();
}

// --- Counters and flags ---

void GameGlobalData::SetEnterSceneCounts(MirraSceneID sceneId) {
    if (recordStateModel) {
        // GetEnterSceneCounts builds the same key, "enter" plus the scene name. Changing it in one
        // place alone would disconnect the counter from its reader.
        const std::string key = "enter" + studio::SceneName(sceneId);
        recordStateModel->SetData(key, recordStateModel->GetInt(key) + 1);
    }
}

int GameGlobalData::GetEnterSceneCounts(MirraSceneID sceneId) {
    return recordStateModel ? recordStateModel->GetInt("enter" + studio::SceneName(sceneId)) : 0;
}

void GameGlobalData::SetAutoWorkEnable(bool enable) {
    // Automated play finishes activities and presses buy buttons by itself: a debug aid only.
    if (enable && !fw::BuildSettings::IsDevelopmentBuild()) {
        engine::Debug::LogError("GameGlobalData->SetAutoWorkEnable: automated play is for development builds only");
        enable = false;
    }
    // The flag is kept here and in DialogTextControl, and both get the value after the build
    // check. Switching off works in any build.
    enableAutoWork = enable;
    DialogTextControl::set_enableAutoWork(enable);
}

bool GameGlobalData::FirstTimeFlowFinished() {
    return recordStateModel && recordStateModel->FlowCompleted();
}

void GameGlobalData::SetRawImageAdjustUV(engine::RawImage* image) {
    if (image == nullptr) {
        return;
    }
    auto* texture = image->textureAs<engine::Texture>();
    if (texture == nullptr || texture->width() <= 0 || texture->height() <= 0) {
        engine::Debug::LogError("SetRawImageAdjustUV Null " + image->gameObject()->name());
        return;
    }
    auto* rectTransform = image->rectTransform();
    const engine::Rect rect = rectTransform ? rectTransform->rect() : engine::Rect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    // Crops the texture to the rectangle's shape instead of stretching it, centred on the axis
    // that is cut. A 100 by 200 texture in a 100 by 100 rectangle has ratios 2 and 1, so the
    // visible height is 100 / (2 * 100) = 0.5, starting at 0.25.
    const float textureRatio = static_cast<float>(texture->height()) / static_cast<float>(texture->width());
    const float rectRatio = rect.height / rect.width;
    if (textureRatio > rectRatio) {
        // Full width; the visible height is the rectangle's height over the texture's height at
        // the rectangle's width.
        const float height = rect.height / (textureRatio * rect.width);
        image->set_uvRect(engine::Rect(0.0f, (1.0f - height) / 2.0f, 1.0f, height));
    } else {
        // Here the texture is relatively wider, so the full height is kept. A 200 by 100 texture
        // in a 100 by 100 rectangle gives 100 / (100 / 0.5) = 0.5, starting at 0.25. Equal ratios
        // give a width of 1, the whole texture.
        const float width = rect.width / (rect.height / textureRatio);
        image->set_uvRect(engine::Rect((1.0f - width) / 2.0f, 0.0f, width, 1.0f));
    }
}

// --- Store A/B test by decision point ---

void GameGlobalData::RequestEngagementStoreABTest() {
    auto campaign = std::make_shared<analytics::BaseCampaign>(kDecisionPointStoreABTest);
    const bool sent = analytics::CampaignManager::Instance()->RequestDecisionPoint(
        campaign,
        [this](std::shared_ptr<analytics::BaseCampaign> answered) {
            // An answer without a response is dropped, so haveEngagementResult stays as it was.
            // The parameters are wrapped under "parameters" because OnRequestEngagementEvent looks
            // for them there.
            if (answered && answered->HasResponse()) {
                OnRequestEngagementEvent(answered->DecisionPoint(),
                                         json::Tree{{"parameters", answered->ResponseParameters()}});
            }
        },
        false);
    engine::Debug::Log(std::string("MirraDDNA send Store A/B test ") + (sent ? "True" : "False"));
}

void GameGlobalData::OnRequestEngagementEvent(const std::string& /*eventName*/, const json::Tree& message) {
    // Set for whatever message arrives, even one without a store value: it tells that an answer
    // came, not that a group was assigned.
    haveEngagementResult = true;
    std::string value;
    if (message.is_object()) {
        auto parameters = message.find("parameters");
        if (parameters != message.end() && parameters->is_object()) {
            auto store = parameters->find("storeABTesting");
            if (store != parameters->end()) {
                // A value that is not a string is kept as its JSON text, for the log. Only
                // "DEFAULT" (0) and "MIDDLE_WEEKLY" (1) change the stored group; anything else
                // leaves the earlier one in force.
                value = store->is_string() ? store->get<std::string>() : json::Dump(*store);
                if (recordStateModel && value == "DEFAULT") {
                    recordStateModel->SetData(ABTestStoreTypeKey, 0);
                } else if (recordStateModel && value == "MIDDLE_WEEKLY") {
                    recordStateModel->SetData(ABTestStoreTypeKey, 1);
                }
            }
        }
    }
    engine::Debug::Log("MirraDDNA get Store type " + value + " " + std::to_string(GetABTestStoreType()));
}

int GameGlobalData::GetABTestStoreType() {
    if (!recordStateModel) {
        return 0;
    }
    // The first read stores group 0, so this getter can write the record, and the log line in
    // OnRequestEngagementEvent triggers that too.
    if (!recordStateModel->HasKey(ABTestStoreTypeKey)) {
        recordStateModel->SetData(ABTestStoreTypeKey, 0);
    }
    return recordStateModel->GetInt(ABTestStoreTypeKey);
}

// --- Purchases ---

void GameGlobalData::PurchaseCoins(const std::string& productId) {
    if (productId.empty() || !recordStateModel) {
        return;
    }
    // The gem packs are the store items GemsPack1 ... GemsPack6, sold under the product ids of
    // the in-app purchases of the same names.
    auto iaps = studio::MirraRoot::TryGetInstance<fw::IAPConfigModel>();
    if (!iaps) {
        return;
    }
    bool gemPack = false;
    // Walks the enum by number, which relies on GemsPack1 to GemsPack6 having consecutive values.
    // A pack without a configuration is skipped.
    for (int id = static_cast<int>(MirraStoreID::GemsPack1); id <= static_cast<int>(MirraStoreID::GemsPack6);
         ++id) {
        const fw::IAPConfigData* config =
            iaps->GetOriginalIAP(studio::ToString(static_cast<MirraStoreID>(id)));
        if (config != nullptr && fw::IAPConfigModel::GetStoreSpecificIapId(*config) &&
            fw::IAPConfigModel::GetIAPId(*config) == productId) {
            gemPack = true;
            break;
        }
    }
    // A product that is not a gem pack ends here, with no save and no price signal.
    if (!gemPack) {
        return;
    }
    recordStateModel->set_coinNum(recordStateModel->coinNum());
    recordStateModel->SaveState();
    studio::MirraSignals::updatePriceSignal().Dispatch();
}

} // namespace game
