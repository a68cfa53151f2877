/*
 * Finds or makes the child objects, texts and buttons that widget code asks for by name, and
 * builds the tweens that move or scale them. The text and button lookups go through Child, so
 * asking twice under one parent yields the same object and component. The tweens hold their object
 * through a Ref and read it again at each step, so they keep no raw pointer between frames.
 */
#include "game/competition/DressageUiTool.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

namespace game {

// Without a parent there is nothing to search, so each such call makes a new object.
engine::GameObject* DressageUiTool::Child(engine::Transform* parent, const std::string& name) {
    if (parent != nullptr) {
        if (engine::Transform* found = parent->Find(name)) {
            return found->gameObject();
        }
    }
    return engine::GameObject::Create(name, parent);
}

engine::Text* DressageUiTool::TextChild(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = Child(parent, name);
    engine::Text* text = go->GetComponent<engine::Text>();
    // An existing component is kept with its settings; a second one is not added.
    return text != nullptr ? text : go->AddComponent<engine::Text>();
}

engine::Button* DressageUiTool::ButtonChild(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = Child(parent, name);
    engine::Button* button = go->GetComponent<engine::Button>();
    return button != nullptr ? button : go->AddComponent<engine::Button>();
}

engine::GameObject* DressageUiTool::FromTemplate(const std::string& path, engine::Transform* parent) {
    engine::GameObject* go = nullptr;
    if (engine::Templates::Has(path)) {
        if (engine::GameObject* templ = engine::Templates::Load(path)) {
            go = engine::Object::Instantiate(templ, parent);
            // The copy takes the path as its name, just as the bare object below does, so both can
            // be found alike.
            go->set_name(path);
        }
    }
    if (go == nullptr) {
        go = engine::GameObject::Create(path, parent);
    }
    return go;
}

tween::TweenHandle DressageUiTool::LocalMoveY(engine::Ref<engine::Transform> target, float y, float seconds,
                                              tween::Ease ease) {
    return tween::Tween::To(
               [target] {
                   engine::Transform* t = target.get();
                   return t != nullptr ? t->localPosition().y : 0.0f;
               },
               [target](float v) {
                   if (engine::Transform* t = target.get()) {
                       // The position is read afresh and only y is replaced, so a change to x or z
                       // during the slide survives.
                       engine::Vector3 p = t->localPosition();
                       p.y = v;
                       t->set_localPosition(p);
                   }
               },
               y, seconds)
        .SetEase(ease)
        .SetUpdate(true)
        .SetLink([target] { return static_cast<bool>(target); });
}

tween::TweenHandle DressageUiTool::Scale(engine::Ref<engine::Transform> target, engine::Vector3 scale,
                                         float seconds, tween::Ease ease) {
    // All three axes are written at each step, so another change to the scale is overwritten while
    // this tween runs.
    return tween::Tween::To(
               [target] {
                   engine::Transform* t = target.get();
                   return t != nullptr ? t->localScale() : engine::Vector3{};
               },
               [target](engine::Vector3 v) {
                   if (engine::Transform* t = target.get()) {
                       t->set_localScale(v);
                   }
               },
               scale, seconds)
        .SetEase(ease)
        .SetUpdate(true)
        .SetLink([target] { return static_cast<bool>(target); });
}

} // namespace game
