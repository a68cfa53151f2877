#pragma once
// GameRoleControl: an avatar (the rider, the horse, the boy or a story character) built from its
// role record: the role's basic template, the clothing items it wears put on in their slots, and
// the animators of the figure and of every worn part driven together (play, sample, cross-fade,
// parameters, controller, rebind). It also answers the role's style points, saves the worn look
// back into the record, switches the saddle between its empty and ridden looks and holds the
// avatar's shadow and hoof-sound points.
//
// CreateRole makes the avatar's objects (owned by the engine, no parent) and adds this component
// to their root. Role records come from the saved game (possibly imported from the cloud): an
// unknown template falls back to the role type's own, and an unknown item id is logged and
// skipped (it stays in the record). The class-wide events belong to the engine world. Main thread.

#include "game/core/ClothesData.h"
#include "game/core/RoleSkillType.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Event.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class RuntimeAnimatorController;
} // namespace engine

namespace game {

class ComHorseFootAudio;

class GameRoleControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameRoleControl, "game::GameRoleControl")
public:
    GameRoleControl() = default;
    GameRoleControl(const GameRoleControl&) = default;

    // Templates of the role types, and the parts of a saddle its rider hides.
    static constexpr const char* kGirlTemplate = "girl_player";
    static constexpr const char* kHorseTemplate = "horse_player";
    static constexpr const char* kBoyTemplate = "player01";
    static constexpr const char* kSaddleRiderPart = "_db";
    // Id of the placeholder item RemoveDressData reports.
    static constexpr const char* kRemovedItemId = "cloth_01removedTemp";

    // --- Factories ---
    // Instantiates the role's basic template without a parent and adds the control; with init it
    // also dresses the avatar from the record's `curCloths`. Null (logged) when not even the role
    // type's own template exists. Passing the game record's own rider or horse ties the avatar to
    // it, so that SaveRoleCloth writes the record.
    static GameRoleControl* CreateRole(const RoleData& data, bool init);
    // CreateRole, placed under `parent` at a local position; null when the role could not be made.
    static GameRoleControl* CreateRoleUnder(const RoleData& data, engine::Transform* parent,
                                            engine::Vector3 localPosition);
    static GameRoleControl* CreateSuperHorse();
    static RoleData CreateSuperHorseData();
    static RoleData CreateBoyData();
    static RoleData CreateMarisolData();
    // A girl (Girl_0) or horse (Horse_0) with random basic looks and one random catalogue item of
    // each of its role's clothing types; other types get only the template.
    static RoleData GetRandomRoleData(RoleType type);
    // The template a record builds: its own when it names a role template, else the role type's.
    static std::string ResolveTemplate(const RoleData& data);

    // --- Class-wide events ---
    // An item was put on (or a slot emptied: the item is the placeholder of that type).
    static base::Event<GameRoleControl*, ClothesDataPtr>& takeOnClothEvent();
    // A dress item button asks the open avatars to save their clothes.
    static base::Event<>& saveClothEvent();
    // An avatar rebound its animators.
    static base::Event<GameRoleControl*>& rebindEvent();

    // --- Clothes ---
    // Puts on every known item of `selfRoleData.curCloths`, in order (a horse's old hair and tail ids
    // read as their current ones).
    void InitRole();
    // Puts the item on in the slot of its type, replacing what was worn there. Null is ignored.
    void TakeOnCloth(const ClothesDataPtr& item, bool raiseEvent);
    // The catalogue's item of the id; an unknown id is logged and ignored.
    void TakeOnCloth(const std::string& itemId, bool raiseEvent);
    // Back to the role's default item of the type (nothing when that is this item); an empty slot
    // when the role has no default of the type.
    void TakeOffClothesWithDefault(const ClothesDataPtr& item);
    // Back to the saved item of the type when it is another one; otherwise an empty slot.
    void TakeOffClothesWithRecord(const ClothesDataPtr& item);
    // Empties the slot and reports the placeholder item; head gear off shows the hair again.
    void RemoveDressData(ClothesType type);
    // Stores the worn look as `curCloths`: owned and free items as worn; an unpaid item (a coin or
    // gem price, not owned) gives way to the saved item of its type or is left out; ids the
    // catalogue does not know stay. Writes the record's role when the avatar is tied to it, and
    // saves the record; false when there is no record or its save failed.
    bool SaveRoleCloth();
    // The worn item of the type; null when the slot is empty.
    ClothesDataPtr GetDressedCloth(ClothesType type) const;

    // Style: the worn items' style points; Jump, Speed, Stamina: the record's levels; others 0.
    int getSkillPoint(RoleSkillType type) const;

    // --- Saddle and shadow ---
    void SetSaddleRiderOn();
    void SetSaddleRiderOff();
    void SetShadowActive(bool active);

    // --- Animation of the figure and every worn part ---
    void PlayAnimState(std::string_view stateName, int layer = -1,
                       float normalizedTime = engine::Animator::kKeepTime);
    void PlayAnimState(int stateHash, int layer = -1, float normalizedTime = engine::Animator::kKeepTime);
    // Poses at once at that normalised time of the state.
    void SampleAnimState(std::string_view stateName, float normalizedTime);
    void CrossFade(std::string_view stateName, float normalizedDuration);
    void CrossFade(int stateHash, float normalizedDuration);
    void SetAnimFloat(std::string_view name, float value);
    void SetAnimFloat(int id, float value);
    void SetAnimBool(std::string_view name, bool value);
    void SetAnimBool(int id, bool value);
    void SetAnimTrigger(std::string_view name);
    void SetAnimTrigger(int id);
    void SetAnimSpeed(float speed);
    void SetAnimController(engine::RuntimeAnimatorController* controller);
    // Puts the worn parts' animators in the figure's current state and time.
    void SyncAnimState();
    void RebindAnimator();
    // The figure's and the worn parts' animators that have a controller.
    std::vector<engine::Animator*> Animators() const;

    // --- State ---
    RoleData selfRoleData;
    engine::Ref<engine::Animator> roleAnim;
    engine::Ref<engine::GameObject> roleShadow;
    std::vector<engine::Ref<ComHorseFootAudio>> roleFootAudios;
    // Worn now, in the order put on; and by slot.
    std::vector<ClothesDataPtr> dressedClothList;
    std::map<ClothesType, ClothesDataPtr> dressedClothesData;
    std::map<ClothesType, std::vector<engine::Ref<engine::Animator>>> dressedClothesAnims;
    // The record's role this avatar shows (Girl_0 or Horse_0), when made from the record's own.
    std::optional<RoleType> recordRole;

private:
    void BindParts();
    void DestroySlot(ClothesType type);
    void ShowHair(bool show);
    void ApplySaddleLook();
    std::map<ClothesType, std::vector<engine::Ref<engine::GameObject>>> dressedClothesModels_;
    bool saddleRiderOn_ = false;
};

} // namespace game
