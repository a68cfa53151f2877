#pragma once
// BaaSExamplesUIBase: the shared base of the game-server example screens: the output label in which
// a screen shows its last result, the life cycle (InitUI when the engine starts the component,
// ClearUI when it is destroyed) and drop-downs filled from the member names of an enumeration.
// A screen starts only in a development build with the global debug switch on.

#include "online/client/ILogHandler.h"
#include "online/client/SignMode.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace debug {

// The members of an enumeration offered by the example screens, in declaration order, with names.
template <class E> struct BaaSExamplesEnum;

template <> struct BaaSExamplesEnum<online::SignMode> {
    static std::vector<online::SignMode> Members() {
        using online::SignMode;
        return {SignMode::None,  SignMode::PersistentAnonymous, SignMode::DynamicAnonymous,
                SignMode::Facebook, SignMode::Apple, SignMode::Google};
    }
    static std::string Name(online::SignMode value) { return online::SignModeName(value); }
};

template <> struct BaaSExamplesEnum<online::LogLevel> {
    static std::vector<online::LogLevel> Members() {
        using online::LogLevel;
        return {LogLevel::Verbose, LogLevel::Info, LogLevel::Warning, LogLevel::Error};
    }
    static std::string Name(online::LogLevel value) { return online::LogLevelName(value); }
};

// The member whose name is exactly `text`, if any.
template <class E> std::optional<E> BaaSExamplesParseEnum(const std::string& text) {
    for (E member : BaaSExamplesEnum<E>::Members()) {
        if (BaaSExamplesEnum<E>::Name(member) == text) return member;
    }
    return std::nullopt;
}

class BaaSExamplesUIBase : public engine::MonoBehaviour {
public:
    BaaSExamplesUIBase() = default;
    BaaSExamplesUIBase(const BaaSExamplesUIBase&) = default;

    engine::Ref<engine::Text> outputText;

    virtual void InitUI() = 0;
    virtual void ClearUI() {}

    // Only in a development build with the global debug switch on: otherwise the screen hides
    // itself and binds nothing.
    void Start() override;
    static bool IsAllowed();
    void OnDestroy() override { ClearUI(); }

    void OutputResult(const std::string& message) {
        if (outputText) outputText->set_text(message);
    }

    template <class E>
    static void InitEnumDropdown(engine::Dropdown* dropdown, E initValue, const std::vector<E>& values = {}) {
        if (!dropdown) return;
        dropdown->ClearOptions();
        std::vector<std::string> names;
        for (E member : values.empty() ? BaaSExamplesEnum<E>::Members() : values) {
            names.push_back(BaaSExamplesEnum<E>::Name(member));
        }
        dropdown->AddOptions(names);
        const std::string wanted = BaaSExamplesEnum<E>::Name(initValue);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == wanted) {
                dropdown->set_value(static_cast<int>(i));
                break;
            }
        }
    }

    // What the drop-down shows: its caption, else the selected option's text.
    static std::string Caption(const engine::Dropdown* dropdown);
};

} // namespace debug
