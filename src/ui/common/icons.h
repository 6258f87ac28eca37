#pragma once
// Icons of the windows' actions: the desktop's icon theme first (freedesktop
// names: "document-save", "edit-undo"…), then the Tango theme when the
// desktop's lacks the name, then the copy bundled in the program.

#include <QIcon>
#include <QKeySequence>
#include <QString>

class QAction;
class QAbstractButton;

namespace icons {

// The icon named `name` in the freedesktop naming scheme; never null for
// the names the program bundles (":/icons/actions/<name>.svg").
QIcon themed(const QString& name);

// The tooltip of an action or a button with a shortcut: its text without
// the mnemonic "&", then the shortcut as the platform writes it
// ("Guardar (Ctrl+S)"); the plain text without a shortcut.
QString tooltip(const QString& text, const QKeySequence& shortcut);

// Sets `action`'s tooltip from its text and first shortcut, now and
// whenever either changes.
void keep_tooltip(QAction* action);

}  // namespace icons
