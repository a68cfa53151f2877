#pragma once
// GameMPSupportAdapter: what the multiplayer bridge asks of the game: the contest record, the
// player's own contest record, the contest clock, saving, the data cache, decision points, the
// design's starting blue energy and the wardrobe's ids and score. Each forwards to the running
// fashion-contest module (IFashionContestModule) and answers nothing without one. Owned by the
// multiplayer bridge.

#include "online/contest/game/FashioncontestNakamaData.h"
#include "online/contest/game/MPPlayerProfileData.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/json/JsonMapper.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace online {
struct FashionContestSaveData;
}

namespace online {

class GameMPSupportAdapter {
public:
    using DecisionCallback = std::function<void(std::optional<json::Tree> parameters)>;
    // The wardrobe tool (profile popup) installs these; without them the wardrobe is empty.
    using ClothesIdsSource = std::function<std::vector<std::string>()>;
    using WardrobeScoreSource = std::function<std::int64_t()>;

    virtual ~GameMPSupportAdapter() = default;

    virtual online::FashionContestSaveData* SaveData();
    virtual FashioncontestNakamaData* NakamaData();
    virtual base::DateTime Now();
    virtual void Save();
    virtual void InitDataCache();
    // A routine for the caller to run; empty without a module.
    virtual engine::Routine RequestDecisionPoint(std::string decisionPoint, std::optional<json::Tree> parameters,
                                                 DecisionCallback callback);
    virtual int GetGLDDefaultBlueEnergy();
    // Raises FCShowContestButtonSingal with false (the map drops its contest button).
    virtual void SetForgetMe();
    virtual std::vector<std::string> GetClothesIDs();
    // The first rider's name in the game record; empty without one.
    virtual std::string GetPlayerName();
    // The game record's level; 0 without one.
    virtual int GetGameLevel();
    // The player's main profile record as it is uploaded with an entry.
    virtual GameProfileMainData GetOwnProfileMainData();
    virtual std::int64_t GetWardrobeScore();
    // The number of clothes the player bought (the dress state's purchased ids); 0 without a module.
    virtual int GetPurchasedClothesCount();

    static void set_ClothesIdsSource(ClothesIdsSource source);
    static void set_WardrobeScoreSource(WardrobeScoreSource source);
};

} // namespace online
