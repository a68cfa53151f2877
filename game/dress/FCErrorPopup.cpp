/*
 * Passes the title, the text, "Ok" and the end action to the shared message popup, using this
 * popup's template.
 */
#include "game/dress/FCErrorPopup.h"

#include "online/contest/game/GameMPPopupUtil.h"

namespace game {

ComPopupBase* FCErrorPopup::Create(const std::string& title, const std::string& message,
                                   std::function<void()> endAction) {
    return online::GameMPPopupUtil::ShowMessagePopup({title, message, "Ok"}, std::move(endAction), kTemplate);
}

} // namespace game
