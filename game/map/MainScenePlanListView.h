#pragma once
// MainScenePlanListView: the plan list of the feeding house's (and the picnic's) open panel, from
// the template "MainScenePlanList": one needed-goods row per planned food (held against needed). Made and destroyed by
// the panel; owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class NeedGoodsElement;

// What a MainScenePlanListView shows once it is given a plan; a clone of its template starts without it.
struct MainScenePlanListViewHeld {
    std::vector<std::pair<std::string, int>> entries_;
    std::vector<engine::Ref<NeedGoodsElement>> rows_;
};

class MainScenePlanListView : public engine::MonoBehaviour,
                              private base::FreshOnCopyFields<MainScenePlanListViewHeld> {
    HF_COMPONENT(MainScenePlanListView, "game::MainScenePlanListView")

public:
    using Entries = std::vector<std::pair<std::string, int>>;

    MainScenePlanListView() = default;
    MainScenePlanListView(const MainScenePlanListView&) = default;

    static constexpr const char* kPath = "MainScenePlanList";

    // Replaces the rows: one needed-goods row per food.
    void SetPlan(const Entries& entries);
    const Entries& entries() const { return entries_; }
    const std::vector<engine::Ref<NeedGoodsElement>>& rows() const { return rows_; }
};

} // namespace game
