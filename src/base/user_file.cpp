#include "base/user_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <sys/types.h>
#include <cstdio>
#endif

namespace user_file {

namespace {

#if defined(Q_OS_UNIX)
// The mode a new file gets from open(2) with 0666: what the umask leaves.
mode_t new_file_mode() {
    // umask() can only be read by setting it; it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
#endif

// Gives the finished partial file the mode the target should have.
bool set_mode(const QString& partial, const QString& target) {
#if defined(Q_OS_UNIX)
    struct stat old {};
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &old) == 0 ? (old.st_mode & 07777)
                                                                                   : new_file_mode();
    return ::chmod(QFile::encodeName(partial).constData(), mode) == 0;
#else
    if (QFile::exists(target)) return QFile::setPermissions(partial, QFile::permissions(target));
    return true;
#endif
}

bool replace(const QString& partial, const QString& target) {
#if defined(Q_OS_UNIX)
    // rename(2) puts the new file in place in one step, over an older one.
    return std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) == 0;
#else
    if (QFile::exists(target) && !QFile::remove(target)) return false;
    return QFile::rename(partial, target);
#endif
}

}  // namespace

bool same_file(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
#if defined(Q_OS_UNIX)
    // The file system itself answers, whatever the path's spelling.
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#else
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(cb, Qt::CaseInsensitive) == 0;
#endif
}

QString input_at(const QString& path, const QStringList& inputs) {
    for (const QString& input : inputs)
        if (same_file(path, input)) return input;
    return QString();
}

Written write(const QString& path, const QStringList& inputs, const Writer& write) {
    if (!input_at(path, inputs).isEmpty()) return Written::IsInput;
    const QFileInfo target(path);
    // Hidden and in the same folder, so the rename never crosses file systems.
    QTemporaryFile partial(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                           QStringLiteral(".XXXXXX"));
    if (!partial.open()) return Written::Failed;
    partial.close();
    const Written written = write(partial.fileName());
    if (written != Written::Done) return written;  // the partial file goes with `partial`
    if (!set_mode(partial.fileName(), target.absoluteFilePath())) return Written::Failed;
    if (!replace(partial.fileName(), target.absoluteFilePath())) return Written::Failed;
    partial.setAutoRemove(false);  // it is the target now
    return Written::Done;
}

Written write_device(const QString& path, const QStringList& inputs,
                     const std::function<bool(QIODevice&)>& fill) {
    return write(path, inputs, [&fill](const QString& partial) {
        QFile file(partial);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Written::Failed;
        const bool filled = fill(file);
        file.close();
        return filled && file.error() == QFileDevice::NoError ? Written::Done : Written::Failed;
    });
}

Written write_bytes(const QString& path, const QStringList& inputs, const QByteArray& bytes) {
    return write_device(path, inputs, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

}  // namespace user_file
