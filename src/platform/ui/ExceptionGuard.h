#pragma once
// No exception crosses Qt's event loop: every handler connected to a widget
// runs inside guard(), which hands an escaping exception to the installed
// exception handler. The silent abort is swallowed without a word.
#include "platform/Errors.h"

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>
#include <QCoreApplication>

namespace zelta {

using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;

// Installs the application's exception handler; returns the previous one.
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// Hands an exception to the installed handler (or shows its text when there
// is none, or when the handler itself fails).
void handleException(QObject* sender, const std::exception& error);

template <typename F>
void guard(QObject* sender, F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        handleException(sender, e);
    } catch (...) {
        handleException(sender, Error(QCoreApplication::translate("zelta::Errors", "Erro desconhecido.")));
    }
}

// connect() whose slot runs inside guard(). The slot may take the signal's
// arguments or none.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, F f)
{
    return QObject::connect(sender, signal, context, [sender, f = std::move(f)](auto&&... args) mutable {
        guard(sender, [&] {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    });
}

} // namespace zelta
