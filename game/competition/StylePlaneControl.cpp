/*
 * Compares the style total of the saved outfits with that of the outfits now worn and shows the
 * result on a small panel. SetRoles supplies the roles, and Update redraws when needUpdate is set,
 * through DoUpdateStyleUi. The saved total comes from the game record, the current one from the
 * roles' dressed clothes. A click opens the skill popup with the same roles.
 */
#include "game/competition/StylePlaneControl.h"

#include "game/competition/DressageUiTool.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/profile/ComSkillPopup.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

// Sums the style of the clothes the record lists for one role. A missing role counts 0, and ids
// without an entry in the asset table are skipped.
int RecordRoleStyle(const std::optional<RoleData>& role) {
    if (!role) {
        return 0;
    }
    const auto& ids = GameAssetsControl::allIdDic();
    int style = 0;
    for (const std::string& id : role->curCloths) {
        auto it = ids.find(id);
        if (it != ids.end() && it->second) {
            style += it->second->style;
        }
    }
    return style;
}

} // namespace

StylePlaneControl::StylePlaneControl(const StylePlaneControl&) = default;

// Looks up only the parts that aren't already set, so references assigned beforehand are kept.
void StylePlaneControl::Awake() {
    engine::Transform* root = transform();
    if (!button) {
        button = engine::Ref<engine::Button>(DressageUiTool::ButtonChild(root, "StyleButton"));
    }
    if (!savedStyleText) {
        savedStyleText = engine::Ref<engine::Text>(DressageUiTool::TextChild(root, "SavedStyle"));
    }
    if (!savedMarker) {
        // Needs savedStyleText from the step above. The marker is the text's first child if it has
        // one, else the child named "Marker".
        engine::Transform* t = savedStyleText->transform();
        savedMarker = engine::Ref<engine::GameObject>(
            t->childCount() > 0 ? t->GetChild(0)->gameObject() : DressageUiTool::Child(t, "Marker"));
    }
    if (!currentStyleText) {
        currentStyleText = engine::Ref<engine::Text>(DressageUiTool::TextChild(root, "CurrentStyle"));
    }
    if (!background) {
        background = engine::Ref<engine::GameObject>(DressageUiTool::Child(root, "Background"));
    }
    engine::Ref<StylePlaneControl> self(this);
    button->onClick().AddListener([self] {
        if (StylePlaneControl* s = self.get()) {
            s->ClickButton();
        }
    });
}

// Replaces the earlier roles. The texts change only at the next redraw, which needs needUpdate.
void StylePlaneControl::SetRoles(const std::vector<GameRoleControl*>& roles) {
    m_roles.clear();
    for (GameRoleControl* role : roles) {
        m_roles.emplace_back(role);
    }
}

int StylePlaneControl::SavedStyle() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return 0;
    }
    return RecordRoleStyle(record->girl0()) + RecordRoleStyle(record->horse0());
}

// Roles that no longer exist and empty clothing entries are skipped, so the total covers what is
// left.
int StylePlaneControl::CurrentStyle() const {
    int style = 0;
    for (const engine::Ref<GameRoleControl>& ref : m_roles) {
        if (GameRoleControl* role = ref.get()) {
            for (const ClothesDataPtr& item : role->dressedClothList) {
                if (item) {
                    style += item->style;
                }
            }
        }
    }
    return style;
}

void StylePlaneControl::Update() {
    if (needUpdate) {
        // However often the flag is raised within a frame, one redraw follows.
        needUpdate = false;
        DoUpdateStyleUi();
    }
}

void StylePlaneControl::DoUpdateStyleUi() {
    const int saved = SavedStyle();
    const int current = CurrentStyle();
    savedStyleText->set_text(std::to_string(saved));
    // With 12 saved, a current 15 shows in green and 9 in red, both with the marker on; a current
    // 12 hides the marker and blanks the second number.
    const bool equal = saved == current;
    savedMarker->SetActive(!equal);
    if (equal) {
        currentStyleText->set_text(std::string());
    } else {
        currentStyleText->set_text(std::to_string(current));
        currentStyleText->set_color(current < saved ? engine::Color(1.0f, 0.0f, 0.0f)
                                                    : engine::Color(0.0f, 195.0f / 255.0f, 72.0f / 255.0f));
    }
    // Measured after both texts are set, since the preferred widths depend on them.
    backgroundWidth = (equal ? kEqualMargin : kDifferentMargin) + savedStyleText->preferredWidth() +
                      currentStyleText->preferredWidth() + 8.0f;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(background->transform())) {
        // Only the width is replaced; the height is read back and kept.
        engine::Vector2 size = rect->sizeDelta();
        size.x = backgroundWidth;
        rect->set_sizeDelta(size);
    }
}

// Passes on only roles that still exist, so the list may be shorter than the one given to
// SetRoles, or empty.
void StylePlaneControl::ClickButton() {
    std::vector<GameRoleControl*> roles;
    for (const engine::Ref<GameRoleControl>& ref : m_roles) {
        if (GameRoleControl* role = ref.get()) {
            roles.push_back(role);
        }
    }
    ComSkillPopup::Create(roles);
}

} // namespace game

HF_REGISTER_COMPONENT(game::StylePlaneControl)
