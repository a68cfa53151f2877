/*
 * Opens the popup that a page key names and ignores keys it does not know. ShowPageCache replays a
 * kept key through ShowPage, which empties the cache before any check. A kept key is therefore
 * tried once, even when the game data is absent or the popup is already open.
 */
#include "platform/messaging/PageInfoHandler.h"

#include "game/core/GameGlobalData.h"
#include "game/ui/ComPopupData.h"
#include "game/ui/ComPopupManager.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace platform {

namespace {
struct PageCache {
    std::string key;
};

bool PopupOpen(const std::string& key) {
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    return popups != nullptr && popups->GetExistPopBase(key) != nullptr;
}
} // namespace

std::string& PageInfoHandler::pageKeyCache() {
    return studio::detail::World<PageCache>().key;
}

void PageInfoHandler::ShowPageCache() {
    if (!pageKeyCache().empty()) {
        ShowPage(pageKeyCache());
    }
}

void PageInfoHandler::ShowPage(const std::string& pageKey) {
    // ShowPageCache passes a reference to the cache itself, so without this copy the clear below
    // would empty the key before it is compared.
    const std::string page = pageKey;
    pageKeyCache().clear();
    auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    if (!global) {
        return;
    }
    if (page == "SocialConnect") {
        if (global->CurSceneID() != studio::MirraSceneID::Map || PopupOpen("GameSettingPopup")) {
            return;
        }
        game::ComPopupData entry("GameSettingPopup", "GameSettingPopup", "", 100);
        global->AddPopupToDic(&entry, false);
    } else if (page == "FashionContest_Show") {
        if (PopupOpen("fashioncontest_main")) {
            return;
        }
        game::ComPopupData entry("MapFashionContestPopup", "MapFashionContestPopup", "", 100);
        entry.specialPopupType = "MapFashionContestPopup";
        global->AddPopupToDic(&entry, false);
    }
}

} // namespace platform
