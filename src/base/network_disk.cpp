#include "base/network_disk.h"

#include <sys/vfs.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/config.h"
#include "base/i18n.h"

namespace network_disk {

std::optional<long long> statfs_type(const QString& path) {
    struct statfs info {};
    if (::statfs(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return static_cast<long long>(info.f_type);
}

bool is_network_type(long long f_type) {
    // The magic numbers of linux/magic.h and the file systems' own sources;
    // f_type is a signed word, so CIFS's 0xFF534D42 may come back negative.
    const unsigned long long type = static_cast<unsigned long long>(f_type) & 0xFFFFFFFFULL;
    switch (type) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2 (the ksmbd/cifs client's newer dialects)
    case 0x65735546:  // FUSE: sshfs, rclone, gvfs and the like
    case 0x01021997:  // 9P (virtual machines' shared folders)
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x00C36400:  // Ceph
    case 0x564C:      // NCP (NetWare)
    case 0x01161970:  // GFS2
    case 0x7461636F:  // OCFS2
        return true;
    default:
        return false;
    }
}

bool is_on_network(const QString& folder, const FsTypeProbe& probe) {
    // The welcome dialog asks before the folder is made: its parent decides.
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path) break;
        path = parent;
    }
    const std::optional<long long> type = probe(path);
    return type && is_network_type(*type);
}

QString warning_text() {
    return QCoreApplication::translate("NetworkDisk", "La carpeta está en un disco de red; con varios equipos usa un servidor de la tienda.");
}

std::optional<QString> warning_once(const QString& folder, const FsTypeProbe& probe) {
    if (!is_on_network(folder, probe)) return std::nullopt;
    if (config::warned_network_folders().contains(config::normalize_path(folder))) return std::nullopt;
    config::remember_network_warning(folder);
    return warning_text();
}

}  // namespace network_disk
