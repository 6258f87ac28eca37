#pragma once
// Bridges between the core's QImage results and what widgets draw.

#include <QIcon>

#include "base/guarded.h"
#include "scene/pixmap_bridge.h"


// The application icon in every size the program ships (compiled-in resources).
QIcon app_icon();


