/*
 * Both accessors return references into one signal pair held by the running world, so those who
 * raise and those who subscribe share the same objects.
 */
#include "game/core/GameGoodsDefine.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct GoodsSignals {
    inject::Signal<> numberChangeEvent;
    inject::Signal<bool> numberChange;
};
} // namespace

inject::Signal<>& GameGoodsDefine::GoodsNumberChangeEvent() {
    return studio::detail::World<GoodsSignals>().numberChangeEvent;
}

inject::Signal<bool>& GameGoodsDefine::GoodsNumberChange() {
    return studio::detail::World<GoodsSignals>().numberChange;
}

} // namespace game
