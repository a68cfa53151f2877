#pragma once
// The three outfit popups of a contest profile. FCLikedOutfitsPopup: the outfits the player liked
// while voting; FCUsedOutfitsPopup: the outfits the player entered in contests; both load from the
// player's outfit store in the multiplayer layer, 64 at a time, growing as groups arrive.
// FCWardrobePopup: the player's wardrobe (the own one at once, another player's from the server).
// Tapping an item opens the outfit preview. Popups of the popup manager; the engine owns them.

#include "game/core/ClothesData.h"
#include "game/dress/FCOutfitPopupBase.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The liked and used popups' shared loading: they differ only in their store and names.
// What a liked or used popup holds once it loads; a clone of its template starts without it.
struct FCStoredOutfitsPopupHeld {
    std::vector<online::FCOutfitItemData> m_OutfitDatas;
    std::shared_ptr<online::FCStorageOutfitDataBase> m_StorageData;
    bool m_InitLoad = false;
};

template <class T>
class FCStoredOutfitsPopup : public FCOutfitsListPopup<T>, protected base::FreshOnCopyFields<FCStoredOutfitsPopupHeld> {
public:
    FCStoredOutfitsPopup() = default;
    FCStoredOutfitsPopup(const FCStoredOutfitsPopup&) = default;

    const online::FCOutfitItemData* GetItemData(int index) const override {
        if (index < 0 || index >= static_cast<int>(m_OutfitDatas.size())) {
            return nullptr;
        }
        return &m_OutfitDatas[static_cast<size_t>(index)];
    }
    // Starts the next load unless one runs.
    void LoadMore();
    const std::vector<online::FCOutfitItemData>& OutfitDatas() const { return m_OutfitDatas; }

protected:
    // The store of the shown player's outfit record this popup lists.
    virtual std::shared_ptr<online::FCStorageOutfitDataBase> StoreOf(online::PlayerOutfitData& record) const = 0;
    void StartLoading(const char* popupKey);
    void OnGroup(online::FCStorageOutfitDataBase::OutfitGroup group, bool more);
    // The preview of a tapped outfit, for the given owner.
    void OpenPreview(FCOutfitItemView* item, const char* popupKey, const std::string& userId);

private:
    engine::Routine LoadRoutine();
};

class FCLikedOutfitsPopup : public FCStoredOutfitsPopup<FCLikedOutfitsPopup> {
    HF_COMPONENT(FCLikedOutfitsPopup, "game::FCLikedOutfitsPopup")
public:
    static constexpr const char* popupKeyName = "fashioncontest_liked_outfit";
    static constexpr const char* kTemplatePath = "fashioncontest_likedoutfits_popup";

    FCLikedOutfitsPopup() = default;
    FCLikedOutfitsPopup(const FCLikedOutfitsPopup& other) = default;

    static FCLikedOutfitsPopup* Create();
    // The preview with the item's clothes, its work id and its owner.
    void OnClickItem(FCOutfitItemView* item) override;
    void Start() override;

protected:
    std::shared_ptr<online::FCStorageOutfitDataBase> StoreOf(online::PlayerOutfitData& record) const override {
        return record.likedData;
    }
};

class FCUsedOutfitsPopup : public FCStoredOutfitsPopup<FCUsedOutfitsPopup> {
    HF_COMPONENT(FCUsedOutfitsPopup, "game::FCUsedOutfitsPopup")
public:
    static constexpr const char* popupKeyName = "fashioncontest_used_outfit";
    static constexpr const char* kTemplatePath = "fashioncontest_usedoutfits_popup";

    FCUsedOutfitsPopup() = default;
    FCUsedOutfitsPopup(const FCUsedOutfitsPopup& other) = default;

    static FCUsedOutfitsPopup* Create();
    // The preview with the item's clothes, its work id and the listed player.
    void OnClickItem(FCOutfitItemView* item) override;
    void Start() override;

protected:
    std::shared_ptr<online::FCStorageOutfitDataBase> StoreOf(online::PlayerOutfitData& record) const override {
        return record.usedData;
    }
};

// What a FCWardrobePopup holds once it runs; a clone of its template starts without it.
struct FCWardrobePopupHeld {
    std::vector<ClothesDataPtr> m_DressDataList;
};

class FCWardrobePopup : public FCOutfitPopupBase<FCWardrobePopup>,
                        private base::FreshOnCopyFields<FCWardrobePopupHeld> {
    HF_COMPONENT(FCWardrobePopup, "game::FCWardrobePopup")
public:
    static constexpr const char* popupKeyName = "fashioncontest_wardrobe_outfit";
    static constexpr const char* kTemplatePath = "fashioncontest_wardrobe_popup";

    FCWardrobePopup() = default;
    FCWardrobePopup(const FCWardrobePopup&) = default;

    engine::Ref<FCOutfitScrollView> m_DressUI;

    static FCWardrobePopup* Create();
    // The preview with the whole wardrobe, no work id and the listed player.
    void OnClickItem(FCOutfitItemView* item);
    const std::vector<ClothesDataPtr>& DressDataList() const { return m_DressDataList; }
    // Whether the rows come from the server (another player's wardrobe).
    static bool NeedsServer(const std::string& userId, const std::string& ownId);

    void Start() override;
    void HideUis() override;

private:
    void InitDressUI();
    void OnDressData(const std::optional<std::vector<ClothesDataPtr>>& rows);
    engine::Routine RequestWardrobe(std::string userId);
};

} // namespace game
