#pragma once
// Small helpers shared by the benchmarks.

#include <sys/resource.h>

// The process's peak resident memory so far, in megabytes (Linux reports kilobytes).
inline double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}
