/*
 * Builds the world a festival test runs in on top of the game database fixture. SetUp creates a
 * dependency context on a root object, binds the database, the signals and the record model into
 * it, publishes it through MirraRoot and only then asks for the record and adds the global data.
 * Tests reach the same objects through the members here or through the context. TearDown runs the
 * other way round, because the context refers to the database that the base fixture owns.
 */
#pragma once
// The world the festival tests run in: a game database, a game context with the game record and
// the global game data, and the wall clock of the engine fixture.

#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"

#include <memory>

namespace festivaltest {

// Local time on a day of December 2026.
inline base::DateTime December(int day, int hour = 0) {
    return base::DateTime(2026, 12, day, hour, 0, 0, base::DateTimeKind::Local);
}

class FestivalWorldTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        game::GameAssetsControl::ResetForTests();
        contextRoot = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(contextRoot);
        auto& binder = context->injectionBinder();
        // Bound without ownership: the base fixture keeps the database, so the context has to be
        // gone before GameDbTest::TearDown.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<fw::SyncConfigsSignal>().ToSingleton();
        binder.Bind<game::UpdateRvStatusSignal>().ToSingleton();
        binder.Bind<game::GameRecordStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context.get());
        record = binder.GetInstance<game::GameRecordStateModel>();
        record->set_level(5);
        global = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder.Bind<game::GameGlobalData>().ToValue(global);
    }
    void TearDown() override {
        // The fixture's own shares go first, then the published pointer, so MirraRoot does not
        // point at a destroyed context.
        global.reset();
        record.reset();
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        game::GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }

    engine::GameObject* contextRoot = nullptr;
    std::unique_ptr<inject::Context> context;
    std::shared_ptr<game::GameRecordStateModel> record;
    std::shared_ptr<game::GameGlobalData> global;
};

} // namespace festivaltest
