/*
 * Recognises a sequence of screen taps and toggles a box with the build's time and commit id.
 * Update turns touches or clicks into HandleTap calls, which match regions against the sequence in
 * a ring buffer and call SwitchDisplay when it is complete. The first switch on starts a coroutine
 * that fetches and reads the record; OnGUI draws nothing until the status is Loaded and prepares
 * text, style and position at its first drawing. Start has to run before taps count, since it
 * sizes the ring.
 */
#include "studio/core/vcsinfo/MirraVCSInfoDisplayer.h"

#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/render/GUI.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace studio {

namespace {
const char* const kClassName = "MirraVCSInfoDisplayer";
} // namespace

// The held state is not copied, so a clone has a tap count of 0 and ignores taps until its own
// Start.
MirraVCSInfoDisplayer::MirraVCSInfoDisplayer(const MirraVCSInfoDisplayer&) = default;

void MirraVCSInfoDisplayer::Start() {
    InitDetectPoint();
    ResetMatchQueue();
    if (_showOnStart) {
        SwitchDisplay(true);
    }
}

void MirraVCSInfoDisplayer::InitDetectPoint() {
    // The length is taken once, and HandleTap uses it to index both vectors, so _detectSequence
    // must keep its length after Start.
    _detectTotalCount = static_cast<int>(_detectSequence.size());
    _matchQueue.assign(_detectSequence.size(), MirraVCSAnchor::None);
}

// Old entries may stay in the ring: a slot is written before it becomes part of the matched
// stretch again.
void MirraVCSInfoDisplayer::ResetMatchQueue() {
    _matchQueueStartIndex = 0;
    _matchedCount = 0;
}

void MirraVCSInfoDisplayer::Update() {
    if (engine::Application::isMobilePlatform()) {
        // Only a touch that began this frame counts, so a finger held down is one tap and not one
        // per frame.
        if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
            HandleTap(engine::Input::GetTouch(0).position);
        }
    } else if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        HandleTap({mouse.x, mouse.y});
    }
}

// Works on fractions of the screen. With bounds 0.15 on 1000 x 2000 pixels, left reaches to x 150,
// right starts at 850 and centre spans 425 to 575; lower reaches to y 300, upper starts at 1700
// and middle lies between 850 and 1150. A tap that hits a column but no row, or the reverse,
// yields that part alone, a value that is no named anchor but is not None either.
MirraVCSAnchor MirraVCSInfoDisplayer::GetTapRegion(engine::Vector2 position, float screenWidth,
                                                   float screenHeight, engine::Vector2 bounds) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        return MirraVCSAnchor::None;
    }
    const float rx = position.x / screenWidth;
    const float ry = position.y / screenHeight;
    MirraVCSAlignX x = MirraVCSAlignX::None;
    // The edges are tested before the centre, so they win where wide bounds make the bands
    // overlap.
    if (rx <= bounds.x) {
        x = MirraVCSAlignX::Left;
    } else if (rx >= 1 - bounds.x) {
        x = MirraVCSAlignX::Right;
    } else if (std::fabs(rx - 0.5f) <= bounds.x / 2) {
        x = MirraVCSAlignX::Center;
    }
    MirraVCSAlignY y = MirraVCSAlignY::None;
    if (ry >= 1 - bounds.y) {
        y = MirraVCSAlignY::Upper;
    } else if (ry <= bounds.y) {
        y = MirraVCSAlignY::Lower;
    } else if (std::fabs(ry - 0.5f) < bounds.y / 2) {
        y = MirraVCSAlignY::Middle;
    }
    return GetAnchor(x, y);
}

void MirraVCSInfoDisplayer::HandleTap(engine::Vector2 position) {
    // Covers an empty sequence and taps before Start; the count is also the divisor of the modulo
    // steps below.
    if (_detectTotalCount <= 0) {
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    // Checked before the tap is matched, so a late tap can still be the first of a new sequence. A
    // gap of exactly the time-out keeps the progress.
    if (_matchedCount > 0 && now - _lastMatchTime > _detectTimeout) {
        ResetMatchQueue();
    }
    const MirraVCSAnchor region =
        GetTapRegion(position, static_cast<float>(engine::Screen::width()),
                     static_cast<float>(engine::Screen::height()), _detectBounds);
    if (region == MirraVCSAnchor::None) {
        ResetMatchQueue();
        return;
    }
    // The next slot after the matched stretch, wrapping round: with 4 slots, start 3 and 2
    // matched, it is (3 + 2) % 4 = 1.
    const int slot = (_matchQueueStartIndex + _matchedCount) % _detectTotalCount;
    // Stored before the comparison because Realign needs the wrong tap in the ring too.
    _matchQueue[static_cast<std::size_t>(slot)] = region;
    if (region == _detectSequence[static_cast<std::size_t>(_matchedCount)]) {
        ++_matchedCount;
        _lastMatchTime = now;
        if (_matchedCount >= _detectTotalCount) {
            ResetMatchQueue();
            SwitchDisplay(!_shouldDisplay);
        }
        return;
    }
    // A wrong tap may still end a shorter beginning of the sequence, so the search starts one slot
    // later and ends just past this tap. With nothing matched, both arguments are equal and
    // Realign simply resets.
    Realign((_matchQueueStartIndex + 1) % _detectTotalCount, (slot + 1) % _detectTotalCount);
    if (_matchedCount > 0) {
        _lastMatchTime = now;
    }
}

// Finds the longest run of recent taps, ending with the newest, that begins the sequence; oldest
// starts come first, so the first hit is the longest. For the sequence P Q P R and the taps P Q P
// Q, the call is Realign(1, 0): slot 1 holds Q and fails, slot 2 gives P Q, and two taps stay
// matched.
void MirraVCSInfoDisplayer::Realign(int start, int end) {
    const int n = _detectTotalCount;
    for (int candidate = start; candidate != end; candidate = (candidate + 1) % n) {
        // The end may lie before the candidate in the ring, and % keeps the sign in C++: for end 0
        // and candidate 2 of 4, -2 becomes 2.
        const int count = ((end - candidate) % n + n) % n;
        bool matches = true;
        for (int k = 0; k < count && matches; ++k) {
            matches = _matchQueue[static_cast<std::size_t>((candidate + k) % n)] ==
                      _detectSequence[static_cast<std::size_t>(k)];
        }
        if (matches) {
            _matchQueueStartIndex = candidate;
            _matchedCount = count;
            return;
        }
    }
    ResetMatchQueue();
}

void MirraVCSInfoDisplayer::SwitchDisplay(bool show) {
    if (show == _shouldDisplay) {
        return;
    }
    _shouldDisplay = show;
    // Any status other than None blocks a new load, so hiding and showing again reuses the first
    // outcome.
    if (show && _loadStatus == LoadStatus::None) {
        StartCoroutine(LoadVCSInfoAsync());
    }
}

engine::Routine MirraVCSInfoDisplayer::LoadVCSInfoAsync() {
    _loadStatus = LoadStatus::Loading;
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    const std::string url = std::string(android ? "" : "file://") +
                            engine::Path::Combine(engine::Application::streamingAssetsPath(),
                                                  MirraVCSInfo::INFO_FILE_NAME);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    engine::AsyncOperationPtr operation = request->SendWebRequest();
    // Suspends until the request is done; the local shared_ptr keeps the request alive meanwhile.
    co_yield operation;
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Debug::LogWarning(
            base::Format("{0}->LoadVCSInfoAsync: load vcs info FAILED! [{1}]", kClassName, request->error()));
        co_return;
    }
    const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    std::string error;
    std::optional<MirraVCSInfo> info = MirraVCSInfo::Read(text, &error);
    if (!info) {
        engine::Debug::LogWarning(
            base::Format("{0}->LoadVCSInfoAsync: unreadable vcs info [{1}]", kClassName, error));
        _loadStatus = LoadStatus::LoadFailed;
        co_return;
    }
    _vcsInfo = std::move(*info);
    // A record without a commit id was read correctly but has nothing to identify the build, so it
    // counts as failed and is not drawn.
    _loadStatus = _vcsInfo.CommitId.empty() ? LoadStatus::LoadFailed : LoadStatus::Loaded;
}

void MirraVCSInfoDisplayer::InitDisplayContent() {
    std::string time;
    base::DateTime loadTime;
    // The text carries no zone: it is read as universal time and kept so, then converted to local
    // time once for display.
    auto parsed = base::DateTime::ParseExactResult(_vcsInfo.LoadTime, MirraVCSInfo::INFO_TIME_FORMAT,
                                                   base::DateTimeStyles::AssumeUniversal |
                                                       base::DateTimeStyles::AdjustToUniversal);
    if (parsed) {
        time = parsed.value().ToLocalTime().ToString(MirraVCSInfo::INFO_TIME_FORMAT);
    } else {
        engine::Debug::LogError(base::Format("{0}->InitDisplayContent: load time parse failed [{1}]", kClassName,
                                             parsed.error()));
    }
    _displayContent = base::Format("{0} [{1}]", time, _vcsInfo.CommitId);

    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    _displayStyle = engine::GUI::skin().box;
    // Two per cent of the screen height, rounded up, but at least 16: 2000 gives 40, 600 gives 12
    // and so 16. The tiny subtraction keeps a product a hair above a whole number from rounding up
    // to the next size.
    _displayStyle.fontSize =
        std::max(16, static_cast<int>(std::ceil(static_cast<double>(screenHeight) * 0.02 - 1e-9)));
    _displayStyle.alignment = engine::TextAnchor::MiddleCenter;
    _displayStyle.normal.textColor = _displayColor;

    // Measured after the font size is set, and before the position, which depends on width and
    // height.
    const engine::Vector2 size = _displayStyle.CalcSize(engine::GUIContent(_displayContent));
    _displayRect.width = size.x + 4;
    _displayRect.height = size.y;
    switch (GetAlignX(_displayAnchor)) {
    case MirraVCSAlignX::Right:
        _displayRect.x = screenWidth - _displayRect.width;
        break;
    case MirraVCSAlignX::Center:
        _displayRect.x = (screenWidth - _displayRect.width) / 2;
        break;
    default:
        _displayRect.x = 0;
        break;
    }
    // GUI coordinates run downwards, so upper is y 0 here, whereas tap positions have y upwards.
    switch (GetAlignY(_displayAnchor)) {
    case MirraVCSAlignY::Lower:
        _displayRect.y = screenHeight - _displayRect.height;
        break;
    case MirraVCSAlignY::Middle:
        _displayRect.y = (screenHeight - _displayRect.height) / 2;
        break;
    default:
        _displayRect.y = 0;
        break;
    }
    _displayContentInited = true;
}

void MirraVCSInfoDisplayer::OnGUI() {
    if (!_shouldDisplay || _loadStatus != LoadStatus::Loaded) {
        return;
    }
    if (!_displayContentInited) {
        InitDisplayContent();
    }
    engine::GUI::Box(_displayRect, engine::GUIContent(_displayContent), _displayStyle);
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraVCSInfoDisplayer)
