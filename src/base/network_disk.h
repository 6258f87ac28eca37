#pragma once
// Whether a data folder lies on a network file system (NFS, SMB/CIFS,
// sshfs and other FUSE mounts): SQLite's locks are unreliable there and its
// write-ahead log does not work, so several computers sharing one store file
// corrupt it. The file system is told by statfs's f_type.

#include <QString>

#include <functional>
#include <optional>

namespace network_disk {

// The f_type statfs gives for `path`; nullopt when it cannot be asked.
using FsTypeProbe = std::function<std::optional<long long>(const QString& path)>;

// statfs(2) on `path`.
std::optional<long long> statfs_type(const QString& path);

// Whether `f_type` is a network or FUSE file system's magic number.
bool is_network_type(long long f_type);

// Whether `folder` (or, while it does not exist yet, its nearest existing
// parent) lies on a network file system.
bool is_on_network(const QString& folder, const FsTypeProbe& probe = statfs_type);

// "La carpeta está en un disco de red; con varios equipos usa un servidor de
// la tienda." in the active language.
QString warning_text();

// The warning for `folder` when it lies on a network disk and config.json
// does not yet record it as warned; the folder is then recorded, so each
// folder is warned about once. nullopt otherwise. Throws config::ConfigError
// when the record cannot be written.
std::optional<QString> warning_once(const QString& folder, const FsTypeProbe& probe = statfs_type);

}  // namespace network_disk
