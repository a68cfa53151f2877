#pragma once
// FCOutfitPopupBase: the common part of the contest's outfit popups (the liked, used and wardrobe
// lists): whose outfits they show (an empty id: the own player), the photo of that player's look
// in the role view, the heads-up bars drawn just above the popup while it is open, and the scroll
// area that works only while the popup is fully shown. While registered it listens to the girl's
// outfit changes and re-dresses the own live girl of its role view. FCOutfitsListPopup adds the outfit list and
// its two hooks. T is the concrete popup. Popups of the popup manager; the engine owns them.

#include "game/dress/FCOutfitScrollView.h"
#include "game/dress/FCRoleCamera.h"
#include "game/dress/FCRoleView.h"
#include "game/dress/FCTool.h"
#include "game/dress/FCUpdateRoleSingal.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/modules/MirraRoot.h"

#include <memory>

#include <string>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

namespace online {
struct FCOutfitItemData;
}

namespace game {

class FCOutfitItemView;

namespace fcoutfit {
// The gem, coin and energy bars at the order (ComUiBarBase::kDefaultLayer: their own layer).
void SetBarsOrder(int order);
// The sorting order of the popup's canvas (0 without one).
int PopupSortingOrder(const ComPopupBase& popup);
void SetScrollEnabled(engine::ScrollRect* scroll, bool enabled);
void HideVerticalBar(engine::ScrollRect* scroll);
void PlaceCloseButton(ComPopupBase& popup);
void ShowLoading(engine::GameObject* loading, bool shown);
// The signed-in user id (empty when not signed in).
std::string OwnUserID();
// The own look's photo: from the contest cache, else requested (a missing record shows nothing).
engine::Routine LoadOwnRole(engine::Ref<FCRoleView> roleView);
} // namespace fcoutfit

// What an outfit popup holds once it runs; a clone of its template starts without it.
struct FCOutfitPopupBaseHeld {
    std::shared_ptr<FCUpdateRoleSingal> updateRoleSingal;
    inject::ListenerId m_UpdateRoleListener = 0;
    std::string m_UserID;
    bool hasResumeBar = false;
};

template <class T>
class FCOutfitPopupBase : public ComPopupBase, protected base::FreshOnCopyFields<FCOutfitPopupBaseHeld> {
public:
    FCOutfitPopupBase() = default;
    FCOutfitPopupBase(const FCOutfitPopupBase&) = default;

    engine::Ref<FCRoleView> m_RoleView;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::GameObject> m_Loading;
    int m_LoadCount = 64;

    // Whose outfits: an empty id means the own player. Answers the popup for chained calls.
    T* SetUserID(const std::string& userId) {
        m_UserID = userId.empty() ? fcoutfit::OwnUserID() : userId;
        return static_cast<T*>(this);
    }
    const std::string& UserID() const { return m_UserID; }
    // The photo at the URL in the role view.
    void LoadRole2D(const std::string& url) {
        if (FCRoleView* view = m_RoleView.get()) {
            view->LoadRole2D(url);
        }
    }
    // The own look's photo.
    void LoadOwnRole2D() {
        if (FCRoleView* view = m_RoleView.get()) {
            view->SetLoadActive(true);
            StartCoroutine(fcoutfit::LoadOwnRole(m_RoleView), "FCOutfitPopupBase.LoadOwnRole2D");
        }
    }
    // A live girl in the role view: the full-body camera, then the girl wearing the ids (or made
    // from the role data). Nothing without a role view.
    void LoadRole3D(const std::vector<std::string>& ids) { LoadRole3D(FCTool::CreateGirlData(ids)); }
    void LoadRole3D(const RoleData& roleData) {
        FCRoleView* view = m_RoleView.get();
        if (view == nullptr) {
            return;
        }
        view->LoadCamera(FCRoleCamera::Full);
        view->LoadRole(roleData);
    }
    // The girl's new outfit: the own player's live girl wears exactly the clothes.
    void UpdateRole(const std::vector<ClothesData>& clothes) {
        FCRoleView* view = m_RoleView.get();
        GameRoleControl* role = view != nullptr ? view->RoleControl() : nullptr;
        // Only the own player's girl changes; the own id counts as the own player too.
        if ((!m_UserID.empty() && m_UserID != fcoutfit::OwnUserID()) || role == nullptr) {
            return;
        }
        std::vector<ClothesDataPtr> rows;
        rows.reserve(clothes.size());
        for (const ClothesData& item : clothes) {
            rows.push_back(std::make_shared<const ClothesData>(item));
        }
        FCRoleView::SetDress(role, rows);
    }
    bool HasResumeBar() const { return hasResumeBar; }

    void Awake() override {
        ComPopupBase::Awake();
        fcoutfit::ShowLoading(m_Loading.get(), true);
        fcoutfit::SetScrollEnabled(m_ScrollRect.get(), false);
        fcoutfit::HideVerticalBar(m_ScrollRect.get());
        engine::Ref<FCOutfitPopupBase> self(this);
        ShowUisCompleteAction.push_back([self] {
            if (FCOutfitPopupBase* popup = self.get()) {
                fcoutfit::SetScrollEnabled(popup->m_ScrollRect.get(), true);
            }
        });
    }
    void Start() override {
        ComPopupBase::Start();
        SetTopSortingOrder();
    }
    void ShowPopup() override {
        ComPopupBase::ShowPopup();
        fcoutfit::PlaceCloseButton(*this);
    }
    void OnShowFinished() override {
        ComPopupBase::OnShowFinished();
        fcoutfit::SetScrollEnabled(m_ScrollRect.get(), true);
    }
    void HideUis() override {
        fcoutfit::SetScrollEnabled(m_ScrollRect.get(), false);
        ComPopupBase::HideUis();
    }
    void OnReShow() override {
        ComPopupBase::OnReShow();
        SetTopSortingOrder();
    }
    void CloseBtnClick() override {
        if (handleBackEvent) {
            ResumeBar();
        }
        ComPopupBase::CloseBtnClick();
    }
    void OnDestroy() override {
        // A popup closed another way gives the bars back their layer too.
        ResumeBar();
        ComPopupBase::OnDestroy();
    }

    virtual int BarSortingOrder() const { return 1; }
    // The gem, coin and energy bars draw just above this popup.
    virtual void SetTopSortingOrder();
    // The bars back on their own layer, once per popup.
    virtual void ResumeBar() {
        if (hasResumeBar) {
            return;
        }
        hasResumeBar = true;
        fcoutfit::SetBarsOrder(-1000);
    }

protected:
    void AddListeners() override {
        ComPopupBase::AddListeners();
        if (!updateRoleSingal) {
            updateRoleSingal = studio::MirraRoot::TryGetInstance<FCUpdateRoleSingal>();
        }
        if (updateRoleSingal && m_UpdateRoleListener == 0) {
            engine::Ref<FCOutfitPopupBase> self(this);
            m_UpdateRoleListener = updateRoleSingal->AddListener([self](const std::vector<ClothesData>& clothes) {
                if (FCOutfitPopupBase* popup = self.get()) {
                    popup->UpdateRole(clothes);
                }
            });
        }
    }
    void RemoveListeners() override {
        if (updateRoleSingal && m_UpdateRoleListener != 0) {
            updateRoleSingal->RemoveListener(m_UpdateRoleListener);
        }
        m_UpdateRoleListener = 0;
        ComPopupBase::RemoveListeners();
    }
};

template <class T> void FCOutfitPopupBase<T>::SetTopSortingOrder() {
    if (hasResumeBar) {
        engine::Debug::LogError("SetTopSortingOrder - Has hasResumeBar");
        return;
    }
    fcoutfit::SetBarsOrder(fcoutfit::PopupSortingOrder(*this) + BarSortingOrder());
}

template <class T> class FCOutfitsListPopup : public FCOutfitPopupBase<T> {
public:
    FCOutfitsListPopup() = default;
    FCOutfitsListPopup(const FCOutfitsListPopup&) = default;

    engine::Ref<FCOutfitScrollView> m_OutfitUI;

    // The outfit of a list index, or none.
    virtual const online::FCOutfitItemData* GetItemData(int index) const = 0;
    virtual void OnClickItem(FCOutfitItemView* item) = 0;

    void Awake() override {
        FCOutfitPopupBase<T>::Awake();
        engine::Ref<FCOutfitsListPopup> self(this);
        this->ShowUisCompleteAction.push_back([self] {
            FCOutfitsListPopup* popup = self.get();
            if (popup != nullptr && popup->m_OutfitUI) {
                popup->m_OutfitUI->EnableListRefresh(true);
            }
        });
    }
    void Start() override {
        FCOutfitPopupBase<T>::Start();
        if (FCOutfitScrollView* list = m_OutfitUI.get()) {
            list->EnableListRefresh(false);
            engine::Ref<FCOutfitsListPopup> self(this);
            list->OnClickAction = [self](FCOutfitItemView* item) {
                if (FCOutfitsListPopup* popup = self.get()) {
                    popup->OnClickItem(item);
                }
            };
            list->OnSetItemDataAction = [self](FCOutfitItemView* item, int index) {
                if (FCOutfitsListPopup* popup = self.get()) {
                    SetItemOutfit(item, popup->GetItemData(index));
                }
            };
        }
    }
    void HideUis() override {
        if (FCOutfitScrollView* list = m_OutfitUI.get()) {
            list->EnableListRefresh(false);
        }
        FCOutfitPopupBase<T>::HideUis();
    }

protected:
    static void SetItemOutfit(FCOutfitItemView* item, const online::FCOutfitItemData* outfit);
};

// Defined in FCOutfitPopupBase.cpp for every list popup.
void SetOutfitOfItem(FCOutfitItemView* item, const online::FCOutfitItemData* outfit);

template <class T>
void FCOutfitsListPopup<T>::SetItemOutfit(FCOutfitItemView* item, const online::FCOutfitItemData* outfit) {
    SetOutfitOfItem(item, outfit);
}

} // namespace game
