/*
 * Supplies the contest's RPC names and the player's user id to its callers. A name is the server's
 * RPC version followed by a fixed suffix; most are built on each call, while three come from a
 * shared struct filled in one go. The user id comes from an override if one is set, otherwise from
 * the save manager.
 */
#include "online/contest/game/FCNakamaKey.h"

#include "online/contest/game/BaasMPServerUtil.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/core/Engine.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {

struct FCNakamaKeyOnce {
    // All three names are built together when the world's instance is created, so asking for one
    // of them also fixes the version used in the other two.
    std::string participated = BaasMPServerUtil::RPCVersion() + "_mp_has_participated_contests";
    std::string votingPair = BaasMPServerUtil::RPCVersion() + "_mp_get_voting_work_pair";
    std::string vote = BaasMPServerUtil::RPCVersion() + "_mp_vote";
};

struct FCNakamaKeyWorld {
    std::string userIdOverride;
};

const FCNakamaKeyOnce& FCNakamaKeyNames() { return studio::detail::World<FCNakamaKeyOnce>(); }

} // namespace

std::string FCNakamaKey::versionID() { return BaasMPServerUtil::RPCVersion(); }

std::string FCNakamaKey::UserID() {
    const std::string& overridden = studio::detail::World<FCNakamaKeyWorld>().userIdOverride;
    if (!overridden.empty()) {
        return overridden;
    }
    // The save manager is asked only while an engine is current; without one the id is empty, as
    // before sign-in.
    if (engine::Engine::Current() == nullptr) {
        return {};
    }
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr ? manager->AccountUserId().value_or(std::string()) : std::string();
}

void FCNakamaKey::set_UserID(std::string id) { studio::detail::World<FCNakamaKeyWorld>().userIdOverride = std::move(id); }

std::string FCNakamaKey::mp_submit_work() { return versionID() + "_mp_submit_work"; }
std::string FCNakamaKey::mp_get_opened_contests() { return versionID() + "_mp_get_opened_contests"; }
// The suffix differs from the method's name: a version of "v1" would give
// "v1_mp_get_time_to_next_contest".
std::string FCNakamaKey::mp_get_next_contest_time() { return versionID() + "_mp_get_time_to_next_contest"; }
std::string FCNakamaKey::mp_get_last_contest() { return versionID() + "_mp_get_last_contest"; }
std::string FCNakamaKey::mp_get_finished_contests() { return versionID() + "_mp_get_finished_contests"; }
std::string FCNakamaKey::mp_get_my_contests_rewards() { return versionID() + "_mp_get_my_contests_rewards"; }
const std::string& FCNakamaKey::mp_has_participated_contests() { return FCNakamaKeyNames().participated; }
const std::string& FCNakamaKey::mp_get_voting_work_pair() { return FCNakamaKeyNames().votingPair; }
const std::string& FCNakamaKey::mp_vote() { return FCNakamaKeyNames().vote; }

} // namespace online
