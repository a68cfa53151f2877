#pragma once
// SuitPackTool: the timed outfit-pack offers. Buying one cloth of a pack whose trigger category is
// 1 opens the pack's sale window (the rest of the pack at the pack's discount, for gems) once per
// pack; the record keeps the window's end (suitPackTimes), its reminder an hour earlier
// (suitPackTimesNotifications, read by the notification scheduler), the flag named after the tag
// that marks a pack whose offer was triggered, and the tags of completed packs. One state per
// engine world; the record and the dress state come from the injection root. Main thread.

#include "game/core/ClothesData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class GameDressStateModel;
class GameRecordStateModel;

class SuitPackTool {
public:
    // The offer price and the full price of a pack's clothes that are not owned.
    struct PackPrice {
        int offer = 0;
        int full = 0;
    };

    // Takes the record and the dress state from the injection root.
    static void Init();
    static std::shared_ptr<GameRecordStateModel> recordStateModel();
    static std::shared_ptr<GameDressStateModel> dressStateModel();

    // The tag's window runs (its end lies after the game clock).
    static bool PackEnable(const std::string& pPack);
    // After a cloth was bought (triggerSave true) or for a tried, unpaid cloth (false): opens,
    // closes or completes the pack's window. True tells the dress scene to open the pack's popup.
    static bool BuyNewCloth(const ClothesData& data, bool triggerSave);
    // Over the pack's clothes not owned: the sum of their gem prices, and the same minus each one's
    // saving of discount percent (single precision, truncated toward zero).
    static PackPrice GetPackPrice(const std::string& tag);
    // One cloth's discounted price.
    static int DiscountedPrice(int diamond, float discount);
    // The pack's clothes not owned yet, in table order.
    static std::vector<ClothesDataPtr> UnownedClothes(const std::string& tag);
    // Ends the tag's window (end and reminder removed) and saves.
    static void CloseWindow(const std::string& tag);
    // One countdown tick of the pack's sale window: while it runs the text shows what is left and
    // the answer is true; a pack without a window, or one whose window just ended (closed here),
    // answers false and its view closes.
    static bool TickWindow(const std::string& tag, engine::Text* text);
    // Records the pack as bought and ends its window, in one save.
    static void CompletePack(const std::string& tag);

private:
    static bool AllOwned(const std::string& tag);
};

} // namespace game
