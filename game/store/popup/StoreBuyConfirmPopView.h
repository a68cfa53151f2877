#pragma once
// StoreBuyConfirmPopView: asks the player to confirm an energy or coin trade of the store (template
// "StoreBuyConfirmPop"). It carries the row it was opened for, and its confirmation hands back that
// row, whatever row of the store was pressed since. Confirms once. Owned by the engine, on the popup
// stack above the store.

#include "game/core/StoreRewardType.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

// One store row to trade: its kind, 0-based rank, amount received and gem price.
struct StoreTradeRow {
    StoreRewardType type = StoreRewardType::None;
    int rank = -1;
    int count = 0;
    int price = 0;
};

// What a StoreBuyConfirmPopView holds once it runs; a clone of its template starts without it.
struct StoreBuyConfirmPopViewRun {
    // Hears the row this popup was opened for.
    std::function<void(const StoreTradeRow&)> ConfirmBtnEvent;
};

struct StoreBuyConfirmPopViewHeld {
    StoreTradeRow _row;
    bool _confirmed = false;
};

class StoreBuyConfirmPopView : public ComPopupBase,
                               public base::FreshOnCopyFields<StoreBuyConfirmPopViewRun>,
                               private base::FreshOnCopyFields<StoreBuyConfirmPopViewHeld> {
    HF_COMPONENT(StoreBuyConfirmPopView, "game::StoreBuyConfirmPopView")
public:
    static constexpr const char* kTemplatePath = "StoreBuyConfirmPop";
    static constexpr const char* kItemTemplatePath = "StoreBuyConfirmPopItem";

    StoreBuyConfirmPopView() = default;
    StoreBuyConfirmPopView(const StoreBuyConfirmPopView&) = default;

    engine::Ref<engine::Text> ContentText;
    engine::Ref<engine::Image> ContentImg;
    engine::Ref<engine::Transform> Content;
    engine::Ref<engine::Text> DiamondCount;

    void StoreBuyConfirmPopInit(int count, StoreRewardType type, int price, int rank);
    const StoreTradeRow& row() const { return _row; }
    // Hands the row to ConfirmBtnEvent once, then closes.
    void ConfirmBtnClick();
    void ClickChildBtn(const std::string& buttonName) override;
};

} // namespace game
