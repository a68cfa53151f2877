#pragma once
// MirraStoreModule: the store's module in the main controller's container. It binds the store's
// signals (MirraStoreUpdateStateSignal, StoreClickSignal), the store configuration
// (IMirraStoreConfigData: a type registered as "Game.StoreConfigData" when there is one, else
// MirraStoreConfigData unless something is bound already) and the store control, a component on the
// module's own object bound as a value. The engine owns the component; it lives until the start
// module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class MirraStoreModule : public studio::MirraModuleBase {
    HF_COMPONENT(MirraStoreModule, "game::MirraStoreModule")
    HF_INJECTABLE(MirraStoreModule, studio::MirraModuleBase);

public:
    static constexpr const char* StoreConfigTypeName = "Game.StoreConfigData";

    MirraStoreModule() = default;
    MirraStoreModule(const MirraStoreModule&) = default;

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;
};

} // namespace game
