/*
 * Builds a dressed figure from a RoleData and keeps its clothes, their models and their animators
 * in step. CreateRole instantiates the template, binds its parts and, when asked, lets InitRole
 * put on the saved items. TakeOnCloth and DestroySlot keep four containers keyed or filtered by
 * clothes type in agreement, with at most one item per type. The animation calls go to the figure
 * and to each worn part alike, so that clothes move with the body. SaveRoleCloth turns what is
 * worn back into an id list, and stores it in the game record when the role came from there.
 */
#include "game/world/GameRoleControl.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameDressStateModel.h"
#include "game/world/ComHorseFootAudio.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Projector.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {

// The events are shared by all roles of the engine world, so a listener tells roles apart by the
// control passed along; saveCloth carries none.
struct RoleEvents {
    base::Event<GameRoleControl*, ClothesDataPtr> takeOnCloth;
    base::Event<> saveCloth;
    base::Event<GameRoleControl*> rebind;
};
RoleEvents& Events() {
    return studio::detail::World<RoleEvents>();
}

const char* OwnTemplate(RoleType type) {
    switch (type) {
    case RoleType::Horse_0:
        return GameRoleControl::kHorseTemplate;
    case RoleType::Michael:
        return GameRoleControl::kBoyTemplate;
    default:
        return GameRoleControl::kGirlTemplate;
    }
}

bool IsRoleTemplate(const std::string& path) {
    return path == GameRoleControl::kGirlTemplate || path == GameRoleControl::kHorseTemplate ||
           path == GameRoleControl::kBoyTemplate;
}

// The key that an item's roleList must contain for the item to fit this kind of role.
std::string RoleKey(RoleType type) {
    switch (type) {
    case RoleType::Horse_0:
        return ClothesDefine::horse;
    case RoleType::Michael:
        return ClothesDefine::boy;
    default:
        return ClothesDefine::girl;
    }
}

std::string Describe(const RoleData& data) {
    return base::Format("{0} ({1})", data.name, static_cast<int>(data.roleType));
}

} // namespace

// --- Factories ---

std::string GameRoleControl::ResolveTemplate(const RoleData& data) {
    const std::string own = OwnTemplate(data.roleType);
    // Another role's template is accepted, so a girl role may name the horse template. Only a path
    // that is no role template at all is logged and replaced by the type's own.
    if (data.basicTemplate.empty() || data.basicTemplate == own) {
        return own;
    }
    if (!IsRoleTemplate(data.basicTemplate)) {
        engine::Debug::LogError("GameRoleControl->CreateRole: role " + Describe(data) +
                                " names the template [" + data.basicTemplate +
                                "], not a role template; using " + own);
        return own;
    }
    return data.basicTemplate;
}

GameRoleControl* GameRoleControl::CreateRole(const RoleData& data, bool init) {
    const std::string path = ResolveTemplate(data);
    auto* prefab = engine::Resources::Load<engine::GameObject>(path);
    if (prefab == nullptr) {
        engine::Debug::LogError("GameRoleControl->CreateRole: no template " + path + " for role " +
                                Describe(data));
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(prefab);
    go->set_name(path);
    auto* control = go->AddComponent<GameRoleControl>();
    control->selfRoleData = data;
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        // The role is recognised by address, not by content: the caller must pass the record's own
        // object. A copy with equal fields leaves recordRole unset, and SaveRoleCloth then changes
        // nothing in the record's roles.
        if (record->girl0() && &*record->girl0() == &data) {
            control->recordRole = RoleType::Girl_0;
        } else if (record->horse0() && &*record->horse0() == &data) {
            control->recordRole = RoleType::Horse_0;
        }
    }
    // Must come before InitRole, because TakeOnCloth copies the controller of the animator bound
    // here onto each part.
    control->BindParts();
    if (init) {
        control->InitRole();
    }
    return control;
}

RoleData GameRoleControl::CreateSuperHorseData() {
    RoleData horse;
    horse.uniId = "SuperHorse";
    horse.name = "SuperHorse";
    horse.roleType = RoleType::Horse_0;
    horse.male = false;
    horse.basicTemplate = kHorseTemplate;
    horse.curCloths = {"horse_body_005",     "horse_eyeball_001", "horse_gender_female",
                       "horse_hair_001_005", "horse_tooth_001",   "horse_tail_001_005"};
    // The starting look is also the default look, so TakeOffClothesWithDefault returns to these
    // items.
    horse.defaultCloths = horse.curCloths;
    return horse;
}

GameRoleControl* GameRoleControl::CreateRoleUnder(const RoleData& data, engine::Transform* parent,
                                                  engine::Vector3 localPosition) {
    GameRoleControl* role = CreateRole(data, true);
    if (role != nullptr) {
        // Passing false keeps the figure's local rotation and scale as the template has them, now
        // relative to the new parent; the position is then set explicitly.
        role->transform()->SetParent(parent, false);
        role->transform()->set_localPosition(localPosition);
    }
    return role;
}

GameRoleControl* GameRoleControl::CreateSuperHorse() {
    return CreateRole(CreateSuperHorseData(), true);
}

// No clothes are listed, so InitRole puts nothing on and the boy shows just what his template
// contains.
RoleData GameRoleControl::CreateBoyData() {
    RoleData boy;
    boy.uniId = "Michael";
    boy.name = "Michael";
    boy.roleType = RoleType::Michael;
    boy.male = true;
    boy.basicTemplate = kBoyTemplate;
    return boy;
}

RoleData GameRoleControl::CreateMarisolData() {
    RoleData rival;
    rival.uniId = "Marisol";
    rival.name = "Marisol";
    rival.roleType = RoleType::Girl_0;
    rival.basicTemplate = kGirlTemplate;
    rival.curCloths = {"girl_skin_001",     "girl_body_001",    "girl_head_001",      "girl_eyeball_001",
                       "girl_eyebrow_001",  "girl_eyelash_001", "girl_tongue_001",    "girl_tooth_001",
                       "girl_hair_001_001", "girl_top_003_001", "girl_default_pants", "girl_default_shoes"};
    rival.defaultCloths = rival.curCloths;
    return rival;
}

RoleData GameRoleControl::GetRandomRoleData(RoleType type) {
    RoleData data;
    data.roleType = type;
    data.basicTemplate = OwnTemplate(type);
    std::vector<ClothesType> types;
    // The integer Range leaves out its upper bound, as its use as an index further down also
    // needs, so k is 1 to 4. One k serves all the parts that must match: k = 3 gives
    // horse_body_003, horse_tail_001_003 and horse_hair_001_003.
    const int k = engine::Random::Range(1, 5);
    if (type == RoleType::Horse_0) {
        data.name = "Horse";
        data.curCloths = {base::Format("horse_body_00{0}", k), base::Format("horse_tail_001_00{0}", k),
                          base::Format("horse_hair_001_00{0}", k)};
        types = {ClothesType::HorseGender, ClothesType::Eyeball, ClothesType::Tooth, ClothesType::Bridle,
                 ClothesType::Saddle};
        // A draw from 0 to 2 reaches 1 about half the time, so roughly every second horse gets leg
        // warmers. The rider's head gear below works the same way.
        if (engine::Random::Range(0.0f, 2.0f) >= 1.0f) {
            types.push_back(ClothesType::LegWarmers);
        }
    } else if (type == RoleType::Girl_0) {
        data.name = "Rider";
        data.curCloths = {base::Format("girl_head_00{0}", k), base::Format("girl_body_00{0}", k)};
        types = {ClothesType::Eyeball, ClothesType::Eyebrow, ClothesType::Eyelash,
                 ClothesType::Tongue,  ClothesType::Tooth,   ClothesType::Hair,
                 ClothesType::Tops,    ClothesType::Pants,   ClothesType::Shoes};
        if (engine::Random::Range(0.0f, 2.0f) >= 1.0f) {
            types.push_back(ClothesType::HeadGear);
        }
    }
    const std::string key = RoleKey(type);
    const auto& byType = GameAssetsControl::clothDic();
    for (ClothesType slot : types) {
        auto it = byType.find(slot);
        if (it == byType.end()) {
            continue;
        }
        std::vector<ClothesDataPtr> fits;
        for (const ClothesDataPtr& item : it->second) {
            // An item takes part in the draw if its showStatus is not negative and it lists this
            // role's key. A slot with no such item is simply left out of the look.
            if (item->showStatus >= 0 &&
                std::find(item->roleList.begin(), item->roleList.end(), key) != item->roleList.end()) {
                fits.push_back(item);
            }
        }
        if (!fits.empty()) {
            data.curCloths.push_back(fits[engine::Random::Range(0, static_cast<int>(fits.size()))]->id);
        }
    }
    return data;
}

// --- Events ---

base::Event<GameRoleControl*, ClothesDataPtr>& GameRoleControl::takeOnClothEvent() {
    return Events().takeOnCloth;
}
base::Event<>& GameRoleControl::saveClothEvent() {
    return Events().saveCloth;
}
base::Event<GameRoleControl*>& GameRoleControl::rebindEvent() {
    return Events().rebind;
}

// --- Parts ---

void GameRoleControl::BindParts() {
    roleAnim = gameObject()->GetComponent<engine::Animator>();
    if (!roleAnim) {
        roleAnim = gameObject()->AddComponent<engine::Animator>();
    }
    if (auto* projector = gameObject()->GetComponentInChildren<engine::Projector>(true)) {
        roleShadow = projector->gameObject();
    }
    // Cleared first, so that binding again does not list the same hooves twice.
    roleFootAudios.clear();
    for (ComHorseFootAudio* hoof : gameObject()->GetComponentsInChildren<ComHorseFootAudio>(true)) {
        roleFootAudios.emplace_back(hoof);
    }
}

// --- Clothes ---

void GameRoleControl::InitRole() {
    // A horse saved before its hair and tail ids were renamed wears their current items; the record
    // takes the new ids at the next SaveRoleCloth.
    if (selfRoleData.roleType == RoleType::Horse_0) {
        if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
            for (std::string& id : selfRoleData.curCloths) {
                if (global->IsOldHorseHairOrTail(id)) {
                    id = global->GetNewHorseHairOrTailName(id);
                }
            }
        }
    }
    // Walks a copy of the ids, so the loop stays valid even if the role's list changes while items
    // are put on.
    for (const std::string& id : std::vector<std::string>(selfRoleData.curCloths)) {
        ClothesDataPtr item = GameAssetsControl::getClothData(id);
        if (!item) {
            engine::Debug::LogWarning("GameRoleControl->InitRole: role " + Describe(selfRoleData) +
                                      " wears the unknown item [" + id + "]; skipped");
            continue;
        }
        // No event is raised for the initial look; listeners hear only of later changes.
        TakeOnCloth(item, false);
    }
    ApplySaddleLook();
}

void GameRoleControl::TakeOnCloth(const std::string& itemId, bool raiseEvent) {
    ClothesDataPtr item = GameAssetsControl::getClothData(itemId);
    if (!item) {
        engine::Debug::LogWarning("GameRoleControl->TakeOnCloth: unknown item [" + itemId + "]; ignored");
        return;
    }
    TakeOnCloth(item, raiseEvent);
}

// Replaces whatever is worn in the item's slot. The old item goes first, then the model is
// created, its animators are given the figure's controller, and the four containers are filled.
// The event comes last, so a listener that asks GetDressedCloth already gets the new item.
void GameRoleControl::TakeOnCloth(const ClothesDataPtr& item, bool raiseEvent) {
    if (!item) {
        return;
    }
    const ClothesType type = item->type;
    DestroySlot(type);

    engine::GameObject* model = nullptr;
    if (!item->model.empty() && engine::Templates::Has(item->model)) {
        if (engine::GameObject* prefab = engine::Templates::Load(item->model)) {
            model = engine::Object::Instantiate(prefab, transform());
        }
    }
    if (model == nullptr) {
        // The part's model lives in an on-demand pack this build does not ship; a stand-in part
        // keeps the slot and its animator in step with the figure.
        model = engine::GameObject::Create(item->model, transform());
    }
    model->set_layer(gameObject()->layer());
    auto animators = model->GetComponentsInChildren<engine::Animator>(true);
    // Each part needs at least one animator, or the calls that go through Animators would have
    // nothing to drive for this slot.
    if (animators.empty()) {
        animators.push_back(model->AddComponent<engine::Animator>());
    }
    engine::RuntimeAnimatorController* controller =
        roleAnim ? roleAnim->runtimeAnimatorController() : nullptr;
    auto& anims = dressedClothesAnims[type];
    for (engine::Animator* animator : animators) {
        if (controller != nullptr) {
            // Parts share the figure's controller, so a state or parameter hash sent to the figure
            // means the same on the clothes.
            animator->set_runtimeAnimatorController(controller);
        }
        anims.emplace_back(animator);
    }
    dressedClothesModels_[type].emplace_back(model);
    dressedClothesData[type] = item;
    dressedClothList.push_back(item);

    // Head gear hides the hair whichever is put on first: putting on the gear hides hair already
    // worn, and putting on hair checks for gear. New hair would otherwise show through the gear.
    if (type == ClothesType::HeadGear) {
        ShowHair(false);
    } else if (type == ClothesType::Hair && dressedClothesData.count(ClothesType::HeadGear) > 0) {
        ShowHair(false);
    } else if (type == ClothesType::Saddle) {
        ApplySaddleLook();
    }
    if (raiseEvent) {
        takeOnClothEvent().Invoke(this, item);
    }
}

void GameRoleControl::DestroySlot(ClothesType type) {
    if (auto it = dressedClothesModels_.find(type); it != dressedClothesModels_.end()) {
        for (auto& ref : it->second) {
            if (engine::GameObject* model = ref.get()) {
                // Switched off before it is destroyed, so the old model cannot show beside its
                // replacement if the destruction takes effect later in the frame.
                model->SetActive(false);
                Destroy(model);
            }
        }
        dressedClothesModels_.erase(it);
    }
    dressedClothesAnims.erase(type);
    dressedClothesData.erase(type);
    // The list must lose the item too: getSkillPoint sums over it and SaveRoleCloth saves from it,
    // so a leftover would count twice. A replacement is appended, which means the list follows the
    // order of putting on.
    dressedClothList.erase(std::remove_if(dressedClothList.begin(), dressedClothList.end(),
                                          [type](const ClothesDataPtr& worn) { return worn->type == type; }),
                           dressedClothList.end());
}

// Touches only the models. Hidden hair stays in the worn data, so it still counts for style and is
// still saved.
void GameRoleControl::ShowHair(bool show) {
    if (auto it = dressedClothesModels_.find(ClothesType::Hair); it != dressedClothesModels_.end()) {
        for (auto& ref : it->second) {
            if (engine::GameObject* hair = ref.get()) {
                hair->SetActive(show);
            }
        }
    }
}

void GameRoleControl::RemoveDressData(ClothesType type) {
    DestroySlot(type);
    if (type == ClothesType::HeadGear) {
        ShowHair(true);
    }
    auto placeholder = std::make_shared<ClothesData>();
    placeholder->id = kRemovedItemId;
    placeholder->type = type;
    takeOnClothEvent().Invoke(this, std::move(placeholder));
}

ClothesDataPtr GameRoleControl::GetDressedCloth(ClothesType type) const {
    auto it = dressedClothesData.find(type);
    return it == dressedClothesData.end() ? nullptr : it->second;
}

namespace {
// The first known item of the list in that slot.
ClothesDataPtr FindOfType(const std::vector<std::string>& ids, ClothesType type) {
    for (const std::string& id : ids) {
        if (ClothesDataPtr item = GameAssetsControl::getClothData(id); item && item->type == type) {
            return item;
        }
    }
    return nullptr;
}
} // namespace

// Three outcomes: with no default for the slot, the slot is emptied; with a different default,
// that is put on; if the item is itself the default, nothing happens and it stays on.
void GameRoleControl::TakeOffClothesWithDefault(const ClothesDataPtr& item) {
    if (!item) {
        return;
    }
    ClothesDataPtr fallback = FindOfType(selfRoleData.defaultCloths, item->type);
    if (!fallback) {
        RemoveDressData(item->type);
    } else if (fallback->id != item->id) {
        TakeOnCloth(fallback, true);
    }
}

// Goes back to the look of the last save. Unlike the version with defaults, taking off the saved
// item itself empties the slot, so a second tap on a saved hat removes it.
void GameRoleControl::TakeOffClothesWithRecord(const ClothesDataPtr& item) {
    if (!item) {
        return;
    }
    ClothesDataPtr saved = FindOfType(selfRoleData.curCloths, item->type);
    if (saved && saved->id != item->id) {
        TakeOnCloth(saved, true);
    } else {
        RemoveDressData(item->type);
    }
}

bool GameRoleControl::SaveRoleCloth() {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const std::vector<std::string> before = selfRoleData.curCloths;
    std::vector<std::string> after;
    // Keeps the first place of an id and drops repeats, since a saved fallback or an unknown id
    // could otherwise be added twice.
    auto add = [&after](const std::string& id) {
        if (std::find(after.begin(), after.end(), id) == after.end()) {
            after.push_back(id);
        }
    };
    for (const ClothesDataPtr& item : dressedClothList) {
        // Unpaid coin items by the coin rule; gem items only where the shop offers them (a hidden
        // row with a gem price is no trial item), else premium clothes would be kept for free.
        const bool priced = item->coin >= 1 || (item->diamond >= 1 && item->showStatus > 0);
        // Without the dress model nothing counts as owned. An item with 20 diamonds and showStatus
        // 0 is not priced and is kept; with showStatus 1 it must be purchased, or the slot falls
        // back to the item saved before. If none was saved, the slot is left out.
        const bool owned = dress && dress->IsItemPurchased(item->id);
        if (!priced || owned) {
            add(item->id);
        } else if (ClothesDataPtr saved = FindOfType(before, item->type)) {
            add(saved->id);
        }
    }
    // Items this catalogue does not know (a newer game's, say) were never put on; keep them.
    for (const std::string& id : before) {
        if (!GameAssetsControl::getClothData(id)) {
            add(id);
        }
    }
    // The role's own list changes before the record is looked up, so it holds the new look even
    // when this returns false.
    selfRoleData.curCloths = std::move(after);

    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        engine::Debug::LogWarning("GameRoleControl->SaveRoleCloth: no game record; the look of " +
                                  Describe(selfRoleData) + " is not stored");
        return false;
    }
    // Only the clothes list is copied into the record. For a role that is not the record's own,
    // SaveState still runs and its result is returned.
    if (recordRole) {
        auto& role = *recordRole == RoleType::Horse_0 ? record->horse0() : record->girl0();
        if (role) {
            role->curCloths = selfRoleData.curCloths;
        }
    }
    return record->SaveState();
}

// Style belongs to the figure: worn items with style 3, 5 and 2 give 10. Jump, speed and stamina
// come from the global data, whatever this role wears, and are 0 without it.
int GameRoleControl::getSkillPoint(RoleSkillType type) const {
    switch (type) {
    case RoleSkillType::Style: {
        int sum = 0;
        for (const ClothesDataPtr& item : dressedClothList) {
            sum += item->style;
        }
        return sum;
    }
    case RoleSkillType::Jump:
    case RoleSkillType::Speed:
    case RoleSkillType::Stamina:
        if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
            return global->getSkillPoint(type);
        }
        return 0;
    default:
        return 0;
    }
}

// --- Saddle and shadow ---

void GameRoleControl::SetSaddleRiderOn() {
    saddleRiderOn_ = true;
    ApplySaddleLook();
}

void GameRoleControl::SetSaddleRiderOff() {
    saddleRiderOn_ = false;
    ApplySaddleLook();
}

// Shows the saddle's rider parts while nobody sits on it and hides them while somebody does. The
// flag is kept on the role, so a saddle put on later gets the right look through TakeOnCloth.
void GameRoleControl::ApplySaddleLook() {
    auto it = dressedClothesModels_.find(ClothesType::Saddle);
    if (it == dressedClothesModels_.end()) {
        return;
    }
    for (auto& ref : it->second) {
        engine::GameObject* saddle = ref.get();
        if (saddle == nullptr) {
            continue;
        }
        for (engine::GameObject* part : saddle->Descendants(true)) {
            // The saddle's own root is passed over even if its name matches, or the whole saddle
            // would vanish with the rider on.
            if (part != saddle && part->name().find(kSaddleRiderPart) != std::string::npos) {
                part->SetActive(!saddleRiderOn_);
            }
        }
    }
}

void GameRoleControl::SetShadowActive(bool active) {
    if (engine::GameObject* shadow = roleShadow.get()) {
        shadow->SetActive(active);
    }
}

// --- Animation ---

std::vector<engine::Animator*> GameRoleControl::Animators() const {
    std::vector<engine::Animator*> out;
    // Gathers the figure first and then the parts, leaving out destroyed and uninitialised
    // animators. The raw pointers are meant for immediate use, as changing clothes destroys parts.
    if (engine::Animator* figure = roleAnim.get(); figure && figure->isInitialized()) {
        out.push_back(figure);
    }
    for (const auto& [type, anims] : dressedClothesAnims) {
        for (const auto& ref : anims) {
            if (engine::Animator* part = ref.get(); part && part->isInitialized()) {
                out.push_back(part);
            }
        }
    }
    return out;
}

void GameRoleControl::PlayAnimState(std::string_view stateName, int layer, float normalizedTime) {
    // The name is hashed once here and the hash is sent to all animators; the other overloads that
    // take a name, apart from SampleAnimState, do the same.
    PlayAnimState(engine::Animator::StringToHash(stateName), layer, normalizedTime);
}

void GameRoleControl::PlayAnimState(int stateHash, int layer, float normalizedTime) {
    for (engine::Animator* animator : Animators()) {
        animator->Play(stateHash, layer, normalizedTime);
    }
}

void GameRoleControl::SampleAnimState(std::string_view stateName, float normalizedTime) {
    for (engine::Animator* animator : Animators()) {
        animator->Play(stateName, -1, normalizedTime);
        // A zero-length update applies the requested pose at once without advancing time, so the
        // figure can be read or shown in it in the same frame.
        animator->Update(0.0f);
    }
}

void GameRoleControl::CrossFade(std::string_view stateName, float normalizedDuration) {
    CrossFade(engine::Animator::StringToHash(stateName), normalizedDuration);
}

void GameRoleControl::CrossFade(int stateHash, float normalizedDuration) {
    for (engine::Animator* animator : Animators()) {
        animator->CrossFade(stateHash, normalizedDuration);
    }
}

void GameRoleControl::SetAnimFloat(std::string_view name, float value) {
    SetAnimFloat(engine::Animator::StringToHash(name), value);
}

void GameRoleControl::SetAnimFloat(int id, float value) {
    for (engine::Animator* animator : Animators()) {
        animator->SetFloat(id, value);
    }
}

void GameRoleControl::SetAnimBool(std::string_view name, bool value) {
    SetAnimBool(engine::Animator::StringToHash(name), value);
}

void GameRoleControl::SetAnimBool(int id, bool value) {
    for (engine::Animator* animator : Animators()) {
        animator->SetBool(id, value);
    }
}

void GameRoleControl::SetAnimTrigger(std::string_view name) {
    SetAnimTrigger(engine::Animator::StringToHash(name));
}

void GameRoleControl::SetAnimTrigger(int id) {
    for (engine::Animator* animator : Animators()) {
        animator->SetTrigger(id);
    }
}

// Reaches the animators present now. A part put on later gets the controller from TakeOnCloth but
// not this speed, so the speed has to be set again after a change of clothes.
void GameRoleControl::SetAnimSpeed(float speed) {
    for (engine::Animator* animator : Animators()) {
        animator->set_speed(speed);
    }
}

void GameRoleControl::SetAnimController(engine::RuntimeAnimatorController* controller) {
    if (engine::Animator* figure = roleAnim.get()) {
        figure->set_runtimeAnimatorController(controller);
    }
    // Goes through the stored references rather than Animators, so parts that are not initialised
    // yet receive the controller too.
    for (const auto& [type, anims] : dressedClothesAnims) {
        for (const auto& ref : anims) {
            if (engine::Animator* part = ref.get()) {
                part->set_runtimeAnimatorController(controller);
            }
        }
    }
}

// Brings the parts to the figure's current state on layer 0, for example after a new item was put
// on in the middle of a movement: if the figure is at 0.4 of its state, each part starts at 0.4 as
// well. The figure itself is skipped, so its own playback is not restarted.
void GameRoleControl::SyncAnimState() {
    engine::Animator* figure = roleAnim.get();
    if (figure == nullptr || !figure->isInitialized()) {
        return;
    }
    const engine::AnimatorStateInfo state = figure->GetCurrentAnimatorStateInfo(0);
    for (engine::Animator* animator : Animators()) {
        if (animator != figure) {
            animator->Play(state.shortNameHash(), 0, state.normalizedTime());
        }
    }
}

void GameRoleControl::RebindAnimator() {
    for (engine::Animator* animator : Animators()) {
        animator->Rebind();
    }
    // Raised once after all animators are rebound, so listeners that set parameters again do not
    // have them wiped by a later rebind.
    rebindEvent().Invoke(this);
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameRoleControl)
