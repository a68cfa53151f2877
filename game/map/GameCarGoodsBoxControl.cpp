/*
 * Creates and destroys the truck's goods box in answer to an event kept per engine world. Add
 * starts a coroutine that searches for the model tag and then calls CreateBox; Remove cancels that
 * wait and destroys the box. The tag is remembered once found, so later boxes skip the search as
 * long as it exists.
 */
#include "game/map/GameCarGoodsBoxControl.h"

#include "game/map/GameCarModelTag.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::GameCarGoodsBoxControl)

namespace game {

namespace {

struct GoodsBoxEvents {
    base::Event<bool> enableBox;
};

} // namespace

base::Event<bool>& GameCarGoodsBoxControl::EnableBoxEvent() {
    return studio::detail::World<GoodsBoxEvents>().enableBox;
}

engine::GameObject* GameCarGoodsBoxControl::goodsBox() const {
    return _GoodsBox.get();
}

void GameCarGoodsBoxControl::EnableBox(bool enable) {
    if (enable) {
        Add();
    } else {
        Remove();
    }
}

void GameCarGoodsBoxControl::Add() {
    // An existing box or a wait still running blocks a second attach, which would make a second
    // box; a finished coroutine does not block.
    if (_GoodsBox || (attach_ && !attach_.IsFinished())) {
        return;
    }
    attach_ = StartCoroutine(AddBox([this] { CreateBox(); }));
}

void GameCarGoodsBoxControl::Remove() {
    // The wait is stopped first, or it could create a box after this removal.
    if (attach_) {
        StopCoroutine(attach_);
        attach_ = {};
    }
    if (engine::GameObject* box = _GoodsBox.get()) {
        engine::Object::Destroy(box);
    }
    // Emptied here, so a following Add doesn't depend on when the destruction takes effect.
    _GoodsBox = {};
}

void GameCarGoodsBoxControl::CreateBox() {
    engine::Transform* bone = _GameCarModelTag ? _GameCarModelTag->m_BoxBone.get() : nullptr;
    // A model without a box bone carries the box at its own transform.
    if (bone == nullptr && _GameCarModelTag) {
        bone = _GameCarModelTag->transform();
    }
    _GoodsBox = engine::Ref<engine::GameObject>(
        studio::MirraLoad::InstantiateOrCreate(kBoxPath, bone, studio::MirraLoad::TransStayOption::Local));
    attach_ = {};
}

engine::Routine GameCarGoodsBoxControl::AddBox(std::function<void()> action) {
    while (!_GameCarModelTag) {
        if (GameCarModelTag* tag = gameObject()->GetComponentInChildren<GameCarModelTag>(true)) {
            _GameCarModelTag = engine::Ref<GameCarModelTag>(tag);
            break;
        }
        co_yield engine::WaitForSeconds{0.1f};
    }
    if (action) {
        action();
    }
}

void GameCarGoodsBoxControl::AddListeners() {
    enableToken_ = EnableBoxEvent().Subscribe([this](bool enable) { EnableBox(enable); });
}

void GameCarGoodsBoxControl::RemoveListeners() {
    // The token is zeroed as it is handed over, so no used token stays behind.
    EnableBoxEvent().Unsubscribe(std::exchange(enableToken_, 0));
}

} // namespace game
