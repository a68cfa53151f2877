#pragma once
// LevelItem: one node of the level-select map: the level's number, its state picture and its
// place, measured from the map's left edge. The node's own picture takes a tap (its icon and number
// do not), which reaches the level-select popup as the button key "LevelItem_{n}". Owned by the
// engine; the popup builds and destroys the nodes.

#include "game/core/LevelInfo.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/ui/MirraUINormalButton.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

// Passed, the newest open level, not yet open.
enum class LevelState { Over = 0, Start = 1, Ready = 2 };

// What a LevelItem holds once it runs; a clone of its template starts without it.
struct LevelItemHeld {
    int _index = 0;
    LevelInfo _info;
    LevelState _state = LevelState::Ready;
    std::string _picture;
};

class LevelItem : public studio::MirraUINormalButton, private base::FreshOnCopyFields<LevelItemHeld> {
    HF_COMPONENT(LevelItem, "game::LevelItem")
public:
    static constexpr const char* kTemplatePath = "LevelItem";
    static constexpr const char* kStartTemplatePath = "LevelItem_start";
    static constexpr const char* kKeyPrefix = "LevelItem_";

    LevelItem() = default;
    LevelItem(const LevelItem&) = default;

    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Image> _icon;

    // A node of the level ("LevelItem_start" for the newest open one) under the parent, at the
    // level's place, showing its number; none (logged) without the template.
    static LevelItem* Create(const LevelInfo& info, int index, engine::Transform* parent, bool isCurrent);
    // The state for the saved newest open level and the highest level that can be played.
    static LevelState StateFor(int index, int curProgress, int pLimitLevel);
    // "Complete", "Starting" or "Prepare".
    static const char* PictureFor(LevelState state);
    // The level of a node's button key, 0 for any other key.
    static int LevelOfKey(const std::string& key);

    void SetState(int curProgress, int pLimitLevel);

    int index() const { return _index; }
    const LevelInfo& info() const { return _info; }
    LevelState state() const { return _state; }
    const std::string& picture() const { return _picture; }
};

} // namespace game
