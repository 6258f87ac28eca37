#pragma once
// The main() of benchmarks that draw: a QApplication (offscreen unless the
// environment names a platform), then the registered benchmarks. `at_end`
// runs while the application still exists (to drop scenes and widgets).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>
#include <functional>

inline int run_benchmarks_in_app(int argc, char** argv, const std::function<void()>& at_end = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (at_end) at_end();
    return 0;
}
