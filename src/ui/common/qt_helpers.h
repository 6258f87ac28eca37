#pragma once
// Bridges between the core's QImage results and what widgets draw.

#include <QIcon>
#include <QSize>

class QWidget;

#include "base/guarded.h"
#include "scene/pixmap_bridge.h"


// The application icon in every size the program ships (compiled-in resources).
QIcon app_icon();

// Sizes `window` (not shown yet) to `wanted`, or to its screen's free area
// less room for the window manager's frame when that is smaller; with
// `maximize_when_small` it then fills that area instead.
void fit_to_screen(QWidget* window, const QSize& wanted, bool maximize_when_small);


