#pragma once
// The signals of modal popups, bound as cross-context singletons of the main context: a popup that
// finished opening or closing (with its id, the popup object's name), and an inner panel asking the
// HUD to hide (true) or show (false) its elements.
#include "runtime/inject/Signal.h"

#include <string>

namespace fw {

class ModalOpenedSignal : public inject::Signal<std::string> {};
class ModalClosedSignal : public inject::Signal<std::string> {};
class InnerPopUpHideHudElementsSignal : public inject::Signal<bool> {};

} // namespace fw
