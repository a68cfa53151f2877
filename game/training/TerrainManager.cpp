/*
 * Runs the trail as a moving window of pieces in terrainQueue, paced by the horse's own progress.
 * SetTrailElement has to come before Init, because the end line and the goods shares are worked
 * out from the row as pieces are linked. From then on a trigger callback leads through
 * OnTerrainTriggerEnter to AddNewTerrain and CheckEndLine, and the added piece brings the trigger
 * for the next one. endDistance and totalCreateNum are budgets that CheckEndLine spends piece by
 * piece, while createCount keeps placing new pieces correctly after old ones have left the queue.
 */
#include "game/training/TerrainManager.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/training/FreeRideGLDData.h"
#include "game/training/PickGoddsItem.h"
#include "game/training/TerrainInfo.h"
#include "game/training/TriggerListen.h"
#include "runtime/animals/WayPoint.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::TerrainManager)

namespace game {

engine::GameObject* TerrainManager::LoadTrailAsset(const std::string& name, const std::string& bundleAsset) {
    int level = 0;
    if (GameAssetsControl* assets = GameAssetsControl::Instance()) {
        level = assets->GetLvByAssetName(GameGLDDefine::GetOdrModelBundleName(bundleAsset));
        if (engine::AssetBundle* pack = assets->GetAssetBundleByLv(level)) {
            // An asset that is not a GameObject fails the cast and counts as not found, so the
            // shipped pieces are tried next.
            if (auto* asset = dynamic_cast<engine::GameObject*>(pack->LoadAsset(name))) {
                return asset;
            }
        }
    }
    // The headless build ships the trail's pieces with the program.
    if (engine::GameObject* shipped = engine::Templates::Load(name)) {
        return shipped;
    }
    engine::Debug::LogError("你需要设定到对应等级 " + std::to_string(level));
    return nullptr;
}

// endDistance is spent during the search for the end line, while TotalDistacne stays whole as the
// base of the goods shares. A row of 60 seconds at a full speed of 10 sets both to 600.
void TerrainManager::SetTrailElement(const TrailElement& row, float fullSpeed) {
    _curTrailElement = row;
    endDistance = TotalDistacne = static_cast<float>(row.RunSecs) * fullSpeed;
    totalCreateNum = row.TotalSlots;
    GoodsChangeList.clear();
    for (const auto& [name, weight] : row.GoodsChange) {
        GoodsChangeList.push_back({name, FreeRideGLDData::GetFormulaChange(weight)});
    }
}

engine::GameObject* TerrainManager::NewPiece(engine::GameObject* original, engine::Transform* parent,
                                             engine::Vector3 localPosition) {
    engine::GameObject* piece = Instantiate(original, parent);
    piece->transform()->set_localPosition(localPosition);
    // AddNewTerrain multiplies its offset by the same terrainSize, and the fixed steps of 100 in
    // Init equal 200 * 0.5. Change them together, or the pieces gap or overlap.
    piece->transform()->set_localScale(engine::Vector3::one() * terrainSize);
    // The length was measured at the template's scale when the copy woke.
    if (auto* info = piece->GetComponent<TerrainInfo>()) {
        info->Length = info->MeasureLength();
    }
    return piece;
}

void TerrainManager::Listen(TerrainInfo* piece) {
    if (TriggerListen* trigger = piece->Trigger.get()) {
        // The callback holds a Ref instead of a bare this, so a trigger that outlives the manager
        // finds null and does nothing.
        const engine::Ref<TerrainManager> self(this);
        trigger->TriggerEnter = [self](engine::Collider* other, engine::GameObject* triggerObject) {
            if (TerrainManager* manager = self.get()) {
                manager->OnTerrainTriggerEnter(other, triggerObject);
            }
        };
    }
    terrainQueue.emplace_back(piece);
}

void TerrainManager::Init() {
    if (!_itemArea) {
        _itemArea = engine::Ref<engine::Transform>(transform());
    }
    if (!_terrainRoot) {
        _terrainRoot = engine::Ref<engine::Transform>(
            engine::GameObject::Create("TerrainRoot", transform())->transform());
    }
    engine::GameObject* first = LoadTrailAsset(kFirstPiece, kBundleAsset);
    engine::GameObject* repeat = LoadTrailAsset(kRepeatPiece, kBundleAsset);
    if (first != nullptr && repeat != nullptr) {
        // This copy hangs under the manager and not under _terrainRoot, so the loop below neither
        // queues it nor counts it.
        _firstObj = engine::Ref<engine::GameObject>(NewPiece(first, transform(), {0.0f, 0.0f, -100.0f}));
        NewPiece(first, _terrainRoot.get(), engine::Vector3::zero());
        terrainTemplate = engine::Ref<engine::GameObject>(repeat);
        NewPiece(repeat, _terrainRoot.get(), {0.0f, 0.0f, 100.0f});
    }
    std::vector<TerrainInfo*> pieces;
    engine::Transform* root = _terrainRoot.get();
    for (int i = 0; i < root->childCount(); ++i) {
        if (auto* info = root->GetChild(i)->gameObject()->GetComponent<TerrainInfo>()) {
            Listen(info);
            pieces.push_back(info);
        }
    }
    // The count sets the place of the next piece: with two pieces at 0 and 100, AddNewTerrain puts
    // the third at 200 * 2 * 0.5 = 200.
    createCount = static_cast<int>(terrainQueue.size());
    for (TerrainInfo* piece : pieces) {
        if (!StartPoint) {
            StartPoint = piece->StartPoint;
        }
        // A piece is linked to its predecessor and checked before its own end gets a successor, so
        // the walk in CheckEndLine does not run on into a later piece.
        if (animals::WayPoint* end = endPoint.get(); end != nullptr && piece->StartPoint) {
            end->nextWayPoints = {engine::Ref<engine::Transform>(piece->StartPoint->transform())};
        }
        endPoint = piece->EndPoint;
        CheckEndLine(piece);
    }
}

void TerrainManager::OnTerrainTriggerEnter(engine::Collider* other, engine::GameObject* triggerObject) {
    if (other == nullptr || triggerObject == nullptr || other->gameObject()->layer() != kHorseLayer ||
        !triggerObject->activeSelf()) {
        return;
    }
    // Switching the trigger off makes it fire once: a second horse collider entering it fails the
    // activeSelf test above and adds no further piece.
    triggerObject->SetActive(false);
    AddNewTerrain();
}

TerrainInfo* TerrainManager::FrontPiece() const {
    return terrainQueue.empty() ? nullptr : terrainQueue.front().get();
}

void TerrainManager::AddNewTerrain() {
    // The first call after the end line was found still adds a piece, so the trail goes on behind
    // the line; later calls stop here.
    if (haveCheckEndLine) {
        if (lastTerrain) {
            return;
        }
        lastTerrain = true;
    }
    engine::GameObject* original = terrainTemplate.get();
    if (original == nullptr || !_terrainRoot) {
        engine::Debug::LogError("TerrainManager: no repeating trail piece; the trail ends here");
        return;
    }
    engine::GameObject* piece =
        NewPiece(original, _terrainRoot.get(),
                 {0.0f, 0.0f, terrainWidth * static_cast<float>(createCount) * terrainSize});
    auto* info = piece->GetComponent<TerrainInfo>();
    if (info == nullptr) {
        engine::Debug::LogError("TerrainManager: the trail piece has no TerrainInfo");
        return;
    }
    Listen(info);
    if (animals::WayPoint* end = endPoint.get(); end != nullptr && info->StartPoint) {
        end->nextWayPoints = {engine::Ref<engine::Transform>(info->StartPoint->transform())};
    }
    ++createCount;
    endPoint = info->EndPoint;
    // With a cacheCount of 3 the fourth piece is the first to push one out. The copy behind the
    // start goes at the same moment, and clearing _firstObj keeps that to one time.
    if (static_cast<int>(terrainQueue.size()) > cacheCount) {
        if (TerrainInfo* oldest = FrontPiece()) {
            Destroy(oldest->gameObject());
        }
        terrainQueue.pop_front();
        if (engine::GameObject* behind = _firstObj.get()) {
            Destroy(behind);
            _firstObj = {};
        }
    }
    CheckEndLine(info);
}

// Does nothing once the end line is known, so the piece appended after it gets no goods.
void TerrainManager::CheckEndLine(TerrainInfo* piece) {
    if (haveCheckEndLine || piece == nullptr || !_curTrailElement) {
        return;
    }
    animals::WayPoint* point = piece->StartPoint.get();
    animals::WayPoint* stop = point;
    // Each step pays its length out of endDistance, and what is left carries over to the next
    // piece. With 30 left and steps of 20 and 15, the first leaves 10 and the second holds the end
    // line, so stop is the waypoint that step begins at.
    while (point != nullptr) {
        stop = point;
        engine::Transform* next = point->NextTarget();
        if (next == nullptr) {
            break;
        }
        const float d = engine::Vector3::Distance(point->transform()->position(), next->position());
        if (d >= endDistance) {
            haveCheckEndLine = true;
            break;
        }
        endDistance -= d;
        point = next->gameObject()->GetComponent<animals::WayPoint>();
    }
    const int slots = _curTrailElement->TotalSlots;
    int share = 0;
    if (TotalDistacne > 0.0f) {
        // Rounded up: a piece of length 100 on a trail of 1000 with 25 slots gets ceil(2.5) = 3
        // goods.
        share = static_cast<int>(std::ceil(piece->Length / TotalDistacne * static_cast<float>(slots)));
    }
    // Rounding up would overspend the slots in the end, so the share is cut to what remains. The
    // inner max keeps the upper bound from falling below 0, which std::clamp requires.
    share = std::clamp(share, 0, std::max(0, totalCreateNum));
    totalCreateNum -= share;
    const std::vector<engine::Transform*> positions =
        haveCheckEndLine && stop != nullptr
            ? piece->GetRangePoint(share, stop->transform()->localPosition().z)
            : piece->GetRandomPoint(share);
    for (engine::Transform* position : positions) {
        PickGoddsItem* item = CreateRandomGoods();
        item->transform()->set_position(position->position() + engine::Vector3::up() * 0.3f);
        pickItemsList.emplace_back(item);
    }
}

// One draw walks down the list, taking off each chance it passes. With chances 0.2 and 0.3, a draw
// of 0.4 passes the first, becomes 0.2 and picks the second; a draw of 0.5 or more is left for
// energy or coins.
std::pair<std::string, int> TerrainManager::RandomGoods() const {
    float r = engine::Random::Range(0.0f, 1.0f);
    for (const GoodsChange& entry : GoodsChangeList) {
        if (r < entry.Change) {
            return {entry.Name, 1};
        }
        r -= entry.Change;
    }
    return _curTrailElement ? _curTrailElement->GetEnergyOrCoin() : std::pair<std::string, int>{"Coin", 0};
}

PickGoddsItem* TerrainManager::CreateRandomGoods() {
    const auto [name, count] = RandomGoods();
    return CreateGoods(name, count);
}

PickGoddsItem* TerrainManager::CreateGoods(const std::string& name, int count) {
    PickGoddsItem* item = PickGoddsItem::Create(name, _itemArea ? _itemArea.get() : transform());
    item->Count = count;
    return item;
}

PickGoddsItem* TerrainManager::CreateGuideGoods() {
    engine::Ref<PickGoddsItem> nearest;
    for (const auto& ref : pickItemsList) {
        PickGoddsItem* item = ref.get();
        // Nearest the start means the smallest world z, as the trail grows towards positive z.
        // Entries whose item is gone are skipped.
        if (item != nullptr &&
            (!nearest || item->transform()->position().z < nearest->transform()->position().z)) {
            nearest = ref;
        }
    }
    if (PickGoddsItem* item = nearest.get()) {
        std::erase(pickItemsList, nearest);
        Destroy(item->gameObject());
    }
    for (const auto& ref : pickItemsList) {
        if (PickGoddsItem* item = ref.get()) {
            item->gameObject()->SetActive(false);
        }
    }
    // The guide's item is not put in pickItemsList, so ResetPickItems brings back the hidden items
    // without touching it.
    PickGoddsItem* guide = CreateGoods("Wheat", 1);
    guide->transform()->set_localPosition({7.83f, 1.285f, -34.8f});
    return guide;
}

void TerrainManager::ResetPickItems() {
    for (const auto& ref : pickItemsList) {
        if (PickGoddsItem* item = ref.get()) {
            item->gameObject()->SetActive(true);
        }
    }
}

} // namespace game
