#pragma once
// Small helpers shared by the benchmarks.

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

// The process's peak resident memory so far, in megabytes (Linux reports kilobytes).
inline double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// One "Name:  N kB" line of /proc/self/status, in megabytes; 0 when unreadable.
inline double proc_status_mb(const char* name) {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return 0;
    char line[256];
    double kb = 0;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            std::sscanf(line + length + 1, "%lf", &kb);
            break;
        }
    }
    std::fclose(file);
    return kb / 1024.0;
}

// Resident memory now, in megabytes.
inline double current_rss_mb() {
    return proc_status_mb("VmRSS");
}

// Starts a new peak: from here on peak_since_reset_mb() counts from the current
// resident memory (Linux's clear_refs "5").
inline void reset_peak_rss() {
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

// The peak resident memory since the last reset_peak_rss(), in megabytes.
inline double peak_since_reset_mb() {
    return proc_status_mb("VmHWM");
}
