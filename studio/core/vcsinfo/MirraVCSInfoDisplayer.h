#pragma once
// MirraVCSInfoDisplayer: shows on request which build is running. After a fixed sequence of taps
// on screen regions (by default top centre, bottom centre, middle left, middle right, each within
// two seconds of the previous one) it reads "mirra_vcsinfo.json" among the streaming assets once
// and draws the build time and commit id in a small immediate-mode GUI box; the same sequence
// hides it again. A wrong tap that begins the sequence counts as its first tap. Taps are read
// every frame, the box is drawn in the GUI pass. Owned by the engine, as a component of a scene
// object.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/render/GUIStyle.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/vcsinfo/MirraVCSInfo.h"

#include <string>
#include <vector>

namespace studio {

// What a MirraVCSInfoDisplayer holds once it runs; a clone of its template starts without it.
struct MirraVCSInfoDisplayerHeld {
    LoadStatus _loadStatus = LoadStatus::None;
    MirraVCSInfo _vcsInfo;
    bool _displayContentInited = false;
    std::string _displayContent;
    bool _shouldDisplay = false;
    engine::GUIStyle _displayStyle;
    int _detectTotalCount = 0;
    std::vector<MirraVCSAnchor> _matchQueue;
    int _matchQueueStartIndex = 0;
    int _matchedCount = 0;
    float _lastMatchTime = 0;
};

class MirraVCSInfoDisplayer : public engine::MonoBehaviour,
                              private base::FreshOnCopyFields<MirraVCSInfoDisplayerHeld> {
    HF_COMPONENT(MirraVCSInfoDisplayer, "studio::MirraVCSInfoDisplayer")
public:
    MirraVCSInfoDisplayer() = default;
    MirraVCSInfoDisplayer(const MirraVCSInfoDisplayer& other);

    // Set on the scene object.
    bool _showOnStart = false;
    engine::Color _displayColor = engine::Color::green();
    MirraVCSAnchor _displayAnchor = MirraVCSAnchor::LowerRight;
    engine::Rect _displayRect{0, 0, 160, 20};
    std::vector<MirraVCSAnchor> _detectSequence = {MirraVCSAnchor::UpperCenter, MirraVCSAnchor::LowerCenter,
                                                   MirraVCSAnchor::MiddleLeft, MirraVCSAnchor::MiddleRight};
    engine::Vector2 _detectBounds{0.15f, 0.15f};
    float _detectTimeout = 2;

    // The region of a screen position (pixels, y up) for the given bounds; None outside all.
    static MirraVCSAnchor GetTapRegion(engine::Vector2 position, float screenWidth, float screenHeight,
                                       engine::Vector2 bounds);
    // Handles one tap at a screen position.
    void HandleTap(engine::Vector2 position);
    // Switches the box on or off; the first switch on loads the file.
    void SwitchDisplay(bool show);

    bool ShouldDisplay() const { return _shouldDisplay; }
    LoadStatus Status() const { return _loadStatus; }
    int MatchedCount() const { return _matchedCount; }
    const MirraVCSInfo& Info() const { return _vcsInfo; }
    // The box text once prepared (empty before the first drawing).
    const std::string& DisplayContent() const { return _displayContent; }
    const engine::GUIStyle& DisplayStyle() const { return _displayStyle; }
    engine::Rect DisplayRect() const { return _displayRect; }

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void InitDetectPoint();
    void ResetMatchQueue();
    void Realign(int start, int end);
    engine::Routine LoadVCSInfoAsync();
    void InitDisplayContent();
};

} // namespace studio
