/*
 * Shows one plot of the field as a scene object: ground, crop model, ripe effect and selection
 * outline. Create picks a template by cell count and brings the item to its first display; from
 * then on the land manager's state signal drives it. OnLandStateChange stores the changed plot,
 * and UpdateState compares its state with startState, the state last shown, to decide what to
 * swap. SwapCrop then replaces the model, over time if the item is active. The functions at the
 * end build the templates in code.
 */
#include "game/map/LandItem.h"

#include "game/map/LandDataManager.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/MirraLoad.h"

#include <cstdio>
#include <cstdlib>

namespace game {

namespace {

void PlayLandState(engine::GameObject* go, const char* state) {
    if (go == nullptr) {
        return;
    }
    if (auto* animator = go->GetComponent<engine::Animator>()) {
        animator->Play(state);
    }
}

// The named model or effect under the plant root; with no template of that name, an empty object
// bearing it (the models and effects are art that a headless build does not ship).
engine::GameObject* CreateLandPart(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go =
        studio::MirraLoad::InstantiateOrCreate(name, parent, studio::MirraLoad::TransStayOption::Non);
    if (go != nullptr && !engine::Templates::Has(name)) {
        go->set_name(name);
    }
    return go;
}

} // namespace

const char* LandItem::TemplateFor(std::size_t cells) {
    if (cells <= 1) {
        return kOneCellTemplate;
    }
    return cells == 2 ? kTwoCellTemplate : kLargeTemplate;
}

// The empty name for the remaining states tells UpdateState that the plot shows no crop. Example:
// type "corn" in Growing gives "corn_stage_002".
std::string LandItem::CropModelName(const LandStruct& data) {
    switch (data.State) {
    case LandState::Planted:
        return data.PlantType + "_stage_001";
    case LandState::Growing:
        return data.PlantType + "_stage_002";
    case LandState::Ready:
        return data.PlantType + "_stage_003";
    default:
        return {};
    }
}

// The cell count is padded to three digits, so 2 cells give "crop_ready_002". The buffer holds the
// 11 fixed characters, up to 20 digits and the terminator.
std::string LandItem::ReadyEffectName(std::size_t cells) {
    char name[32];
    std::snprintf(name, sizeof name, "crop_ready_%03zu", cells);
    return name;
}

float LandItem::RotationFor(const LandStruct& data) {
    const auto& cells = data.OccupyIndex;
    if (cells.size() == 1) {
        const auto [row, column] = LandDataManager::GetArrayPos(cells[0]);
        // Single cells alternate like a chessboard: cell 5 is row 1, column 1, sum 2, so 0
        // degrees; cell 6 has sum 3, so 90.
        return (row + column) % 2 != 0 ? 90.0f : 0.0f;
    }
    if (cells.size() == 2) {
        // Neighbours in a row differ by 1 and neighbours in a column by 4, so cells 5 and 6 stay
        // at 0 while 5 and 9 turn by 90. This relies on the two cells being adjacent, since 3 and
        // 4 also differ by 1 but lie in different rows.
        return std::abs(cells[0] - cells[1]) != 1 ? 90.0f : 0.0f;
    }
    return 0.0f;
}

LandItem* LandItem::Create(engine::Transform* parent, const LandStruct& data) {
    auto* item = studio::MirraLoad::InstantiateOrCreate<LandItem>(TemplateFor(data.OccupyIndex.size()), parent,
                                                                  studio::MirraLoad::TransStayOption::Non);
    if (item == nullptr) {
        engine::Debug::LogError("LandItem->Create: no item for plot " + data.LandKey());
        return nullptr;
    }
    // The data must be set first: the key, state and cells that the next three calls read come
    // from it.
    item->SetData(data);
    item->Init();
    item->UpdateState();
    item->InitRotation();
    return item;
}

void LandItem::SetSelect(bool isSelect) {
    if (engine::GameObject* outline = _selectOutLine.get()) {
        outline->SetActive(isSelect);
    }
}

void LandItem::Init() {
    // Dropping an earlier subscription first lets Init run again without the item hearing each
    // change twice.
    if (LandDataManager* old = _shown->landDataManager.get()) {
        old->LandStructStateChangeSignal.RemoveListener(_shown->listener);
        _shown->listener = 0;
    }
    // None marks that nothing is shown yet, so the next UpdateState places the crop without a swap
    // animation.
    _shown->startState = LandState::None;
    if (auto manager = studio::MirraRoot::TryGetInstance<LandDataManager>()) {
        _shown->landDataManager = engine::Ref<LandDataManager>(manager.get());
        _shown->listener = manager->LandStructStateChangeSignal.AddListener(
            [this](const LandStruct& plot, const LandState& last) { OnLandStateChange(plot, last); });
    } else {
        engine::Debug::LogWarning("LandItem->Init: no land manager; plot " + _shown->data.LandKey() +
                                  " shows its state only");
    }
    SetSelect(false);
}

// The signal's callback holds a bare pointer to this item, so it has to be removed before the item
// is gone.
void LandItem::OnDestroy() {
    if (LandDataManager* manager = _shown->landDataManager.get()) {
        manager->LandStructStateChangeSignal.RemoveListener(_shown->listener);
    }
    _shown->listener = 0;
}

void LandItem::OnLandStateChange(const LandStruct& plot, LandState last) {
    // The signal reports changes of every plot, so each item picks out its own by key.
    if (plot.LandKey() != _shown->data.LandKey()) {
        return;
    }
    _shown->data = plot;
    UpdateState();
    if (last == LandState::Normal && plot.State == LandState::Planted) {
        studio::MirraAudio::PlayOnTarget(gameObject(), "plant_" + std::to_string(engine::Random::Range(1, 4)));
    }
}

void LandItem::UpdateState() {
    const LandState state = _shown->data.State;
    // A repeated signal for the state already shown must not rebuild the crop.
    if (_shown->startState == state) {
        return;
    }
    const std::string model = CropModelName(_shown->data);
    engine::GameObject* next = nullptr;
    if (!model.empty()) {
        next = CreateLandPart(model, _plantRoot.get());
    }
    RefreshReadyEffect();
    if (_shown->startState == LandState::None) {
        // Shown at once, so a plot created in its state never flashes an empty ground.
        _shown->curCrop = engine::Ref<engine::GameObject>(next);
    } else if (gameObject()->activeInHierarchy()) {
        StartCoroutine(SwapCrop(next), "LandItem.SwapCrop");
    } else {
        // For an inactive item the swap is stepped to its end at once, passing over its wait, so
        // the old model is still destroyed and the new one activated.
        auto routine = SwapCrop(next);
        while (routine.MoveNext()) {
        }
    }

    engine::Renderer* ground = _mainContent.get();
    if (state == LandState::Water && _shown->startState != LandState::Water) {
        if (ground != nullptr && _waterMaterial.get() != nullptr) {
            ground->set_sharedMaterial(_waterMaterial.get());
        }
        // The drying effect belongs to the change from Normal only; a plot first shown already dry
        // comes from None and gets none.
        if (_shown->startState == LandState::Normal) {
            CreateLandPart(kDryEffect, _plantRoot.get());
        }
        PlayLandState(gameObject(), "dry");
    } else if (_shown->startState == LandState::Water && state != LandState::Water) {
        if (ground != nullptr && _normalMaterial.get() != nullptr) {
            ground->set_sharedMaterial(_normalMaterial.get());
        }
        PlayLandState(gameObject(), "dry");
    }
    // Must stay last, because the branches above still need the previous state.
    _shown->startState = state;
}

void LandItem::RefreshReadyEffect() {
    if (_shown->data.State == LandState::Ready) {
        // Keeps at most one effect per item; it is removed as soon as the plot leaves Ready.
        if (_shown->effect.get() == nullptr) {
            _shown->effect = engine::Ref<engine::GameObject>(
                CreateLandPart(ReadyEffectName(_shown->data.OccupyIndex.size()), _plantRoot.get()));
        }
    } else if (engine::GameObject* effect = _shown->effect.get()) {
        engine::Object::Destroy(effect);
        _shown->effect = engine::Ref<engine::GameObject>();
    }
}

engine::Routine LandItem::SwapCrop(engine::GameObject* next) {
    engine::GameObject* old = _shown->curCrop.get();
    // Set before the wait so that a swap starting meanwhile takes this model as its old one. If
    // Growing turns Ready during the wait, the second swap owns the Growing model, and the first
    // finds curCrop changed and leaves that model hidden.
    _shown->curCrop = engine::Ref<engine::GameObject>(next);
    if (next != nullptr) {
        next->SetActive(false);
    }
    if (old != nullptr && next != nullptr) {
        // Only a model with an Animator can play its exit, so others are hidden without waiting.
        if (old->GetComponent<engine::Animator>() != nullptr) {
            PlayLandState(old, "disappear");
            co_yield engine::WaitForSeconds{kDisappearSeconds};
        } else {
            old->SetActive(false);
        }
    }
    if (next != nullptr && _shown->curCrop.get() == next) {
        next->SetActive(true);
        // A model replacing another plays "appear"; one on bare ground plays "plant".
        PlayLandState(next, old != nullptr ? "appear" : "plant");
    }
    // With no successor, as after a harvest, the old model goes at once without an exit animation.
    if (old != nullptr) {
        engine::Object::Destroy(old);
    }
}

void LandItem::InitRotation() {
    transform()->set_localEulerAngles(engine::Vector3(0.0f, RotationFor(_shown->data), 0.0f));
}

} // namespace game

HF_REGISTER_COMPONENT(game::LandItem)

namespace {

engine::GameObject* BuildLandGround(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* item = root->AddComponent<game::LandItem>();
    root->AddComponent<engine::Animator>();
    item->_collider = engine::Ref<engine::Collider>(root->AddComponent<engine::BoxCollider>());
    auto* ground = engine::GameObject::Create("Ground", root->transform());
    auto* renderer = ground->AddComponent<engine::MeshRenderer>();
    item->_normalMaterial = engine::Ref<engine::Material>(engine::Material::Create(engine::Shader::Find("Unlit/Texture")));
    item->_waterMaterial = engine::Ref<engine::Material>(engine::Material::Create(engine::Shader::Find("Unlit/Texture")));
    // UpdateState touches the ground only when Water is entered or left, so a new item depends on
    // starting with the normal material.
    renderer->set_sharedMaterial(item->_normalMaterial.get());
    item->_mainContent = engine::Ref<engine::Renderer>(renderer);
    item->_plantRoot = engine::Ref<engine::Transform>(engine::GameObject::Create("PlantRoot", root->transform())->transform());
    item->_selectOutLine = engine::Ref<engine::GameObject>(engine::GameObject::Create("SelectOutLine", root->transform()));
    return root;
}

} // namespace

// Registered under the names TemplateFor returns, so Create finds them; all three share one
// hierarchy and differ only in name.
HF_TEMPLATE(game::LandItem::kOneCellTemplate, [] { return BuildLandGround(game::LandItem::kOneCellTemplate); })
HF_TEMPLATE(game::LandItem::kTwoCellTemplate, [] { return BuildLandGround(game::LandItem::kTwoCellTemplate); })
HF_TEMPLATE(game::LandItem::kLargeTemplate, [] { return BuildLandGround(game::LandItem::kLargeTemplate); })
