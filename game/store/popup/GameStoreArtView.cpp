/*
 * Builds a two-level object for each art: a frame without size marks the anchor point on the
 * parent, and an icon below it carries the picture. Create clones the template made by
 * BuildStoreArt and passes the art to Init, which reads it during the call and keeps no pointer to
 * it.
 */
#include "game/store/popup/GameStoreArtView.h"

#include "game/store/popup/GameStoreArtConfig.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "online/liveops/BESubItemData.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"

namespace game {

namespace {

// The art's sprite name without its extension.
std::string WithoutExtension(const std::string& name) {
    // Only a dot after the last slash starts an extension: \"a/star.png\" becomes \"a/star\",
    // while \"v1.2/star\" stays whole because its dot belongs to the folder.
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return name;
    }
    return name.substr(0, dot);
}

engine::GameObject* BuildStoreArt() {
    auto* root = engine::GameObject::Create(GameStoreArtView::kTemplatePath);
    root->AddComponent<engine::RectTransform>();
    auto* view = root->AddComponent<GameStoreArtView>();
    // Read after the RectTransform was added, since the cast yields null for a plain transform and
    // Init would then skip the anchoring.
    view->m_AnchorRectTrans = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(root->transform()));
    auto* icon = engine::GameObject::Create("Icon", root->transform());
    icon->AddComponent<engine::RectTransform>();
    view->m_IconImg = engine::Ref<engine::Image>(icon->AddComponent<engine::Image>());
    return root;
}

} // namespace

GameStoreArtView* GameStoreArtView::Create(engine::Transform* parent, const online::BEArtData* art,
                                           online::BEAnchorType anchor) {
    // Each step passes null on to the next, so a missing template, a failed clone and a clone
    // without the view all end in the same log entry.
    engine::GameObject* source = engine::Templates::Load(kTemplatePath);
    engine::GameObject* object = source != nullptr ? engine::Object::Instantiate(source, parent, false) : nullptr;
    GameStoreArtView* view = object != nullptr ? object->GetComponent<GameStoreArtView>() : nullptr;
    if (view == nullptr) {
        engine::Debug::LogError(std::string("GameStoreArtView->Create: no \"") + kTemplatePath + "\"; the art is not shown");
        return nullptr;
    }
    view->Init(art, anchor);
    return view;
}

void GameStoreArtView::Init(const online::BEArtData* art, online::BEAnchorType anchor) {
    const engine::Vector2 point = online::BEAnchorTypeExtensions::GetAnchorPosition(anchor);
    if (engine::RectTransform* rect = m_AnchorRectTrans.get()) {
        online::BEAnchorTypeExtensions::SetAnchorPosition(*rect, anchor);
        // With no width or height the frame is a single point, so the icon's placement depends on
        // the anchor alone.
        rect->set_sizeDelta(engine::Vector2{0.0f, 0.0f});
    }
    engine::Image* icon = m_IconImg.get();
    if (icon == nullptr) {
        return;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) {
        // The icon's pivot matches the anchor point, so edge and corner pictures extend into the
        // parent: a pivot of (1, 1) puts the icon's top right corner on the point.
        rect->set_pivot(point);
    }
    icon->transform()->set_localPosition(GameStoreArtConfig::GetPosition(anchor));
    if (art != nullptr) {
        GameStoreItemUINormal::SetSprite(icon, "StoreDecoration/" + WithoutExtension(art->name), "GameStoreArtView->Init");
    }
}

} // namespace game

// The name registered for the template must equal kTemplatePath, which Create loads.
HF_REGISTER_COMPONENT(game::GameStoreArtView)
HF_TEMPLATE("BEStore_StoreArt", game::BuildStoreArt)
