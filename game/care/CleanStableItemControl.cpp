/*
 * Shows one grid cell, a dung picture under a grass picture, and turns a tap into a right or wrong
 * event. In a turn, a cell with dung goes through SetItemActive, InitItem, SetItemHidden and
 * SetItemUnActiveAnimation in that order. InitItem opens the cell for a single tap through isInit
 * and isClick, and Tap closes it again. SetItemUnActive and SetItemTryAgain return it to its blank
 * state, with and without a fade.
 */
#include "game/care/CleanStableItemControl.h"

#include "game/care/StableTweens.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(game::CleanStableItemControl)

namespace game {

namespace {

// The picture may be destroyed mid-fade, so the tween holds a checked reference and is linked to
// its life.
void FadeImage(engine::Image* image, float from, float to, float seconds) {
    if (image == nullptr) {
        return;
    }
    engine::Color c = image->color();
    c.a = from;
    image->set_color(c);
    engine::Ref<engine::Image> ref(image);
    tween::Tween::ToAlpha([ref] { return ref ? ref->color() : engine::Color(); },
                          [ref](engine::Color v) {
                              if (ref) {
                                  ref->set_color(v);
                              }
                          },
                          to, seconds)
        .SetLink([ref] { return ref.IsAlive(); });
}

} // namespace

engine::Image* CleanStableItemControl::Grass() const {
    return grassImg ? grassImg->GetComponent<engine::Image>() : nullptr;
}

engine::Image* CleanStableItemControl::Poo() const {
    return pooImg ? pooImg->GetComponent<engine::Image>() : nullptr;
}

// Grass is switched by its image, dung by its whole object; PooShown reads the latter.
void CleanStableItemControl::SetGrass(bool on) {
    if (engine::Image* grass = Grass()) {
        grass->set_enabled(on);
    }
}

bool CleanStableItemControl::PooShown() const { return pooImg && pooImg->activeSelf(); }

bool CleanStableItemControl::GrassOn() const {
    engine::Image* grass = Grass();
    return grass != nullptr && grass->enabled();
}

void CleanStableItemControl::InitItem(bool hasPool) {
    isClick = false;
    isInit = true;
    if (pooImg) {
        pooImg->SetActive(hasPool);
    }
    SetGrass(false);
    isHasPool = hasPool;
}

void CleanStableItemControl::SetItemActive() {
    if (!pooImg) {
        return;
    }
    pooImg->transform()->set_localScale(engine::Vector3::zero());
    pooImg->SetActive(true);
    stabletween::LocalScale(pooImg->transform(), engine::Vector3::one(), 0.3f, tween::Ease::OutBack);
}

void CleanStableItemControl::SetItemHidden() {
    if (!grassImg) {
        return;
    }
    grassImg->transform()->set_localScale(engine::Vector3::zero());
    SetGrass(true);
    stabletween::LocalScale(grassImg->transform(), engine::Vector3::one(), 0.3f, tween::Ease::OutBack);
}

// A found heap has already lost its grass in Tap, so only the dung shrinks. Otherwise dung is
// hidden at once, before the shrinking grass could uncover it.
void CleanStableItemControl::SetItemUnActiveAnimation() {
    const bool tapped = isClick && !isInit;
    if (isHasPool && tapped) {
        if (pooImg) {
            stabletween::LocalScale(pooImg->transform(), engine::Vector3::zero(), 0.3f, tween::Ease::InBack);
        }
        return;
    }
    if (isHasPool && pooImg) {
        pooImg->SetActive(false);
    }
    if (grassImg) {
        stabletween::LocalScale(grassImg->transform(), engine::Vector3::zero(), 0.3f, tween::Ease::InBack);
    }
}

void CleanStableItemControl::SetItemUnActive() { StartCoroutine(PlaydiasplayAnimation(), "PlaydiasplayAnimation"); }

engine::Routine CleanStableItemControl::PlaydiasplayAnimation() {
    FadeImage(Poo(), 1.0f, 0.0f, 0.3f);
    FadeImage(Grass(), 1.0f, 0.0f, 0.3f);
    co_yield engine::WaitForSeconds{0.3f};
    SetItemTryAgain();
}

void CleanStableItemControl::SetItemTryAgain() {
    if (pooImg) {
        // Ends tweens keyed by this transform first, since one still running would write the scale
        // again after it is zeroed.
        tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(pooImg->transform())));
        pooImg->transform()->set_localScale(engine::Vector3::zero());
        pooImg->SetActive(false);
    }
    SetGrass(false);
    // PlaydiasplayAnimation leaves both pictures at alpha 0; without this they would stay
    // invisible in the next game.
    for (engine::Image* image : {Poo(), Grass()}) {
        if (image != nullptr) {
            image->set_color(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
}

void CleanStableItemControl::Tap() {
    if (isClick || !isInit) {
        return;
    }
    OnClick();
    // Set before the events go out, so the cell is already closed when a listener runs.
    isClick = true;
    isInit = false;
    if (grassImg) {
        stabletween::LocalScale(grassImg->transform(), engine::Vector3::zero(), 0.15f, tween::Ease::InBack);
    }
    // The dung object stays active beneath the grass, so its state gives the answer.
    if (PooShown()) {
        OnTapRightAction.Invoke();
    } else {
        OnTapErrorAction.Invoke();
    }
}

void CleanStableItemControl::OnPointerClick(engine::PointerEventData&) {
    if (IsTouchEnabled()) {
        Tap();
    }
}

} // namespace game
