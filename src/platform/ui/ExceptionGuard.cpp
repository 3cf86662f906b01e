/*
 * Passes an exception to the replaceable handler, falling back to a plain error message when there
 * is no handler or it throws.
 */
#include "platform/ui/ExceptionGuard.h"

#include "platform/ClerkText.h"
#include "platform/ui/Dialogs.h"

namespace zelta {

namespace {
ExceptionHandler& installedHandler()
{
    static ExceptionHandler handler;
    return handler;
}

void showPlainly(const std::exception& e)
{
    // This is the last resort, so a failure here is dropped rather than thrown into Qt's event
    // loop.
    try {
        messageDlg(clerkText(e), MsgType::Error, mbOK);
    } catch (...) {
    }
}
} // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler handler)
{
    ExceptionHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

void handleException(QObject* sender, const std::exception& error)
{
    if (dynamic_cast<const SilentAbort*>(&error))
        return;
    // Works on a copy, so the handler may be replaced while it is running.
    const ExceptionHandler handler = installedHandler();
    if (!handler) {
        showPlainly(error);
        return;
    }
    try {
        handler(sender, error);
    } catch (const SilentAbort&) {
    } catch (...) {
        // The handler could not show the error: show its own text plainly
        // rather than lose it.
        showPlainly(error);
    }
}

} // namespace zelta
