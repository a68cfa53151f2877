#pragma once
// GameEasyTestBase: a component holding one-click test items (easyTestData). A subclass fills the
// list in InitData, which its owner calls; the base's start and InitData do nothing. Owned by the
// engine with its object; the items live with it.

#include "debug/tools/IEasyTest.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace debugtools {

// What a GameEasyTestBase holds once it runs; a clone of its template starts without it.
struct GameEasyTestBaseRun {
    std::vector<std::shared_ptr<IEasyTest>> easyTestData;
};

class GameEasyTestBase : public engine::MonoBehaviour,
                         public base::FreshOnCopyFields<GameEasyTestBaseRun> {
    HF_COMPONENT(GameEasyTestBase, "debugtools::GameEasyTestBase")
public:
    GameEasyTestBase() = default;
    // A copy starts without items: its owner fills them.
    GameEasyTestBase(const GameEasyTestBase&) = default;

    void Start() override {}
    virtual void InitData() {}
};

// The kit's samples: one item that prints, one that adds a chosen fruit.
class GameEasyTest_NormalItem : public GameEasyTestBase {
    HF_COMPONENT(GameEasyTest_NormalItem, "debugtools::GameEasyTest_NormalItem")
public:
    GameEasyTest_NormalItem() = default;
    GameEasyTest_NormalItem(const GameEasyTest_NormalItem& other) = default;
    void InitData() override;
};

class GameEasyTest_SrorageItem : public GameEasyTestBase {
    HF_COMPONENT(GameEasyTest_SrorageItem, "debugtools::GameEasyTest_SrorageItem")
public:
    GameEasyTest_SrorageItem() = default;
    GameEasyTest_SrorageItem(const GameEasyTest_SrorageItem& other) = default;
    void InitData() override;
};

} // namespace debugtools
