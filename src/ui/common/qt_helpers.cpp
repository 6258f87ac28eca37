#include "ui/common/qt_helpers.h"

#include <cstdio>

QIcon app_icon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        icon.addFile(QStringLiteral(":/data/icons/hicolor/%1x%1/apps/orlimba.png").arg(size), QSize(size, size));
    }
    return icon;
}

