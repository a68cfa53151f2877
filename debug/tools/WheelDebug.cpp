/*
 * Lets testers fix where a prize wheel stops and measure how its draw behaves. Start hides the
 * panel or binds its buttons, and finds the wheel popup among the parents. From then on the
 * buttons lead to the handlers, which ask god mode again, parse the typed number and act on the
 * wheel popup. A sample calls the wheel's own draw repeatedly, tallies by prize position and by
 * name, and passes both tallies to OutputLog, which writes them to the panel and the log.
 */
#include "debug/tools/WheelDebug.h"

#include "game/store/wheels/GameWheelBasePopup.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <iterator>
#include <optional>
#include <sstream>

namespace debugtools {

namespace {
// The whole number a field holds; none (logged) when it holds something else.
std::optional<int> WheelDebugParse(const std::string& text, const char* operation) {
    // The parse must consume the whole text: "12" gives 12, while "12a" stops before the "a" and
    // is refused. from_chars skips no leading space and takes no plus sign, so " 12" and "+12"
    // fail too, as does a number too large for int. "-3" is accepted, so callers check the range
    // themselves.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        engine::Debug::LogError(std::string("WheelDebug->") + operation + ": not a whole number: [" + text +
                                "]");
        return std::nullopt;
    }
    return value;
}

// Fifteen significant digits hide the rounding noise of binary fractions, and trailing zeros are
// not printed: 0.07 comes out as 0.07, and one third as 0.333333333333333.
std::string WheelDebugDecimal(double value) {
    std::ostringstream out;
    out << std::setprecision(15) << value;
    return out.str();
}
} // namespace

// m_Bound lives in the FreshOnCopyFields base, so a clone starts unbound and its own Start adds
// its listeners, while the references to fields and buttons are copied.
WheelDebug::WheelDebug(const WheelDebug&) = default;

void WheelDebug::Start() {
    const bool god = studio::CommonDebugData::IsGodMode();
    gameObject()->SetActive(god);
    // m_Bound keeps a repeated Start from adding the listeners twice, which would make one click
    // of the debug button show and hide the panel at once.
    if (!god || m_Bound) {
        return;
    }
    // A wheel popup assigned beforehand is kept; otherwise the parents are searched. If none is
    // found the buttons are still bound, and their handlers log the absence when pressed.
    if (!_wheelBase) {
        _wheelBase =
            engine::Ref<game::GameWheelBasePopup>(GetComponentInParent<game::GameWheelBasePopup>(true));
    }
    if (_setWheelTargetButton) {
        _setWheelTargetButton->onClick().AddListener([this] { DoSetWheelTarget(); });
    }
    if (_randomButton) {
        _randomButton->onClick().AddListener([this] { DoRandomAward(); });
    }
    if (debugButton) {
        debugButton->onClick().AddListener([this] { OnDebugClick(); });
    }
    m_Bound = true;
}

void WheelDebug::DoSetWheelTarget() {
    if (!studio::CommonDebugData::IsGodMode() || !_targetIndex || _targetIndex->text().empty()) {
        return;
    }
    if (!_wheelBase) {
        engine::Debug::LogError("WheelDebug->DoSetWheelTarget: no wheel popup above the panel");
        return;
    }
    const std::optional<int> target = WheelDebugParse(_targetIndex->text(), "DoSetWheelTarget");
    if (!target) {
        return;
    }
    _wheelBase->SetDebugTarget(*target);
    // The prize is read back from the wheel, so the log shows what the wheel now holds rather than
    // what was typed.
    engine::Debug::LogError("WheelDebug->DoSetWheelTarget: every spin stops on prize " +
                            std::to_string(_wheelBase->DebugTarget()));
}

void WheelDebug::DoRandomAward() {
    if (!studio::CommonDebugData::IsGodMode() || !_randomCount || _randomCount->text().empty()) {
        return;
    }
    if (!_wheelBase) {
        engine::Debug::LogError("WheelDebug->DoRandomAward: no wheel popup above the panel");
        return;
    }
    const std::optional<int> count = WheelDebugParse(_randomCount->text(), "DoRandomAward");
    if (!count) {
        return;
    }
    // The parser lets through zero, negatives and anything up to the int limit, so 0, -5 and
    // 1000001 are turned away here before the loop.
    if (*count < 1 || *count > kMaxDraws) {
        engine::Debug::LogError("WheelDebug->DoRandomAward: the count must be 1 to " +
                                std::to_string(kMaxDraws) + ", not " + std::to_string(*count));
        return;
    }
    const auto& prizes = _wheelBase->datas;
    std::map<int, int> awardCounts;
    std::vector<std::pair<std::string, int>> nameCounts;
    for (int i = 0; i < *count; ++i) {
        // The index is a position in the order of datas, not one of its keys, hence std::next from
        // the start below. A position outside the prizes is still counted, under the name "?".
        const int index = _wheelBase->GetRandomIndex();
        ++awardCounts[index];
        const std::string name = index >= 0 && index < static_cast<int>(prizes.size())
                                     ? std::next(prizes.begin(), index)->second.name
                                     : std::string("?");
        // A vector with a linear search keeps the names in the order they first came up. Prizes
        // with equal names are merged: draws 0, 2, 0, 1, 2, with positions 0 and 2 both named "A"
        // and 1 named "B", give counts 2, 1, 2 by position but A 4 and B 1 by name.
        auto it = std::find_if(nameCounts.begin(), nameCounts.end(),
                               [&](const auto& p) { return p.first == name; });
        if (it == nameCounts.end()) {
            nameCounts.emplace_back(name, 1);
        } else {
            ++it->second;
        }
    }
    OutputLog(awardCounts, nameCounts, *count);
}

// Works without a wheel popup as well: the chances are then shown as 0. The map yields the prizes
// in ascending position, whatever order they were drawn in.
void WheelDebug::OutputLog(const std::map<int, int>& awardCounts,
                           const std::vector<std::pair<std::string, int>>& nameCounts, int total) {
    const auto* prizes = _wheelBase ? &_wheelBase->datas : nullptr;
    std::string text;
    for (const auto& [index, count] : awardCounts) {
        double chance = 0.0;
        if (prizes != nullptr && index >= 0 && index < static_cast<int>(prizes->size())) {
            // The configured chance is divided by 100 to stand on the same scale as the drawn
            // rate: 25 becomes 0.25.
            chance = static_cast<double>(std::next(prizes->begin(), index)->second.chance) / 100.0;
        }
        const double rate = total > 0 ? static_cast<double>(count) / static_cast<double>(total) : 0.0;
        // Positions are printed counted from 1. Position 0 drawn 30 times in 120, with chance 25,
        // reads "1-----count:30   Rate:(0.25)(0.25)".
        text += std::to_string(index + 1) + "-----count:" + std::to_string(count) + "   Rate:(" +
                WheelDebugDecimal(rate) + ")(" + WheelDebugDecimal(chance) + ")\n";
    }
    for (const auto& [name, count] : nameCounts) {
        text += name + ":" + std::to_string(count) + "|";
    }
    text += "\n";
    // The panel text is optional; the log below gets the full report either way.
    if (_logPlane) {
        _logPlane->set_text(text);
    }
    engine::Debug::LogError("WheelDebug->OutputLog: " + std::to_string(total) + " draws\n" + text);
}

void WheelDebug::OnDebugClick() {
    if (!studio::CommonDebugData::IsGodMode() || !_mainPlane) {
        return;
    }
    // Flips the plane's own flag. The template creates it inactive, so the first click shows it.
    _mainPlane->SetActive(!_mainPlane->activeSelf());
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::WheelDebug)

HF_TEMPLATE(debugtools::WheelDebug::kTemplate, [] {
    auto* root = engine::GameObject::Create(debugtools::WheelDebug::kTemplate);
    auto* panel = root->AddComponent<debugtools::WheelDebug>();
    auto child = [](const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform());
    };
    // The debug button hangs from the root rather than from "MainPlane"; inside the plane it would
    // vanish with it and could not bring it back.
    panel->debugButton =
        engine::Ref<engine::Button>(child("DebugButton", root)->AddComponent<engine::Button>());
    auto* main = child("MainPlane", root);
    main->SetActive(false);
    panel->_mainPlane = engine::Ref<engine::GameObject>(main);
    panel->_targetIndex =
        engine::Ref<engine::InputField>(child("TargetIndex", main)->AddComponent<engine::InputField>());
    panel->_setWheelTargetButton =
        engine::Ref<engine::Button>(child("SetTargetButton", main)->AddComponent<engine::Button>());
    panel->_randomCount =
        engine::Ref<engine::InputField>(child("RandomCount", main)->AddComponent<engine::InputField>());
    panel->_randomButton =
        engine::Ref<engine::Button>(child("RandomButton", main)->AddComponent<engine::Button>());
    // _wheelBase is left unset in the template, because the wheel popup is known only once the
    // panel sits inside one; Start looks it up.
    panel->_logPlane = engine::Ref<engine::Text>(child("Log", main)->AddComponent<engine::Text>());
    return root;
})
