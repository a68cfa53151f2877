#pragma once
// LeadboardItem: one rider's row of the result board (template "rankItem"): head picture, name,
// score counted up to the rider's final score, and the highlight of the player's own row. Owned
// by the engine; it lives under its board.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <string>

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
class Transform;
} // namespace engine

namespace game {

class LeadboardItem : public engine::MonoBehaviour {
    HF_COMPONENT(LeadboardItem, "game::LeadboardItem")
public:
    static constexpr const char* kTemplatePath = "rankItem";

    LeadboardItem() = default;
    LeadboardItem(const LeadboardItem& other) = default;

    static LeadboardItem* Create(engine::Transform* parent);

    engine::Ref<engine::RawImage> _headPic;
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Text> _userName;
    engine::Ref<engine::Text> _score;
    engine::Color isMeColor{1.0f, 239.0f / 255.0f, 131.0f / 255.0f, 1.0f};

    bool isMe() const { return _isMe; }
    int rankScore() const { return _rankScore; }

    // The row's text is the label as given (the board builds and escapes it).
    void InitData(int place, const std::string& label, int score, bool initScore);
    void SetRole(bool me);
    void SetHeadPic(engine::Texture* picture);
    // Counts the score text from 0 to the row's score over the seconds; 0 shows it at once.
    void UpdateScore(float time);
    void OnDestroy() override;

private:
    bool _isMe = false;
    int _rankScore = 0;
};

} // namespace game
