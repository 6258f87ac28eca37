// Arbitrary bytes as config.json: reading never fails, and whatever reads
// as an object writes back to a file that reads as the same object.
#include "base/config.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {
QString config_file_for_run() {
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", dir->path().toUtf8());
        qputenv("HOME", dir->path().toUtf8());
    }
    return config::config_file();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = config_file_for_run();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const auto first = config::load();
    if (!first.is_object()) std::abort();
    (void)config::get_language();
    (void)config::is_first_run();
    config::save(first);
    const auto second = config::load();
    if (second != first) std::abort();
    return 0;
}
