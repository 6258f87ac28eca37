/*
 * Builds the application icon from the bundled PNG sizes, and sizes a window to its screen's free
 * area less an estimated frame.
 */
#include "ui/common/qt_helpers.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

QIcon app_icon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        // Each file is added with its own size, so Qt can pick the closest one for the size asked.
        icon.addFile(QStringLiteral(":/data/icons/hicolor/%1x%1/apps/orlimba.png").arg(size), QSize(size, size));
    }
    return icon;
}


void fit_to_screen(QWidget* window, const QSize& wanted, bool maximize_when_small) {
    const QScreen* shown_on = window->screen();
    if (!shown_on) {
        // With no screen known, the wanted size is used as it is.
        window->resize(wanted);
        return;
    }
    // Room for the window manager's title bar and borders, which the window
    // does not know before it is shown.
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Example: a frame width of 2 and a title bar of 20 give a 4×24 frame, so a 1920×1040 free
    // area leaves 1916×1016.
    const QSize frame(2 * border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    const QSize room = shown_on->availableGeometry().size() - frame;
    window->resize(wanted.boundedTo(room));
    if (maximize_when_small && (wanted.width() > room.width() || wanted.height() > room.height()))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}
