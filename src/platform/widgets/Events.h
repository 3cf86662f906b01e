#pragma once
// Event handlers of the platform's controls, as the classic toolkit knows
// them: a plain procedure that receives the control that raised the event.
// Handlers are members that a screen assigns, replaces or detaches.
#include <functional>

class QObject;

namespace zelta {

using NotifyEvent = std::function<void(QObject* sender)>;

} // namespace zelta
