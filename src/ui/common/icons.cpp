#include "ui/common/icons.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>

#include "base/guarded.h"

namespace icons {

namespace {

// A theme that has every name the toolbars use, in full colour, when the
// desktop's own theme (Adwaita keeps only symbolic action icons) lacks one.
const QString FALLBACK_THEME = QStringLiteral("Tango");

void choose_fallback_theme() {
    static const bool done = [] {
        // Only a theme that is installed: Qt would otherwise keep looking in a missing folder.
        const QStringList paths = QIcon::themeSearchPaths();
        for (const QString& path : paths) {
            if (QFile::exists(QDir(path).filePath(FALLBACK_THEME + QStringLiteral("/index.theme")))) {
                // Without a desktop (no theme at all) the fallback is the theme itself.
                if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
                    QIcon::setThemeName(FALLBACK_THEME);
                else
                    QIcon::setFallbackThemeName(FALLBACK_THEME);
                break;
            }
        }
        return true;
    }();
    Q_UNUSED(done);
}

}  // namespace

QIcon themed(const QString& name) {
    choose_fallback_theme();
    const QString bundled = QStringLiteral(":/icons/actions/%1.svg").arg(name);
    return QIcon::fromTheme(name, QFile::exists(bundled) ? QIcon(bundled) : QIcon());
}

QString tooltip(const QString& text, const QKeySequence& shortcut) {
    QString plain = text;
    // "&&" is a literal ampersand; a single "&" marks the mnemonic.
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    if (shortcut.isEmpty()) return plain;
    return QStringLiteral("%1 (%2)").arg(plain, shortcut.toString(QKeySequence::NativeText));
}

void keep_tooltip(QAction* action) {
    auto update = [action] { action->setToolTip(tooltip(action->text(), action->shortcut())); };
    update();
    QObject::connect(action, &QAction::changed, action, [update] { guarded(update); });
}

}  // namespace icons
