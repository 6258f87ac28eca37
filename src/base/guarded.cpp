#include "base/guarded.h"

#include <cstdio>

void report_failed_action(const char* reason) noexcept {
    // One locked write sequence, character by character: no buffer to allocate.
    std::FILE* out = stderr;
    flockfile(out);
    std::fputs("orlimba: an action failed: ", out);
    if (!reason) reason = "unknown exception";
    for (const char* c = reason; *c; ++c) std::fputc(*c == '\n' || *c == '\r' ? ' ' : *c, out);
    std::fputc('\n', out);
    funlockfile(out);
    std::fflush(out);
}
