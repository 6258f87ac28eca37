#pragma once
// Small helpers shared by the test programs.

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

// What a child process of the program did.
struct Run {
    int status = -1;  // the exit status; -1 when it crashed or did not finish in two minutes
    QString out;
    QString err;
};

// Runs the program (`child` set up by the caller: environment, standard
// input) with `arguments` and waits for it to finish.
inline Run run_program(QProcess& child, const QString& program, const QStringList& arguments) {
    child.start(program, arguments);
    Run result;
    if (!child.waitForStarted(30000) || !child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return result;
    }
    result.status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.out = QString::fromUtf8(child.readAllStandardOutput());
    result.err = QString::fromUtf8(child.readAllStandardError());
    return result;
}

// Sets the locale variables LC_ALL, LC_PAPER and LANG (an empty value
// unsets one) for one case, and puts them back when it goes.
class LocaleEnvironment {
public:
    LocaleEnvironment(const QByteArray& all, const QByteArray& paper, const QByteArray& lang) {
        for (const char* name : NAMES) _saved.append(qgetenv(name));
        set("LC_ALL", all);
        set("LC_PAPER", paper);
        set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) set(NAMES[i], _saved[i]);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    static constexpr const char* NAMES[3] = {"LC_ALL", "LC_PAPER", "LANG"};
    static void set(const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArrayList _saved;
};
