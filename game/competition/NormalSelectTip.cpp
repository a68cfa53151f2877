/*
 * Runs a level tip cloned from the template registered at the end. SetData splits the requirements
 * over two rows, feeds each one the player's current points and resizes the background.
 * SetCanEnter independently switches the start button between its own and the grey look. ShowGuide
 * asks the rows that are still active for a hand, so it depends on SetData having decided which
 * rows are visible. Closing the tip takes the hand away again.
 */
#include "game/competition/NormalSelectTip.h"

#include "game/competition/NeedElement.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

// A memberwise copy, except that the two FreshOnCopyFields bases start fresh. A clone therefore
// has no requirements and no remembered materials, and its first SetCanEnter collects the
// materials of its own pictures.
NormalSelectTip::NormalSelectTip(const NormalSelectTip&) = default;

// Returns null, after logging, when the template is not registered, so callers must check the
// result before using the tip.
NormalSelectTip* NormalSelectTip::Create(engine::Transform* parent) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("NormalSelectTip->Create: no template ") + kTemplatePath);
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(templ, parent, false);
    return go->GetComponent<NormalSelectTip>();
}

// Zero or negative counts give the bare height without the margin. One row gives 470 + 40 + 105 =
// 615, two rows give 720; the margin is added once, not per row.
float NormalSelectTip::BackgroundHeight(int shownRows) {
    return shownRows <= 0 ? _normalHeigh : _normalHeigh + kPlateMargin + _elementHeight * static_cast<float>(shownRows);
}

// An injected source wins over the global data. With neither present every skill reads as 0
// points.
int NormalSelectTip::SkillPoint(RoleSkillType type) const {
    if (skillPointSource) {
        return skillPointSource(type);
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return global ? global->getSkillPoint(type) : 0;
}

// The rows are filled by position, not by kind, so the row named for the horse can also show rider
// needs. One horse need and three rider needs make four: the first row gets the horse need and one
// rider need, the second the other two.
void NormalSelectTip::SetData(const Requirements& horseNeeds, const Requirements& girlNeeds) {
    _needs = horseNeeds;
    _needs.insert(_needs.end(), girlNeeds.begin(), girlNeeds.end());
    // Adding one before halving rounds up, so a single requirement lands in the first row (2 / 2 =
    // 1) and five split into three and two.
    const std::size_t firstCount = (_needs.size() + 1) / 2;
    const Requirements first(_needs.begin(), _needs.begin() + static_cast<std::ptrdiff_t>(firstCount));
    const Requirements second(_needs.begin() + static_cast<std::ptrdiff_t>(firstCount), _needs.end());
    int shown = 0;
    for (auto [row, part] : {std::pair{_horseNeed.get(), &first}, std::pair{_girlNeed.get(), &second}}) {
        if (row == nullptr) {
            continue;
        }
        row->gameObject()->SetActive(!part->empty());
        if (part->empty()) {
            // A hidden row is also emptied, so it keeps nothing from an earlier SetData.
            row->InitData({});
            continue;
        }
        ++shown;
        row->InitData(*part);
        for (const auto& [type, value] : *part) {
            (void)value;
            // The state is set after InitData has given the row its elements, and it uses the
            // player's points, not the required value.
            row->UpdateState(type, SkillPoint(type));
        }
    }
    if (engine::GameObject* plate = _needPlate.get()) {
        plate->SetActive(shown > 0);
    }
    if (engine::RectTransform* bg = _bgTransform.get()) {
        engine::Vector2 size = bg->sizeDelta();
        // Only y changes; the width set on the transform stays.
        size.y = BackgroundHeight(shown);
        bg->set_sizeDelta(size);
    }
}

void NormalSelectTip::SetCanEnter(bool canEnter) {
    _canEnter = canEnter;
    // This happens once. A second pass while the pictures are grey would store the grey material
    // as their own, and the normal look would be lost.
    if (!_materialsTaken) {
        // Remember each picture's own material before the grey one first replaces it.
        for (const engine::Ref<engine::Image>& image : _colorChangeImages) {
            // A missing picture still gets an empty entry, so both lists share one index. The
            // picture list must keep its size and order from here on.
            _ownMaterials.push_back(image ? image->material() : engine::Ref<engine::Material>());
        }
        _materialsTaken = true;
    }
    for (std::size_t i = 0; i < _colorChangeImages.size(); ++i) {
        if (engine::Image* image = _colorChangeImages[i].get()) {
            image->set_material(canEnter ? _ownMaterials[i] : _greyMaterial);
        }
    }
    if (engine::GameObject* effect = _effect.get()) {
        effect->SetActive(canEnter);
    }
    if (engine::Button* start = _startButton.get()) {
        // A greyed button still takes the tap: the start check explains what is missing.
        start->gameObject()->SetActive(true);
    }
}

void NormalSelectTip::ShowGuide() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Without a record model the flag counts as unset and the hand may appear.
    if (record && record->GetBool(kGuideKey)) {
        return;
    }
    bool shown = false;
    if (NeedElement* first = _horseNeed.get(); first != nullptr && first->gameObject()->activeSelf()) {
        shown = first->ShowGuide();
    }
    // The second row is asked only if the first was hidden, missing or had nothing to point at, so
    // one call places at most one row's hand.
    if (!shown) {
        if (NeedElement* second = _girlNeed.get(); second != nullptr && second->gameObject()->activeSelf()) {
            shown = second->ShowGuide();
        }
    }
    // The flag stays true once a hand was shown, even if a later call shows none; HideGuide is
    // what clears it.
    _guideShown = _guideShown || shown;
}

void NormalSelectTip::HideGuide() {
    _guideShown = false;
    // Both rows are told to hide, whichever one showed the hand and whether or not it is active.
    for (NeedElement* row : {_horseNeed.get(), _girlNeed.get()}) {
        if (row != nullptr) {
            row->HideGuide();
        }
    }
}

void NormalSelectTip::OnCloseFinish() {
    SelectTip::OnCloseFinish();
    HideGuide();
}

} // namespace game

HF_REGISTER_COMPONENT(game::NormalSelectTip)

HF_TEMPLATE(game::NormalSelectTip::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("SelectTip_Normal");
    auto* tip = root->AddComponent<game::NormalSelectTip>();
    tip->m_DDNAPopupName = "Normal";
    // This must come before the rest, because scaleCanvas and _startButton are read below.
    game::SelectTip::BuildTemplateParts(*tip);
    engine::Transform* body = tip->scaleCanvas->transform();
    auto* bg = engine::GameObject::Create("Bg", body);
    tip->_bgTransform = engine::Ref<engine::RectTransform>(bg->AddComponent<engine::RectTransform>());
    auto* plate = engine::GameObject::Create("NeedPlate", body);
    tip->_needPlate = engine::Ref<engine::GameObject>(plate);
    tip->_horseNeed = engine::Ref<game::NeedElement>(
        engine::GameObject::Create("HorseNeed", plate->transform())->AddComponent<game::NeedElement>());
    tip->_girlNeed = engine::Ref<game::NeedElement>(
        engine::GameObject::Create("GirlNeed", plate->transform())->AddComponent<game::NeedElement>());
    tip->_greyMaterial = engine::Ref<engine::Material>(engine::Material::Create(engine::Shader::Find("UI/Grey")));
    engine::GameObject* start = tip->_startButton->gameObject();
    tip->_colorChangeImages.emplace_back(start->GetComponent<engine::Image>());
    // As a child of the button, the effect moves and hides with it; SetCanEnter switches it
    // separately.
    auto* effect = engine::GameObject::Create("Effect", start->transform());
    tip->_effect = engine::Ref<engine::GameObject>(effect);
    return root;
})
