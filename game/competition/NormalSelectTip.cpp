#include "game/competition/NormalSelectTip.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"

namespace game {

NormalSelectTip* NormalSelectTip::Create(engine::Transform* parent) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("NormalSelectTip->Create: no template ") + kTemplatePath);
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(templ, parent, false);
    return go->GetComponent<NormalSelectTip>();
}

void NormalSelectTip::SetData(const Requirements& horseNeeds, const Requirements& girlNeeds) {
    _needs = horseNeeds;
    _needs.insert(_needs.end(), girlNeeds.begin(), girlNeeds.end());
}

void NormalSelectTip::SetCanEnter(bool canEnter) {
    _canEnter = canEnter;
    if (engine::Button* start = _startButton.get()) {
        // A greyed button still takes the tap: the start check explains what is missing.
        start->gameObject()->SetActive(true);
    }
}

void NormalSelectTip::ShowGuide() {
    // The hand points at an unmet requirement; with all of them met there is nothing to show.
    _guideShown = !_canEnter;
    if (engine::GameObject* hand = _guideHand.get()) {
        hand->SetActive(_guideShown);
    }
}

void NormalSelectTip::HideGuide() {
    _guideShown = false;
    if (engine::GameObject* hand = _guideHand.get()) {
        hand->SetActive(false);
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
    game::SelectTip::BuildTemplateParts(*tip);
    auto* hand = engine::GameObject::Create("GuideHand", tip->scaleCanvas->transform());
    hand->SetActive(false);
    tip->_guideHand = engine::Ref<engine::GameObject>(hand);
    return root;
})
