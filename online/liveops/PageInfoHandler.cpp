/*
 * Turns the page key found in incoming extra information into a popup entry on the map's queue.
 * HandleInfo passes the page straight to ShowPage once the main scene has been entered; before
 * that it writes it to a single string per world, which ShowPageCache hands to ShowPage later.
 * ShowPage empties that string before it checks anything, so a kept page is tried once, even when
 * it turns out that it cannot be shown.
 */
#include "online/liveops/PageInfoHandler.h"

#include "game/core/GameGlobalData.h"
#include "game/ui/ComPopupData.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/GameTopRewardManager.h"
#include "studio/core/logging/LogUtil.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct PageCache {
    std::string key;
};

bool PopupOpen(const std::string& key) {
    // Without a popup manager the popup counts as not open, so the page is still queued.
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    return popups != nullptr && popups->GetExistPopBase(key) != nullptr;
}
} // namespace

bool PageInfoHandler::HandleInfo(const platform::ExtraInfo& info, const std::string& source) {
    (void)source;
    auto it = info.find(KEY_PAGE);
    // The result tells whether the entry was there, not whether a popup was queued: an unknown
    // page still returns true.
    if (it == info.end()) {
        return false;
    }
    const std::string page = it->second;
    studio::LogUtil::Log("[MW Game]", studio::LogUtil::LogLevel::Info, "PageInfoHandler->HandleInfo",
                         " receive page key: " + page);
    if (online::GameTopRewardManager::HasEnterMainScene()) {
        ShowPage(page);
    } else {
        pageKeyCache() = page;
    }
    return true;
}

void PageInfoHandler::Test() {
    PageInfoHandler handler;
    handler.HandleInfo(platform::ExtraInfo{{KEY_PAGE, "FashionContest_Show"}}, "debug");
}

std::string& PageInfoHandler::pageKeyCache() {
    return studio::detail::World<PageCache>().key;
}

void PageInfoHandler::ShowPageCache() {
    if (!pageKeyCache().empty()) {
        ShowPage(pageKeyCache());
    }
}

void PageInfoHandler::ShowPage(const std::string& pageKey) {
    // The copy is needed because ShowPageCache passes the kept string itself, which the next line
    // clears; read through pageKey, the page would then be empty.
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

} // namespace online
