#pragma once
// MainScenePlanListView: the plan list of the feeding house's (and the picnic's) open panel, from
// the template "MainScenePlanList": one row per planned food with its count. Made and destroyed by
// the panel; owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class MainScenePlanListView : public engine::MonoBehaviour {
    HF_COMPONENT(MainScenePlanListView, "game::MainScenePlanListView")

public:
    using Entries = std::vector<std::pair<std::string, int>>;

    MainScenePlanListView() = default;
    MainScenePlanListView(const MainScenePlanListView& other) : engine::MonoBehaviour(other) {}

    static constexpr const char* kPath = "MainScenePlanList";

    // Replaces the rows: one child per food, its text the count.
    void SetPlan(const Entries& entries);
    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
};

} // namespace game
