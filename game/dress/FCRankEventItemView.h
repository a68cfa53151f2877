#pragma once
// FCRankEventItemView: one line of a finished contest's rank page: badge or rank, head icon, name
// and likes; the player's own line is marked. Lives on the lines a rank page makes (the engine owns
// it); it owns the head texture it shows.

#include "game/core/CDNTextureDownload.h"
#include "online/contest/game/FCRankLayerItemData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RawImage;
class Texture2D;
class Sprite;
class Text;
} // namespace engine

namespace game {

class FCRankEventItemView;

// What a FCRankEventItemView holds once it runs; a clone of its template starts without it.
struct FCRankEventItemViewRun {
    std::function<void(FCRankEventItemView*)> OnClickAction;
    int m_RankIndex = 0;
};

struct FCRankEventItemViewHeld {
    std::optional<online::FCRankLayerItemData> m_ItemData;
    engine::Ref<engine::Texture2D> m_HeadTexture;
    CDNTextureDownload m_Download;
    bool m_NeedLoad = false;
    bool m_Inited = false;
};

class FCRankEventItemView : public engine::MonoBehaviour,
                            public base::FreshOnCopyFields<FCRankEventItemViewRun>,
                            private base::FreshOnCopyFields<FCRankEventItemViewHeld> {
    HF_COMPONENT(FCRankEventItemView, "game::FCRankEventItemView")
public:
    static constexpr const char* kOtherPlayerName = "Thunder Buddy";

    FCRankEventItemView() = default;
    FCRankEventItemView(const FCRankEventItemView&) = default;

    engine::Ref<engine::Image> m_ImageBackground;
    engine::Ref<engine::Image> m_ImageRank;
    engine::Ref<engine::Image> m_ImageRankStar;
    std::vector<engine::Ref<engine::Sprite>> m_SriteArray;
    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::RawImage> m_ImageHead;
    engine::Ref<engine::GameObject> m_HeadDefault;
    engine::Ref<engine::GameObject> m_HeadLoading;
    engine::Ref<engine::Text> m_TextRoleName;
    engine::Ref<engine::Text> m_TextLikes;
    engine::Color color_1{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_2{239.0f / 255.0f, 239.0f / 255.0f, 239.0f / 255.0f, 1.0f};
    engine::Color color_select{253.0f / 255.0f, 238.0f / 255.0f, 146.0f / 255.0f, 1.0f};

    // The button's tap runs OnClickAction with the line.
    void Init();
    // Shows one rank item: its record (the own one marked) and its head icon, downloaded from
    // the contest image storage (other hosts are refused); nothing for none.
    void SetItemData(const online::FCRankLayerItemData* item);
    const std::optional<online::FCRankLayerItemData>& ItemData() const { return m_ItemData; }
    engine::Texture2D* HeadTexture() const;
    // Shows one record: the name (the own one marked), likes, badge or rank and background.
    void SetLine(bool own, const std::string& ownName, const std::optional<std::string>& roleName, int rank,
                 std::int64_t score);
    void SetSelect(bool selected);
    int RankIndex() const { return m_RankIndex; }

    // Names are other players' text: markup in them is escaped.
    static std::string NameText(bool own, const std::string& ownName, const std::optional<std::string>& roleName);
    // "# {0}" for ranks beyond the three badges.
    static std::string RankText(int rank);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadHeadIcon();
    void ShowHead(engine::Texture2D* texture);
};

} // namespace game
