/*
 * Runs a drawing prompt from a gesture index to its result. ShowGestureTip decodes the index into
 * at most two open shapes, and BeginPlay starts the clock at the end of the frame. From then on
 * Update drives the time limit and OnCustomGesture grades strokes, both acting only while m_InPlay
 * is set and both working on the open shapes in m_GestureNameDict. Misses go through PlayMiss,
 * which takes a heart and ends the prompt, while a delayed CheckFail deals with running out of
 * moves. Hearts, countIndex and isFail carry over from one prompt to the next, whereas the shape
 * lists and scores restart.
 */
#include "game/training/DrawTip.h"

#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/training/DanceControl.h"
#include "game/training/DrawConfigData.h"
#include "game/training/DrawGesturesTip.h"
#include "game/training/DrawTest.h"
#include "game/training/TrainingData.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::DrawTip)

namespace {

// The drawing game's UI: the prompt view with its two result places, the five result images
// (hidden originals; each result shows a copy) and three hearts.
engine::GameObject* BuildDanceUI() {
    auto* root = engine::GameObject::Create("UI_Dance");
    auto* tip = root->AddComponent<game::DrawTip>();
    // The order of creation is the slot order: ShowGestureTip and SlotPlace find these places by
    // index.
    for (const char* name : {"ShowIcon_01", "ShowIcon_02"}) {
        tip->m_ShowIconArray.emplace_back(engine::GameObject::Create(name, root->transform())->transform());
    }
    auto* results = engine::GameObject::Create("Results", root->transform());
    const auto result = [&](const char* name) {
        auto* go = engine::GameObject::Create(name, results->transform());
        auto* image = go->AddComponent<engine::Image>();
        // The originals stay inactive, so a copy made by ShowResult is hidden too until
        // ResultEffect has waited for the end of the frame and wakes it.
        go->SetActive(false);
        return engine::Ref<engine::Image>(image);
    };
    tip->m_ResultPerfect = result("Result_Perfect");
    tip->m_ResultGood = result("Result_Good");
    tip->m_ResultOK = result("Result_OK");
    tip->m_ResultWrong = result("Result_Wrong");
    tip->m_ResultLate = result("Result_Late");
    auto* hearts = engine::GameObject::Create("Hearts", root->transform());
    // LoseHeart searches this list from the back, so the heart added last is the first to go.
    for (int i = 0; i < game::DrawTip::kHearts; ++i) {
        auto* heart = engine::GameObject::Create("Heart_0" + std::to_string(i + 1), hearts->transform());
        tip->hearts.emplace_back(heart->AddComponent<engine::Image>());
    }
    return root;
}

} // namespace

// The second template bears the name in kSuccessEffect, which OnCustomGesture loads when the last
// shape is completed.
HF_TEMPLATE("UI_Dance", [] { return BuildDanceUI(); })
HF_TEMPLATE("draw_effect", [] { return engine::GameObject::Create("draw_effect"); })

namespace game {

namespace {

constexpr const char* kDrawTipTag = "[DrawTip] ";
// The alpha of about 0.25 is what marks a heart as lost, because LoseHeart looks for an alpha of
// at least 1.
const engine::Color kDrawTipLostHeart(0.0f, 0.0f, 0.0f, 64.0f / 255.0f);

// The 1-based tricks of a gesture index, lowest decimal pair first.
std::vector<std::int32_t> GesturePairs(std::int32_t index) {
    // Index 305 gives 305 % 100 = 5, then 3, so the list is {5, 3}. Zero or a negative index gives
    // an empty list.
    std::vector<std::int32_t> pairs;
    while (index > 0) {
        pairs.push_back(index % 100);
        index /= 100;
    }
    return pairs;
}

void TweenLocalScale(engine::Transform* t, engine::Vector3 to, float seconds) {
    // The callbacks hold a Ref instead of the raw pointer because the object may be destroyed
    // while the tween runs. The getter then returns a fixed value and the setter does nothing; the
    // two tweens below work the same way.
    engine::Ref<engine::Transform> ref(t);
    tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                     [ref](engine::Vector3 s) {
                         if (ref) {
                             ref->set_localScale(s);
                         }
                     },
                     to, seconds)
        .SetEase(tween::Ease::InOutBack)
        .SetUpdate(true)
        .SetTarget(t)
        .SetLink([ref] { return ref.IsAlive(); });
}

void TweenLocalY(engine::Transform* t, float to, float seconds) {
    engine::Ref<engine::Transform> ref(t);
    tween::Tween::To([ref] { return ref ? ref->localPosition().y : 0.0f; },
                     [ref](float y) {
                         if (ref) {
                             // The position is read again at each step and only y is replaced, so
                             // the tween leaves x and z as it finds them.
                             engine::Vector3 p = ref->localPosition();
                             p.y = y;
                             ref->set_localPosition(p);
                         }
                     },
                     to, seconds)
        .SetUpdate(true)
        .SetTarget(t)
        .SetLink([ref] { return ref.IsAlive(); });
}

void TweenImageColor(engine::Image* image, engine::Color to, float seconds) {
    engine::Ref<engine::Image> ref(image);
    tween::Tween::To([ref] { return ref ? ref->color() : engine::Color::white(); },
                     [ref](engine::Color c) {
                         if (ref) {
                             ref->set_color(c);
                         }
                     },
                     to, seconds)
        .SetUpdate(true)
        .SetTarget(image)
        .SetLink([ref] { return ref.IsAlive(); });
}

} // namespace

// The constructor, move and destructor are defined here because the header only forward-declares
// DrawConfigData, and unique_ptr needs the complete type to delete it.
DrawTipRun::DrawTipRun() : m_DrawConfigData(std::make_unique<DrawConfigData>()) {}
DrawTipRun::DrawTipRun(DrawTipRun&&) noexcept = default;
DrawTipRun::~DrawTipRun() = default;

void DrawTip::Start() {
    fw::GameView::Start();
    // A camera or stroke view assigned beforehand is kept; the scene is searched only for what is
    // unset.
    if (!m_UICamera) {
        m_UICamera = engine::Ref<engine::Camera>(engine::Camera::main());
    }
    if (!m_DrawTest) {
        m_DrawTest = engine::Ref<DrawTest>(engine::Object::FindObjectOfType<DrawTest>());
    }
    m_DrawConfigData = std::make_unique<DrawConfigData>();
}

void DrawTip::AddListeners() {
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    if (!m_TrainingData) {
        m_TrainingData = studio::MirraRoot::TryGetInstance<TrainingData>();
    }
    m_PlayListener = GameSignals::PlayDrawSingal().AddListener([this](int index) { PlayGesture(index); });
    m_GestureListener = GameSignals::DrawNewGestureSignal().AddListener(
        [this](const gestures::ShapeRecognitionResult& result) { OnCustomGesture(result); });
}

void DrawTip::RemoveListeners() {
    GameSignals::PlayDrawSingal().RemoveListener(m_PlayListener);
    GameSignals::DrawNewGestureSignal().RemoveListener(m_GestureListener);
    m_PlayListener = 0;
    m_GestureListener = 0;
}

void DrawTip::SetGesturesTip(DrawGesturesTip* tip) {
    // Calls on the display are made only if this reference is alive, so timing and grading also
    // run without one.
    m_GesturesTip = engine::Ref<DrawGesturesTip>(tip);
}

void DrawTip::PlayGesture(std::int32_t gestureIndex) {
    ShowGestureTip(gestureIndex);
}

void DrawTip::ShowGestureTip(std::int32_t gestureIndex) {
    allScore = 0.0f;
    m_GestureNameDict.clear();
    m_GestureIndexDict.clear();
    m_SlotKeys = {};
    isTwoTip = gestureIndex > 10;
    const std::vector<std::int32_t> pairs = GesturePairs(gestureIndex);
    // The bound of two slots means that further pairs are ignored: 10203 shows tricks 3 and 2 but
    // not 1. The subtraction turns the 1-based trick into the index that the configuration takes.
    for (std::size_t i = 0; i < pairs.size() && i < m_SlotKeys.size(); ++i) {
        const std::string name = m_DrawConfigData->GetGesturesName(pairs[i] - 1);
        const std::string key = "gestures_" + name;
        // The key identifies a shape in both lists, so a repeated trick is shown once. Index 303
        // therefore opens one shape and allcount becomes 1.
        if (IsOpen(key)) {
            continue;
        }
        engine::Ref<engine::Transform> place = i < m_ShowIconArray.size() ? m_ShowIconArray[i] : engine::Ref<engine::Transform>();
        m_GestureNameDict.emplace_back(key, place);
        m_GestureIndexDict.emplace_back(key, pairs[i]);
        // Keys fill the slots without gaps, by the number of shapes opened so far, and the display
        // receives the same number counted from 1.
        m_SlotKeys[m_GestureNameDict.size() - 1] = key;
        engine::Debug::Log("ShowGestureTip:" + key);
        if (DrawGesturesTip* tip = m_GesturesTip.get()) {
            tip->SetIcon("drawn/Pattern_" + name, key, static_cast<int>(m_GestureNameDict.size()));
        }
    }
    allcount = static_cast<std::int32_t>(m_GestureNameDict.size());
    remainingCount = allcount;
    StartCoroutine(BeginPlay(), "DrawTip.BeginPlay");
}

engine::Routine DrawTip::BeginPlay() {
    // Until the frame has ended m_InPlay is not set by this prompt, and startTime is reset at the
    // same moment so that the limit counts from here.
    co_yield engine::WaitForEndOfFrame{};
    m_InPlay = true;
    startTime = 0.0f;
}

void DrawTip::Update() {
    // A time scale near zero means the game is stopped, which is far below the prompt's own slow
    // motion of 0.08.
    if (!m_InPlay || engine::Time::timeScale() < 0.01f) {
        return;
    }
    startTime += engine::Time::deltaTime();
    // The limit is scaled because deltaTime is. If timePerGesture is 3, the limit is 0.24 scaled
    // seconds, which takes 3 real seconds at time scale 0.08. A limit of zero or less counts as
    // already used up.
    const float limit = TrainingData::timePerGesture() * kPromptTimeScale;
    const float fraction = limit > 0.0f ? std::min(startTime / limit, 1.0f) : 1.0f;
    if (DrawGesturesTip* tip = m_GesturesTip.get()) {
        tip->SetIconState(fraction);
    }
    if (fraction >= 1.0f && !m_GestureNameDict.empty()) {
        TimeOut();
    }
}

void DrawTip::TimeOut() {
    engine::Image* late = m_ResultLate.get();
    if (IsOpen(m_SlotKeys[0])) {
        ++countIndex;
        // Must be read before PlayMiss, which empties the list that IsOpen searches. Two late
        // shapes show two results but cost one heart and one move.
        const bool secondOpen = IsOpen(m_SlotKeys[1]);
        PlayMiss(late, SlotPlace(0));
        if (secondOpen) {
            ShowResult(late, SlotPlace(1));
        }
    } else if (IsOpen(m_SlotKeys[1])) {
        ++countIndex;
        PlayMiss(late, SlotPlace(1));
    }
    StartCoroutine(FailCheckLater(), "DrawTip.FailCheck");
}

void DrawTip::OnCustomGesture(const gestures::ShapeRecognitionResult& result) {
    if (!m_InPlay) {
        return;
    }
    // Counts as a move whatever the grade, and is never reset here, so CheckFail can compare the
    // running total with the allowed moves.
    ++countIndex;
    const float score = result.score;
    std::string matched;
    if (score > 0.0f && !m_GestureNameDict.empty()) {
        // A positive score is credited to the shape shown first among those still open. The key is
        // copied because CloseShape erases the list entry it comes from.
        matched = m_GestureNameDict.front().first;
    }
    engine::Debug::Log(fmt::format("{}score:{}", kDrawTipTag, score));
    const engine::Vector3 place = StrokePlace();
    if (!matched.empty()) {
        const GLDGestureJudgeType judge = GetJudgeType(score);
        if (judge == GLDGestureJudgeType::Wrong) {
            // With another shape still open, a Wrong grade only closes this one and costs no
            // heart. On the last open shape it is a full miss.
            if (m_GestureNameDict.size() > 1) {
                CloseShape(matched);
                ShowResult(m_ResultWrong.get(), place);
            } else {
                PlayMiss(m_ResultWrong.get(), place);
            }
        } else {
            CloseShape(matched);
            ShowResult(GetResultImage(judge), place);
            // Success depends on the grade that closes the last shape, so a two-shape prompt with
            // a Wrong first stroke and an OK second one still succeeds.
            if (m_GestureNameDict.empty()) {
                if (auto* effect = engine::Resources::Load<engine::GameObject>(kSuccessEffect)) {
                    auto* copy = engine::Object::Instantiate(effect, transform(), false);
                    copy->transform()->set_position(place);
                }
                GameSignals::DrawSuccessSignal().Dispatch(place, true);
                m_InPlay = false;
            }
        }
    } else {
        PlayMiss(m_ResultWrong.get(), place);
    }
    allScore += matched.empty() ? 0.0f : score;
    --remainingCount;
    // Points are given once there has been a stroke for each shape, and a matched stroke graded
    // Wrong still adds its score. A prompt of two shapes that ends on an unmatched first stroke
    // leaves remainingCount at 1 and gives none.
    if (remainingCount == 0 && allcount > 0) {
        const float average = allScore / static_cast<float>(allcount);
        if (m_TrainingData) {
            m_TrainingData->allScoreValue += average;
        }
        const float moves = static_cast<float>(TrainingData::maxOfMoves());
        const float pass = TrainingData::totalScoreToPass();
        // A design row with no moves or no score to pass would divide by zero: no points then.
        const std::int32_t points =
            moves > 0.0f && pass > 0.0f ? static_cast<std::int32_t>(average * 100.0f / moves / pass) : 0;
        GameSignals::ProcessBarFill().Dispatch(points);
        engine::Debug::Log(fmt::format("{}points:{}", kDrawTipTag, points));
    }
    StartCoroutine(FailCheckLater(), "DrawTip.FailCheck");
}

GLDGestureJudgeType DrawTip::GetJudgeType(float score, std::int32_t) {
    // Each bound belongs to the lower grade: exactly 0.70f is Wrong, 0.75 is OK, 0.85 is Good and
    // 0.90 is Perfect.
    if (score <= 0.70f) {
        return GLDGestureJudgeType::Wrong;
    }
    if (score <= 0.80f) {
        return GLDGestureJudgeType::OK;
    }
    if (score <= 0.88f) {
        return GLDGestureJudgeType::Good;
    }
    return GLDGestureJudgeType::Perfect;
}

engine::Image* DrawTip::GetResultImage(GLDGestureJudgeType type) const {
    switch (type) {
    case GLDGestureJudgeType::Wrong: return m_ResultWrong.get();
    case GLDGestureJudgeType::OK: return m_ResultOK.get();
    case GLDGestureJudgeType::Good: return m_ResultGood.get();
    case GLDGestureJudgeType::Perfect: return m_ResultPerfect.get();
    }
    return nullptr;
}

float DrawTip::GetAddValue(std::int32_t gestureIndex) {
    static constexpr float kValues[] = {-0.02f, 0.05f, 0.0f, 0.06f, 0.05f, 0.12f, 0.05f, 0.06f};
    // The table is read with a 1-based index, so 6 returns 0.12f; anything outside 1 to 8 returns
    // 0 instead of reading past the table.
    if (gestureIndex < 1 || gestureIndex > 8) {
        return 0.0f;
    }
    return kValues[gestureIndex - 1];
}

void DrawTip::PlayMiss(engine::Image* image, engine::Vector3 place) {
    // This may already call Fail, so the popup and fail signal can come before the miss signal.
    // The prompt is closed before DrawMissSignal goes out, so its listeners find InPlay() false.
    LoseHeart();
    if (DrawGesturesTip* tip = m_GesturesTip.get()) {
        tip->PlayMiss();
    }
    m_GestureNameDict.clear();
    m_GestureIndexDict.clear();
    m_InPlay = false;
    GameSignals::DrawMissSignal().Dispatch();
    ShowResult(image, place);
}

void DrawTip::LoseHeart() {
    // The images themselves record which hearts are left: the last fully opaque one is dimmed, and
    // the count drops only when one was found.
    for (auto it = hearts.rbegin(); it != hearts.rend(); ++it) {
        engine::Image* heart = it->get();
        if (heart && heart->color().a >= 1.0f) {
            heart->set_color(kDrawTipLostHeart);
            --heartCount;
            break;
        }
    }
    // The last heart went now, or none was left to take.
    if (heartCount <= 0) {
        Fail();
    }
}

void DrawTip::Fail() {
    if (isFail) {
        return;
    }
    isFail = true;
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        popups->ShowPopupWithBase(kFailPopup, PrePopHideType::HideAll);
    }
    TrainingData::TrainingFailSignal().Dispatch();
}

void DrawTip::CheckFail() {
    // With no hearts left LoseHeart has already called Fail, so this covers the other way to lose:
    // moves used up with hearts remaining.
    if (heartCount >= 1 && countIndex >= TrainingData::maxOfMoves() && !isFail) {
        Fail();
    }
}

engine::Routine DrawTip::FailCheckLater() {
    // The wait is in real time and longer than the one second of waits in ResultEffect, so the
    // last result can finish before the fail popup appears.
    co_yield engine::WaitForSecondsRealtime{kFailCheckDelay};
    CheckFail();
}

void DrawTip::CloseShape(const std::string& key) {
    // The display is told first, then the key leaves both lists; these must stay in step because
    // they describe the same open shapes.
    if (DrawGesturesTip* tip = m_GesturesTip.get()) {
        tip->CompleteModel(key);
    }
    std::erase_if(m_GestureNameDict, [&](const auto& entry) { return entry.first == key; });
    std::erase_if(m_GestureIndexDict, [&](const auto& entry) { return entry.first == key; });
}

bool DrawTip::IsOpen(const std::string& key) const {
    // An unused slot holds an empty key, which must count as closed for TimeOut to pass over it.
    if (key.empty()) {
        return false;
    }
    return std::any_of(m_GestureNameDict.begin(), m_GestureNameDict.end(),
                       [&](const auto& entry) { return entry.first == key; });
}

engine::Vector3 DrawTip::StrokePlace() const {
    engine::Vector3 screen;
    if (const DrawTest* drawTest = m_DrawTest.get()) {
        // GetTipPos gives screen coordinates, which the UI camera turns into a world position for
        // the result image. The fallback is the screen centre, the same place GetTipPos gives
        // without a line.
        screen = drawTest->GetTipPos();
    } else {
        screen = engine::Vector3(static_cast<float>(engine::Screen::width()) / 2.0f,
                                 static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f);
    }
    if (const engine::Camera* camera = m_UICamera.get()) {
        return camera->ScreenToWorldPoint(screen);
    }
    return screen;
}

engine::Vector3 DrawTip::SlotPlace(std::size_t slot) const {
    // A slot with no place, or whose place has been destroyed, falls back to the stroke's
    // position.
    if (slot < m_ShowIconArray.size()) {
        if (const engine::Transform* place = m_ShowIconArray[slot].get()) {
            return place->position();
        }
    }
    return StrokePlace();
}

void DrawTip::ShowResult(engine::Image* image, engine::Vector3 place) {
    if (!image) {
        return;
    }
    auto* copy = engine::Object::Instantiate(image->gameObject(), image->transform()->parent(), false);
    StartCoroutine(ResultEffect(engine::Ref<engine::Image>(copy->GetComponent<engine::Image>()), place),
                   "DrawTip.ResultEffect");
}

// Both parameters are taken by value because the routine goes on after ShowResult has returned.
// The waits are in real time: the image grows from 0.8 to 1.2 at once, starts rising by 50 after
// 0.3 s, starts fading after 0.6 s and is destroyed after 1 s.
engine::Routine DrawTip::ResultEffect(engine::Ref<engine::Image> copy, engine::Vector3 place) {
    engine::Debug::Log(fmt::format("pos:({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z));
    co_yield engine::WaitForEndOfFrame{};
    engine::Image* image = copy.get();
    if (!image) {
        co_return;
    }
    // Shown first: waking the image may give it its rect transform, so the transform is read after.
    image->gameObject()->SetActive(true);
    engine::Transform* t = image->transform();
    t->set_position(place);
    t->set_localScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    image->set_color(engine::Color::white());
    TweenLocalScale(t, engine::Vector3(1.2f, 1.2f, 1.2f), 0.2f);
    co_yield engine::WaitForSecondsRealtime{0.3f};
    // The copy may be destroyed during a wait, so the reference is tested again after each one
    // before it is used.
    if (!copy) {
        co_return;
    }
    TweenLocalY(copy->transform(), copy->transform()->localPosition().y + 50.0f, 0.6f);
    co_yield engine::WaitForSecondsRealtime{0.3f};
    if (!copy) {
        co_return;
    }
    TweenImageColor(copy.get(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f), 0.4f);
    co_yield engine::WaitForSecondsRealtime{0.4f};
    if (copy) {
        engine::Object::Destroy(copy->gameObject());
    }
}

} // namespace game
