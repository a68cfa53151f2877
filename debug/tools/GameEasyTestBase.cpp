/*
 * Fills the sample lists through GameEasyTestFacory, giving each item its texts and a lambda.
 * InitData appends, so a second call on one component adds the items again.
 */
#include "debug/tools/GameEasyTestBase.h"

#include "debug/tools/GameEasyTestFacory.h"
#include "runtime/engine/core/Debug.h"

namespace debugtools {

void GameEasyTest_NormalItem::InitData() {
    easyTestData.push_back(
        GameEasyTestFacory::NormalItem("在控制台打印", [] { engine::Debug::LogError("在控制台打印"); }));
}

void GameEasyTest_SrorageItem::InitData() {
    // Captured by copy because the item outlives this call; 苹果 with number 1 logs "增加苹果1个".
    const std::string verb = "增加";
    easyTestData.push_back(GameEasyTestFacory::StorageItem(
        "水果", verb, {"苹果", "桔子", "香蕉", "芒果", "西瓜"}, [verb](const std::string& item, int number) {
            engine::Debug::LogError(verb + item + std::to_string(number) + "个");
        }));
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::GameEasyTestBase)
HF_REGISTER_COMPONENT(debugtools::GameEasyTest_NormalItem)
HF_REGISTER_COMPONENT(debugtools::GameEasyTest_SrorageItem)
