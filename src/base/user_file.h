#pragma once
// Writing a file the user named (a PDF, an image, an exported CSV): written
// beside its target and renamed over it in one step, so the old file stays
// whole until the new one is complete, and never over a file the same job
// reads.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace user_file {

enum class Written {
    Done,
    Failed,     // nothing new remains; an older file is as it was
    Cancelled,  // likewise
    IsInput,    // the target is one of the job's inputs; nothing was written
};

// True when `a` and `b` name one existing file: links, "..", hard links and
// the letter case of a folder that ignores it are all seen through.
bool same_file(const QString& a, const QString& b);

// The first of `inputs` that is the same file as `path`, or an empty text.
QString input_at(const QString& path, const QStringList& inputs);

// Fills a file at `partial_path` (in the target's folder); returns Done,
// Failed or Cancelled.
using Writer = std::function<Written(const QString& partial_path)>;

// Writes `path` through `write` and renames the result over it. The file
// keeps the permissions an older file at `path` had; a new one gets those
// the umask leaves. Refused (IsInput) when `path` is one of `inputs`.
Written write(const QString& path, const QStringList& inputs, const Writer& write);
// The same with an open device to write into; `fill` returns false on failure.
Written write_device(const QString& path, const QStringList& inputs, const std::function<bool(QIODevice&)>& fill);
Written write_bytes(const QString& path, const QStringList& inputs, const QByteArray& bytes);

}  // namespace user_file
