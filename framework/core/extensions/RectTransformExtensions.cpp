#include "framework/core/extensions/RectTransformExtensions.h"

namespace fw {

namespace {
void SetLocalXY(engine::RectTransform* trans, float x, float y) {
    engine::Vector3 p = trans->localPosition();
    trans->set_localPosition(engine::Vector3(x, y, p.z));
}
} // namespace

void RectTransformExtensions::SetDefaultScale(engine::RectTransform* trans) {
    trans->set_localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void RectTransformExtensions::SetPivotAndAnchors(engine::RectTransform* trans, engine::Vector2 aVec) {
    trans->set_pivot(aVec);
    trans->set_anchorMin(aVec);
    trans->set_anchorMax(aVec);
}

void RectTransformExtensions::SetPivotX(engine::RectTransform* trans, float x) {
    trans->set_pivot(engine::Vector2(x, trans->pivot().y));
}

engine::Vector2 RectTransformExtensions::GetSize(const engine::RectTransform* trans) {
    const engine::Rect r = trans->rect();
    return engine::Vector2(r.width, r.height);
}

void RectTransformExtensions::SetLocalPosition(engine::RectTransform* trans, engine::Vector2 newPos) {
    SetLocalXY(trans, newPos.x, newPos.y);
}

void RectTransformExtensions::SetLeftBottomPosition(engine::RectTransform* trans, engine::Vector2 newPos) {
    const engine::Vector2 pivot = trans->pivot();
    SetLocalXY(trans, newPos.x + pivot.x * GetWidth(trans), newPos.y + pivot.y * GetHeight(trans));
}

void RectTransformExtensions::SetLeftTopPosition(engine::RectTransform* trans, engine::Vector2 newPos) {
    const engine::Vector2 pivot = trans->pivot();
    SetLocalXY(trans, newPos.x + pivot.x * GetWidth(trans), newPos.y - (1.0f - pivot.y) * GetHeight(trans));
}

void RectTransformExtensions::SetRightBottomPosition(engine::RectTransform* trans, engine::Vector2 newPos) {
    const engine::Vector2 pivot = trans->pivot();
    SetLocalXY(trans, newPos.x - (1.0f - pivot.x) * GetWidth(trans), newPos.y + pivot.y * GetHeight(trans));
}

void RectTransformExtensions::SetRightTopPosition(engine::RectTransform* trans, engine::Vector2 newPos) {
    const engine::Vector2 pivot = trans->pivot();
    SetLocalXY(trans, newPos.x - (1.0f - pivot.x) * GetWidth(trans),
               newPos.y - (1.0f - pivot.y) * GetHeight(trans));
}

void RectTransformExtensions::SetSize(engine::RectTransform* trans, engine::Vector2 newSize) {
    const engine::Vector2 old = GetSize(trans);
    const engine::Vector2 d(newSize.x - old.x, newSize.y - old.y);
    const engine::Vector2 pivot = trans->pivot();
    const engine::Vector2 offMin = trans->offsetMin();
    trans->set_offsetMin(engine::Vector2(offMin.x - d.x * pivot.x, offMin.y - d.y * pivot.y));
    const engine::Vector2 offMax = trans->offsetMax();
    trans->set_offsetMax(
        engine::Vector2(offMax.x + d.x * (1.0f - pivot.x), offMax.y + d.y * (1.0f - pivot.y)));
}

void RectTransformExtensions::SetWidth(engine::RectTransform* trans, float newSize) {
    SetSize(trans, engine::Vector2(newSize, GetHeight(trans)));
}

void RectTransformExtensions::SetHeight(engine::RectTransform* trans, float newSize) {
    SetSize(trans, engine::Vector2(GetWidth(trans), newSize));
}

} // namespace fw
