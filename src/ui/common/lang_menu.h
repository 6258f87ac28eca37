#pragma once
// The "Idioma" menu shared by the library and the designer windows. Windows
// translate their texts only while they are built, so a new language takes
// effect by storing it and restarting the whole program.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

class QMainWindow;
class QMenu;

namespace lang_menu {

// Adds the "Idioma" menu with the checkable actions "Español" ("es"),
// "English" ("en"), "Català" ("ca"), "Português" ("pt") and "Français" ("fr"),
// each named in itself, to the window's menu bar; the action of the stored
// language carries the check mark. The menu and actions belong to the window.
// `before_restart`, when given, runs once the user has agreed to the change
// and before anything is stored: the window's last word (its unsaved-changes
// question, what to reopen); false abandons the change.
QMenu* add_language_menu(QMainWindow* window, std::function<bool()> before_restart = {});

// The change procedure behind both actions: asks (in the language being left)
// whether to restart, then stores and activates `code` and calls restart_app.
// Does nothing when `code` is already the stored language. Errors (a
// configuration that cannot be written) propagate to the caller; the menu's
// own handler catches them. `before_restart` as for add_language_menu.
void _change(QMainWindow* window, const QString& code, const std::function<bool()>& before_restart = {});

// What the restarted run opens in place of the library: the stored design
// `design_id`, or a new design without one. Handed to the next run through
// its environment, so it concerns that restart only.
void reopen_after_restart(std::optional<qint64> design_id);
// What this run was asked to reopen (the outer value), once: the request is
// cleared, so a later restart does not repeat it. The inner value is the
// design id, or none for a new design.
std::optional<std::optional<qint64>> take_reopen_request();

// Replaces the running process with a fresh run of the program's own
// executable, started with argument zero only; environment and working
// directory are inherited. Returns only when the process could not be
// replaced (that failure is not reported).
void restart_app();

// What restart_app hands the process over to: the executable's path and the
// complete argument vector, argument zero included. The default replaces the
// process image (execv); tests install their own to see what would run.
using ExecFunction = std::function<void(const QString& program, const QStringList& argv)>;

// Installs `exec` for restart_app; an empty function restores the real one.
void set_exec_function(ExecFunction exec);

}  // namespace lang_menu
