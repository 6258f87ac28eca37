/*
 * Builds the application icon from compiled-in resources in eight sizes, and reports failed
 * actions on stderr as one line each.
 */
#include "ui/qt_helpers.h"

#include <cstdio>

QIcon app_icon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        icon.addFile(QStringLiteral(":/data/icons/hicolor/%1x%1/apps/orlimba.png").arg(size), QSize(size, size));
    }
    return icon;
}

void report_failed_action(const char* reason) noexcept {
    // One locked write sequence, character by character: no buffer to allocate.
    std::FILE* out = stderr;
    // Holds the stream lock so writes from other threads cannot interleave.
    flockfile(out);
    std::fputs("orlimba: an action failed: ", out);
    if (!reason) reason = "unknown exception";
    // Line breaks become spaces, keeping each report on one line.
    for (const char* c = reason; *c; ++c) std::fputc(*c == '\n' || *c == '\r' ? ' ' : *c, out);
    std::fputc('\n', out);
    funlockfile(out);
    std::fflush(out);
}
