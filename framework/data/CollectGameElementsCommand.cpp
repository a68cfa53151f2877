/*
 * Routes each element of a list to the wallet, the inventory or the progress record. Execute
 * registers the three models with the open grant, if there is one, then passes the elements in
 * order to Collect, whose false answer fails that grant.
 */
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
    GameElementsGrant* grant = collectGameElementsSignal ? collectGameElementsSignal->OpenGrant() : nullptr;
    if (grant != nullptr) {
        // The models join before the first element is added, so that the grant covers every change
        // made below.
        grant->TakePart(currencyStateModel);
        grant->TakePart(inventoryStateModel);
        grant->TakePart(progressStateModel);
    }
    for (const GameElementData& element : gameElements) {
        // Checked before each element because the failure may stem from the previous round or from
        // another user of the same grant.
        if (grant != nullptr && grant->Failed()) {
            return; // the grant is undone whole; the rest is not added
        }
        Log("<color=green>Collecting game element :</color> " + element.ToString());
        if (!Collect(element, grant != nullptr) && grant != nullptr) {
            grant->Fail("could not add " + element.ToString());
        }
    }
}

bool CollectGameElementsCommand::Collect(const GameElementData& element, bool inGrant) {
    switch (element.type) {
    case GameElementType::Currency:
        return currencyStateModel->IncreaseCurrency(element);
    case GameElementType::Item: {
        const auto item = itemConfigModel->GetItem(element.key);
        if (!item) {
            engine::Debug::LogError(std::string("[") + Tag + "] " +
                                    (inGrant ? "The item table lacks " : "Skipped an item the item table lacks: ") +
                                    element.ToString());
            return false;
        }
        // ToGameElement gets only the configured item, so element.value has no effect: a pack
        // requested with value 3 still adds its configured amount once.
        if (item->itemType == ItemType::Currency) {
            return currencyStateModel->IncreaseCurrency(ItemConfigModel::ToGameElement(*item));
        }
        return inventoryStateModel->IncreaseQuantity(element);
    }
    case GameElementType::State:
        return progressStateModel->IncreaseProgress(element);
    }
    engine::Debug::LogError(std::string("[") + Tag + "] Unknown element type: " + element.ToString());
    return false;
}

} // namespace fw
