// The game's base opens the store's popups through these hooks (GameHooks.h).

#include "game/core/GameHooks.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"

#include <functional>
#include <string>
#include <utility>

namespace game {

namespace {

// The hook answers whether the popup opened; on false the callback is dropped without being
// called. Being a namespace-scope object, the registrar is constructed with the program's other
// statics.
const base::Hook<bool(const base::OrderedMap<std::string, int>&, std::function<void(bool)>)>::Registrar
    kStorePopupHookBuyGoods{GameHooks::ShowBuyGoodsPopup, [](const base::OrderedMap<std::string, int>& goods,
                                                             std::function<void(bool)> bought) {
                                CommonBuyGoodsPopup* popup = CommonBuyGoodsPopup::Create(goods);
                                if (popup == nullptr) {
                                    return false;
                                }
                                // Invoking an empty std::function throws, so an empty one is not
                                // subscribed. An event raised inside Create would come too early
                                // for this subscriber.
                                if (bought) {
                                    popup->HadBuyGoods.Subscribe(std::move(bought));
                                }
                                return true;
                            }};

} // namespace

} // namespace game
