#pragma once
// Small helpers shared by the test programs.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

// Writes `bytes` to `path`, creating its folder; fails the running test when it cannot.
inline void write_bytes(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The design document the crash-test child saves as its n-th design: a few
// kilobytes that name their own sequence number, so a truncated or mixed-up
// row is easy to tell from a whole one.
inline QString crash_document(int n) {
    QString items;
    for (int i = 0; i < 40; ++i) {
        if (i) items += QStringLiteral(", ");
        items += QStringLiteral("{\"kind\": \"text\", \"x\": %1.0, \"y\": 2.0, \"w\": 40.0, \"h\": 6.0, \"rot\": 0.0, "
                                "\"text\": \"copia %2 linea %1\"}")
                     .arg(i)
                     .arg(n);
    }
    return QStringLiteral("{\"items\": [%1]}").arg(items);
}
