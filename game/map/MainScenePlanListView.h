#pragma once
// MainScenePlanListView: the plan list of the feeding house's (and the picnic's) open panel, from
// the template "MainScenePlanList": one needed-goods row per planned food (held against needed). Made and destroyed by
// the panel; owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class NeedGoodsElement;

class MainScenePlanListView : public engine::MonoBehaviour {
    HF_COMPONENT(MainScenePlanListView, "game::MainScenePlanListView")

public:
    using Entries = std::vector<std::pair<std::string, int>>;

    MainScenePlanListView() = default;
    MainScenePlanListView(const MainScenePlanListView& other) : engine::MonoBehaviour(other) {}

    static constexpr const char* kPath = "MainScenePlanList";

    // Replaces the rows: one needed-goods row per food.
    void SetPlan(const Entries& entries);
    const Entries& entries() const { return entries_; }
    const std::vector<engine::Ref<NeedGoodsElement>>& rows() const { return rows_; }

private:
    Entries entries_;
    std::vector<engine::Ref<NeedGoodsElement>> rows_;
};

} // namespace game
