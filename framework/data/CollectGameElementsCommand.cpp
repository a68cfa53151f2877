#include "framework/data/CollectGameElementsCommand.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {
void Log(const std::string& text) {
    engine::Debug::Log(std::string("[") + CollectGameElementsCommand::Tag + "] " + text);
}
} // namespace

void CollectGameElementsCommand::Execute() {
    Log("Execute");
    for (const GameElementData& element : gameElements) {
        Log("<color=green>Collecting game element :</color> " + element.ToString());
        switch (element.type) {
        case GameElementType::Currency:
            currencyStateModel->IncreaseCurrency(element);
            break;
        case GameElementType::Item: {
            const auto item = itemConfigModel->GetItem(element.key);
            if (!item) {
                engine::Debug::LogError(std::string("[") + Tag +
                                        "] Skipped an item the item table lacks: " + element.ToString());
            } else if (item->itemType == ItemType::Currency) {
                currencyStateModel->IncreaseCurrency(ItemConfigModel::ToGameElement(*item));
            } else {
                inventoryStateModel->IncreaseQuantity(element);
            }
            break;
        }
        case GameElementType::State:
            progressStateModel->IncreaseProgress(element);
            break;
        }
    }
}

} // namespace fw
