#pragma once
// FCOutfitItemView: one cell of an outfit list: an entry's photo, its contest name, likes and final
// position, or a wardrobe item's icon. The view owns the photo texture it shows. Lives on the
// cells of a list popup's rows (the engine owns it).

#include "game/core/CDNTextureDownload.h"
#include "game/core/ClothesData.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace game {

// What the FCOutfitItemView holds once it runs; a clone of its template starts without it.
struct FCOutfitItemViewRun {
    ClothesDataPtr m_ClothesData;
};

struct FCOutfitItemViewHeld {
    engine::Ref<engine::Texture2D> m_Texture2D;
    std::optional<online::FashionContestWorkData> m_ItemData;
    std::optional<online::FCOutfitItemData> m_OutfitData;
    std::optional<std::vector<ClothesDataPtr>> m_ClothesDataList;
    CDNTextureDownload m_Download;
    bool m_Inited = false;
};

class FCOutfitItemView : public engine::MonoBehaviour,
                         public base::FreshOnCopyFields<FCOutfitItemViewRun>,
                         private base::FreshOnCopyFields<FCOutfitItemViewHeld> {
    HF_COMPONENT(FCOutfitItemView, "game::FCOutfitItemView")
public:
    static constexpr float kIconMaxWidth = 108.0f;
    static constexpr float kIconMaxHeight = 128.0f;

    FCOutfitItemView() = default;
    FCOutfitItemView(const FCOutfitItemView& other);

    engine::Ref<engine::RawImage> m_RawImage;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TitleLike;
    engine::Ref<engine::Text> m_TitleRank;
    engine::Ref<engine::Button> m_Button;
    std::function<void(FCOutfitItemView*)> OnClickAction;

    // The button's tap runs OnClickAction with the view.
    void Init();
    // An outfit of a list: its entry (photo and contest name) and its rank record.
    void SetOutfitData(const online::FCOutfitItemData* outfit);
    // The entry's contest name and photo (downloaded; other hosts are refused by the download).
    void SetPhotoItemData(const online::FashionContestWorkData& entry);
    void SetRankData(const std::optional<online::FCOutfitRankData>& rankData);
    // Likes and position; none shows "? Likes" and "Pos ?".
    void SetRankData(std::optional<int> rank, std::optional<int> likes);
    // A wardrobe item: its icon from the resources by the item's id (not owned by the view).
    void SetDressItemData(const ClothesDataPtr& row);
    // The icon at its native size, scaled down uniformly to fit 108 by 128.
    void UpdateIconScale();
    void SetClickEnable(bool enabled);
    // The clothes of the entry's look (cached); none when the look cannot be read.
    const std::vector<ClothesDataPtr>& ClothesDataList();
    const std::optional<online::FashionContestWorkData>& WorkData() const { return m_ItemData; }
    const std::optional<online::FCOutfitItemData>& OutfitItemData() const { return m_OutfitData; }
    engine::RawImage* RawImage() const;
    engine::Texture2D* Texture() const;
    // Shows the texture and owns it; the one shown before is destroyed.
    void SwitchTexture(engine::Texture2D* texture);
    const ClothesDataPtr& ClothesData() const { return m_ClothesData; }

    // "{0} Likes", or "? Likes" without a rank record.
    static std::string LikeText(std::optional<int> likes);
    // "Pos #{0}", "In Voting" for a rank below 1, or "Pos ?" without a rank record.
    static std::string RankText(std::optional<int> rank);
    // The uniform scale that fits an icon into 108 by 128; 1 when it fits.
    static float IconScale(float width, float height);

protected:
    void OnDestroy() override;

private:
};

} // namespace game
