#pragma once
// ArenaEditorControl: the dressing of a small or middle competition arena (the component on the
// arena template): the ground and the fence, the stand, pavilion and parking-lot anchors, the free
// adornments, where the horse walks in and the point it walks towards, and the arena's environment
// data. The track manager instantiates the arena under its arena parent and hands it the track's
// environment data, which dresses it (InitSeneData). The single-element rebuilds below are the
// track design tool's and work in development builds only. The arena object owns the component.

#include "game/core/EnvironmentData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class CrowdControl;
class EnvironmentWeather;

class ArenaEditorControl : public engine::MonoBehaviour {
    HF_COMPONENT(ArenaEditorControl, "game::ArenaEditorControl")
public:
    ArenaEditorControl() = default;
    ArenaEditorControl(const ArenaEditorControl& other) = default;

    engine::Ref<engine::Transform> _groundRoot;
    engine::Ref<engine::Transform> _fenceRoot;
    std::vector<engine::Ref<engine::Transform>> _standElements;
    std::vector<engine::Ref<engine::Transform>> _decorationElements;
    std::vector<engine::Ref<engine::Transform>> _parkingLotElements;
    engine::Ref<engine::Transform> _adornRoot;
    // The created adornments, one per entry of the environment data's AdornInfos.
    std::vector<engine::Ref<engine::GameObject>> _adornList;
    engine::Ref<engine::Transform> _admissionPos;
    engine::Ref<engine::Transform> _endPos;
    engine::Ref<CrowdControl> _crowdControl;
    EnvironmentData _environmentData;
    // The arena's weather, added to the arena object on first request.
    EnvironmentWeather* environmentWeather();

    // Takes the arena's dressing data and dresses the arena: ground, fence, every anchor, the
    // adornments (from their type only).
    void InitSeneData(const EnvironmentData& data);
    // The world point where the entrance walk starts (origin when unset).
    engine::Vector3 AdmissionPoint() const;
    // Unit direction from the admission point towards the end point; forward (z) when either is
    // unset or they coincide.
    engine::Vector3 MoveDir() const;

    // Design tool (development builds only): each rebuilds one element from the environment data.
    // False when not allowed or the index names no entry.
    bool UpdateAdorn(int index, bool setLocal);
    bool CreateAdorn(int index);
    bool DeleteAdorn(int index);
    // Creates the last entry of AdornInfos.
    bool AddAdorn();
    bool UpdateGround();
    bool UpdateFence();
    bool UpdateStand(int index);
    bool UpdateDecoration(int index);
    bool UpdateParkingLot(int index);

private:
    static bool EditorAllowed(const char* operation);
    void BuildGround();
    void BuildFence();
    void BuildAnchor(const std::vector<engine::Ref<engine::Transform>>& anchors, int index, const std::string& name);
    void BuildStand(int index);
    void BuildDecoration(int index);
    void BuildParkingLot(int index);
    void ClearAdorns();
    engine::GameObject* MakeAdorn(const AdornInfo& info, bool setLocal);

    engine::Ref<EnvironmentWeather> _environmentWeather;
};

} // namespace game
