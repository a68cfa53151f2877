/*
 * Dresses an arena with scenery by turning the fields of an EnvironmentData copy into template
 * names and instantiating those templates under parent transforms. InitSeneData stores the copy
 * and builds everything from it; the Update methods later rebuild one piece from the same copy, in
 * development builds only. Both paths share the Build methods, which clear a parent before
 * dressing it again. Adorns have no fixed anchors, so they are tracked in _adornList, whose
 * indexes must match those of AdornInfos.
 */
#include "game/competition/ArenaEditorControl.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/CrowdControl.h"
#include "game/competition/EnumExtend.h"
#include "game/competition/EnvironmentWeather.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::ArenaEditorControl)

namespace game {

namespace {

// Each child is detached before Destroy, so the parent is already empty when the new piece is
// placed, whenever the destruction itself takes effect.
void ClearChildren(engine::Transform* parent) {
    if (parent == nullptr) {
        return;
    }
    // Counts down because detaching shrinks the child list: with three children, counting up would
    // remove child 0 and then skip the one that moved into its place.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(child);
    }
}

// The template of the name under the parent, keeping the template's local placement; none for an
// empty name, logged for a name without a template.
engine::GameObject* Dress(const std::string& name, engine::Transform* parent) {
    if (name.empty() || parent == nullptr) {
        return nullptr;
    }
    engine::GameObject* templ = engine::Templates::Load(name);
    if (templ == nullptr) {
        engine::Debug::LogError("ArenaEditorControl: no arena template \"" + name + "\"");
        return nullptr;
    }
    return engine::Object::Instantiate(templ, parent, false);
}

// An index past the layout gives an empty name, which Dress takes as nothing to place. With six
// anchors and a layout of four, anchors 4 and 5 stay bare.
template <class T> std::string NameAt(const std::vector<T>& layout, int index, std::string (*name)(T)) {
    if (index < 0 || index >= static_cast<int>(layout.size())) {
        return "";
    }
    return name(layout[static_cast<std::size_t>(index)]);
}

} // namespace

// Callers test this before the index, so a refused build logs the operation even for a bad index,
// while a bad index in a development build fails silently.
bool ArenaEditorControl::EditorAllowed(const char* operation) {
    if (fw::BuildSettings::IsDevelopmentBuild()) {
        return true;
    }
    engine::Debug::LogWarning(std::string("ArenaEditorControl->") + operation +
                              ": the track design tool works in development builds only");
    return false;
}

// Has no development-build check, unlike the Update methods. The loops run over the anchors rather
// than the layouts, so anchors without a layout entry are cleared too.
void ArenaEditorControl::InitSeneData(const EnvironmentData& data) {
    _environmentData = data;
    BuildGround();
    BuildFence();
    for (int i = 0; i < static_cast<int>(_standElements.size()); ++i) {
        BuildStand(i);
    }
    for (int i = 0; i < static_cast<int>(_decorationElements.size()); ++i) {
        BuildDecoration(i);
    }
    for (int i = 0; i < static_cast<int>(_parkingLotElements.size()); ++i) {
        BuildParkingLot(i);
    }
    ClearAdorns();
    for (const AdornInfo& info : _environmentData.AdornInfos) {
        // An adorn whose template is missing still adds an empty entry; skipping it would shift
        // every later adorn away from its AdornInfos index.
        _adornList.emplace_back(MakeAdorn(info, false));
    }
}

// The name depends on PlaneSize as well as the type, and so does the fence's, so a change of size
// calls for rebuilding both.
void ArenaEditorControl::BuildGround() {
    ClearChildren(_groundRoot.get());
    Dress(EnumExtend::GetGroundName(_environmentData.GroundType, _environmentData.PlaneSize), _groundRoot.get());
}

void ArenaEditorControl::BuildFence() {
    ClearChildren(_fenceRoot.get());
    Dress(EnumExtend::GetFenceName(_environmentData.FenceTypeType, _environmentData.PlaneSize), _fenceRoot.get());
}

void ArenaEditorControl::BuildAnchor(const std::vector<engine::Ref<engine::Transform>>& anchors, int index,
                                     const std::string& name) {
    if (index < 0 || index >= static_cast<int>(anchors.size())) {
        return;
    }
    engine::Transform* anchor = anchors[static_cast<std::size_t>(index)].get();
    // Clearing comes before the name is looked at, so changing an entry to an empty name removes
    // the old piece.
    ClearChildren(anchor);
    Dress(name, anchor);
}

void ArenaEditorControl::BuildStand(int index) {
    BuildAnchor(_standElements, index, NameAt(_environmentData.StandLayout, index, &EnumExtend::GetStandName));
}

void ArenaEditorControl::BuildDecoration(int index) {
    BuildAnchor(_decorationElements, index,
                NameAt(_environmentData.DecorationLayout, index, &EnumExtend::GetDecorationName));
}

void ArenaEditorControl::BuildParkingLot(int index) {
    BuildAnchor(_parkingLotElements, index,
                NameAt(_environmentData.ParkingLotLayout, index, &EnumExtend::GetParkingLotName));
}

// Goes through the list first because adorns made without an _adornRoot hang under this object's
// own transform, which the final sweep of the root does not reach.
void ArenaEditorControl::ClearAdorns() {
    for (const auto& adorn : _adornList) {
        if (engine::GameObject* go = adorn.get()) {
            go->transform()->SetParent(nullptr, true);
            engine::Object::Destroy(go);
        }
    }
    _adornList.clear();
    ClearChildren(_adornRoot.get());
}

// With setLocal the placement comes from the info; without it the template's own is kept. Returns
// null when no template was placed.
engine::GameObject* ArenaEditorControl::MakeAdorn(const AdornInfo& info, bool setLocal) {
    engine::Transform* parent = _adornRoot ? _adornRoot.get() : transform();
    engine::GameObject* adorn = Dress(EnumExtend::GetAdornName(info.Type), parent);
    if (adorn != nullptr && setLocal) {
        adorn->transform()->set_localPosition(info.Position);
        adorn->transform()->set_localEulerAngles(info.EulerAngle);
        adorn->transform()->set_localScale(info.Scale);
    }
    return adorn;
}

// Replaces the adorn at the index. True means the index was accepted; the slot is still empty if
// the template was not found.
bool ArenaEditorControl::UpdateAdorn(int index, bool setLocal) {
    if (!EditorAllowed("UpdateAdorn") || index < 0 ||
        index >= static_cast<int>(_environmentData.AdornInfos.size())) {
        return false;
    }
    // Brings the list level with the data, so an entry just appended gets a slot: three adorns and
    // four infos give an empty slot 3. It must precede taking the reference below, which a
    // reallocation would invalidate.
    _adornList.resize(_environmentData.AdornInfos.size());
    auto& slot = _adornList[static_cast<std::size_t>(index)];
    if (engine::GameObject* old = slot.get()) {
        old->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(old);
    }
    slot = engine::Ref<engine::GameObject>(MakeAdorn(_environmentData.AdornInfos[static_cast<std::size_t>(index)], setLocal));
    return true;
}

bool ArenaEditorControl::CreateAdorn(int index) {
    return UpdateAdorn(index, true);
}

bool ArenaEditorControl::DeleteAdorn(int index) {
    if (!EditorAllowed("DeleteAdorn") || index < 0 ||
        index >= static_cast<int>(_environmentData.AdornInfos.size())) {
        return false;
    }
    // The list can be shorter than the data when an info has no adorn built yet. Erasing the same
    // index from both keeps them paired: after deleting 1 of 0, 1, 2, the old 2 is 1 in each.
    if (index < static_cast<int>(_adornList.size())) {
        if (engine::GameObject* old = _adornList[static_cast<std::size_t>(index)].get()) {
            old->transform()->SetParent(nullptr, true);
            engine::Object::Destroy(old);
        }
        _adornList.erase(_adornList.begin() + index);
    }
    _environmentData.AdornInfos.erase(_environmentData.AdornInfos.begin() + index);
    return true;
}

// Adds no data itself: the new info must already be last in AdornInfos, and only its object is
// built here. The development-build check happens in UpdateAdorn.
bool ArenaEditorControl::AddAdorn() {
    if (_environmentData.AdornInfos.empty()) {
        return false;
    }
    return CreateAdorn(static_cast<int>(_environmentData.AdornInfos.size()) - 1);
}

bool ArenaEditorControl::UpdateGround() {
    if (!EditorAllowed("UpdateGround")) {
        return false;
    }
    BuildGround();
    return true;
}

bool ArenaEditorControl::UpdateFence() {
    if (!EditorAllowed("UpdateFence")) {
        return false;
    }
    BuildFence();
    return true;
}

// The index is checked against the anchors, so one past the layout is still accepted and just
// empties its anchor.
bool ArenaEditorControl::UpdateStand(int index) {
    if (!EditorAllowed("UpdateStand") || index < 0 || index >= static_cast<int>(_standElements.size())) {
        return false;
    }
    BuildStand(index);
    return true;
}

bool ArenaEditorControl::UpdateDecoration(int index) {
    if (!EditorAllowed("UpdateDecoration") || index < 0 || index >= static_cast<int>(_decorationElements.size())) {
        return false;
    }
    BuildDecoration(index);
    return true;
}

bool ArenaEditorControl::UpdateParkingLot(int index) {
    if (!EditorAllowed("UpdateParkingLot") || index < 0 || index >= static_cast<int>(_parkingLotElements.size())) {
        return false;
    }
    BuildParkingLot(index);
    return true;
}

EnvironmentWeather* ArenaEditorControl::environmentWeather() {
    // A copied arena brings the original's link; the weather is always this arena's own.
    if (!_environmentWeather || _environmentWeather->gameObject() != gameObject()) {
        // A component already on this object is reused before a new one is added.
        auto* weather = gameObject()->GetComponent<EnvironmentWeather>();
        if (weather == nullptr) {
            weather = gameObject()->AddComponent<EnvironmentWeather>();
        }
        _environmentWeather = engine::Ref<EnvironmentWeather>(weather);
    }
    return _environmentWeather.get();
}

engine::Vector3 ArenaEditorControl::AdmissionPoint() const {
    const engine::Transform* admission = _admissionPos.get();
    return admission != nullptr ? admission->position() : engine::Vector3::zero();
}

// Level unit direction from the admission point to the end point: from (0, 0, 0) to (3, 2, 4), the
// height is dropped and (3, 0, 4) becomes (0.6, 0, 0.8).
engine::Vector3 ArenaEditorControl::MoveDir() const {
    const engine::Transform* admission = _admissionPos.get();
    const engine::Transform* end = _endPos.get();
    if (admission == nullptr || end == nullptr) {
        return engine::Vector3::forward();
    }
    engine::Vector3 dir = end->position() - admission->position();
    dir.y = 0.0f;
    // Points that coincide or lie straight above each other leave no length to normalize, so
    // forward stands in.
    if (dir.magnitude() < 1e-5f) {
        return engine::Vector3::forward();
    }
    return dir.normalized();
}

} // namespace game
