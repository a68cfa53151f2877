#include "game/ui/CommonPopView.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct CurrentPop {
    engine::Ref<CommonPopView> view;
};
CurrentPop& State() { return studio::detail::World<CurrentPop>(); }
} // namespace

CommonPopView* CommonPopView::Current() {
    CommonPopView* view = State().view.get();
    return view != nullptr && !view->IsDestroyPending() ? view : nullptr;
}

void CommonPopView::Release() {
    if (CommonPopView* view = Current()) {
        State().view = {};
        engine::Object::Destroy(view->gameObject());
    }
}

void CommonPopView::Awake() {
    // A new tip replaces the one showing.
    if (CommonPopView* previous = Current(); previous != nullptr && previous != this) {
        engine::Object::Destroy(previous->gameObject());
    }
    State().view = engine::Ref<CommonPopView>(this);
}

void CommonPopView::OnDestroy() {
    if (State().view.get() == this) {
        State().view = {};
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CommonPopView)
