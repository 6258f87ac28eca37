#pragma once
// The one exception edge of slots, callbacks and event handlers.

#include <exception>

// Writes "orlimba: an action failed: <reason>" as one line on standard
// error (line breaks in `reason` become blanks; nullptr for an exception
// that is not a std::exception). Allocates nothing, so it also reports
// std::bad_alloc.
void report_failed_action(const char* reason) noexcept;

// Qt must not see a C++ exception cross its event loop: every slot, callback
// and event handler runs its work through this, so an error abandons that one
// action and the program goes on. The reason goes to standard error; telling
// the user is the action's own job.
template <typename F>
void guarded(F&& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        report_failed_action(error.what());
    } catch (...) {
        report_failed_action(nullptr);
    }
}
