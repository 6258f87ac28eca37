#pragma once
// Bridges between the core's QImage results and what widgets draw.

#include <QIcon>

#include "document/pixmap_bridge.h"

#include <exception>

// The application icon in every size the program ships (compiled-in resources).
QIcon app_icon();

// Qt must not see a C++ exception cross its event loop: every slot, callback
// and event handler runs its work through this, so an error abandons that one
// action and the program goes on.
template <typename F>
void guarded(F&& action) noexcept {
    try {
        action();
    } catch (const std::exception&) {
    } catch (...) {
    }
}
