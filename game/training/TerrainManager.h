#pragma once
// TerrainManager: the free ride's trail. It chains terrain pieces ahead of the horse: the ride
// starts with two pieces (and a copy of the first behind the start); whenever the horse enters a
// piece's trigger one more piece is appended, its start waypoint linked to the previous piece's end,
// and the oldest of more than three pieces goes. The trail's length is the ridden row's seconds at
// full speed; the piece in which that length runs out holds the end line, one more piece follows
// it and the chain ends there. Each piece gets its share of the row's goods, drawn by their chances,
// none beyond the end line. A component of the scene; the engine owns it, the pieces and the items.

#include "game/training/TrailElement.h"
#include "runtime/animals/WayPoint.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PickGoddsItem;
class TerrainInfo;

// What a TerrainManager holds once it runs; a clone of its template starts without it.
struct TerrainManagerRun {
    // A goods kind and its per-draw chance.
    struct GoodsChange {
        std::string Name;
        float Change = 0.0f;
    };

    engine::Ref<engine::GameObject> _firstObj;
    engine::Ref<animals::WayPoint> StartPoint;
    std::optional<TrailElement> _curTrailElement;
    std::deque<engine::Ref<TerrainInfo>> terrainQueue;
    engine::Ref<animals::WayPoint> endPoint;
    float terrainSize = 0.5f;
    float terrainWidth = 200.0f;
    int cacheCount = 3;
    int createCount = 0;
    bool haveCheckEndLine = false;
    bool lastTerrain = false;
    float endDistance = 0.0f;
    float TotalDistacne = 0.0f;
    int totalCreateNum = 0;
    std::vector<engine::Ref<PickGoddsItem>> pickItemsList;
    std::vector<GoodsChange> GoodsChangeList;
    engine::Ref<engine::GameObject> terrainTemplate;
};

class TerrainManager : public engine::MonoBehaviour, public base::FreshOnCopyFields<TerrainManagerRun> {
    HF_COMPONENT(TerrainManager, "game::TerrainManager")

public:
    static constexpr const char* kFirstPiece = "normal_TrailRiding_01_01";
    static constexpr const char* kRepeatPiece = "normal_TrailRiding_01_02";
    static constexpr const char* kBundleAsset = "normal_TrailRiding_01";
    // The layer of the horse's collider.
    static constexpr int kHorseLayer = 12;

    TerrainManager() = default;
    TerrainManager(const TerrainManager&) = default;

    // A trail asset: from the loaded level pack that holds it, else the pieces shipped with the
    // program; null (logged with the pack's level) when neither has it.
    static engine::GameObject* LoadTrailAsset(const std::string& name, const std::string& bundleAsset);

    void SetTrailElement(const TrailElement& row, float fullSpeed);
    // Builds the first pieces, links their waypoints and places their goods.
    void Init();
    void OnTerrainTriggerEnter(engine::Collider* other, engine::GameObject* triggerObject);
    void AddNewTerrain();
    // Walks the piece's chain for the end line and places the piece's share of goods.
    void CheckEndLine(TerrainInfo* piece);
    // (goods name, count): a goods kind by its per-draw chance, else energy or coins.
    std::pair<std::string, int> RandomGoods() const;
    PickGoddsItem* CreateRandomGoods();
    PickGoddsItem* CreateGoods(const std::string& name, int count);
    // Takes away the placed item nearest the start, hides the others and returns the guide's own
    // "Wheat".
    PickGoddsItem* CreateGuideGoods();
    void ResetPickItems();

    engine::Ref<engine::Transform> _terrainRoot;
    engine::Ref<engine::Transform> _itemArea;

private:
    engine::GameObject* NewPiece(engine::GameObject* original, engine::Transform* parent,
                                 engine::Vector3 localPosition);
    void Listen(TerrainInfo* piece);
    TerrainInfo* FrontPiece() const;
};

} // namespace game
