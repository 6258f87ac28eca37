// The source tree's layering: every #include "…" under src/ goes down the
// libraries' order, each source file sits in the folder of the library that
// builds it, SQL stays in the store and widgets stay in the windows (and the
// scene they draw on). A failure names the file and the line.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QtTest>

namespace {

const QString SRC = QStringLiteral(ORLIMBA_SOURCE_DIR "/src");
const QString WIDGET_HEADERS = QStringLiteral(ORLIMBA_QT_WIDGETS_INCLUDE_DIR);

// The order of the libraries: a folder may include its own files and those
// of folders with a lower rank. Folders of one rank are siblings and never
// include each other.
const QMap<QString, int>& ranks() {
    static const QMap<QString, int> table{
        {QStringLiteral("base"), 0},         {QStringLiteral("store"), 1},
        {QStringLiteral("barcode"), 1},      {QStringLiteral("model"), 2},
        {QStringLiteral("stock"), 3},        {QStringLiteral("catalog"), 3},
        {QStringLiteral("merge"), 3},        {QStringLiteral("scene"), 4},
        {QStringLiteral("render"), 5},       {QStringLiteral("jobs"), 6},
        {QStringLiteral("cli"), 7},          {QStringLiteral("ui/common"), 7},
        {QStringLiteral("ui/print"), 8},     {QStringLiteral("ui/designer"), 9},
        {QStringLiteral("ui/products"), 9},  {QStringLiteral("ui/library"), 9},
        {QStringLiteral("ui/app"), 10},      {QStringLiteral("."), 11},
    };
    return table;
}

// The layer a path under src/ belongs to: "ui/<window>" inside ui/, the first
// folder elsewhere, "." for the program's main.
QString layer_of(const QString& relative_path) {
    const QStringList parts = relative_path.split(QLatin1Char('/'));
    if (parts.size() == 1) return QStringLiteral(".");
    if (parts.first() == QLatin1String("ui") && parts.size() > 2) return parts[0] + QLatin1Char('/') + parts[1];
    return parts.first();
}

struct SourceFile {
    QString path;  // relative to src/
    QStringList lines;
};

QList<SourceFile> sources() {
    QList<SourceFile> files;
    QDirIterator it(SRC, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
        files.append({QDir(SRC).relativeFilePath(path), QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

QString where(const SourceFile& file, int index) {
    return QStringLiteral("src/%1:%2: %3").arg(file.path).arg(index + 1).arg(file.lines[index].trimmed());
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(SRC + QStringLiteral("/main.cpp")).isFile(), qPrintable(SRC));
        QVERIFY2(QFileInfo(WIDGET_HEADERS + QStringLiteral("/QWidget")).isFile(), qPrintable(WIDGET_HEADERS));
    }

    void every_folder_has_a_place_in_the_order() {
        QStringList unknown;
        for (const SourceFile& file : sources()) {
            if (!ranks().contains(layer_of(file.path))) unknown.append(file.path);
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    }

    void includes_follow_the_order() {
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
        QStringList wrong;
        for (const SourceFile& file : sources()) {
            const QString from = layer_of(file.path);
            for (int i = 0; i < file.lines.size(); ++i) {
                const QRegularExpressionMatch match = include.match(file.lines[i]);
                if (!match.hasMatch()) continue;
                const QString target = match.captured(1);
                if (target.contains(QStringLiteral(".."))) {
                    wrong.append(where(file, i) + QStringLiteral("  (a path with ..)"));
                    continue;
                }
                if (!QFileInfo(SRC + QLatin1Char('/') + target).isFile()) {
                    wrong.append(where(file, i) + QStringLiteral("  (not a path from src/)"));
                    continue;
                }
                const QString to = layer_of(target);
                if (to == from) continue;
                if (ranks().value(to, 99) >= ranks().value(from, -1))
                    wrong.append(where(file, i) + QStringLiteral("  (%1 may not use %2)").arg(from, to));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Files that include each other are one unit; only these are meant as
    // one: the document and its commands, the scene and its elements.
    void no_include_cycles_between_files() {
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
        QMap<QString, QSet<QString>> uses;  // unit (path without suffix) → units it includes
        for (const SourceFile& file : sources()) {
            const QString unit = file.path.section(QLatin1Char('.'), 0, 0);
            for (const QString& line : file.lines) {
                const QRegularExpressionMatch match = include.match(line);
                if (!match.hasMatch()) continue;
                const QString other = match.captured(1).section(QLatin1Char('.'), 0, 0);
                if (other != unit) uses[unit].insert(other);
            }
        }
        static const QSet<QString> units{QStringLiteral("scene/commands ↔ scene/label_document"),
                                         QStringLiteral("scene/items ↔ scene/label_scene")};
        QStringList cycles;
        for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
            for (const QString& other : it.value()) {
                const QString pair = it.key() + QStringLiteral(" ↔ ") + other;
                if (it.key() < other && uses.value(other).contains(it.key()) && !units.contains(pair))
                    cycles.append(pair);
            }
        }
        QVERIFY2(cycles.isEmpty(), qPrintable(cycles.join(QLatin1Char('\n'))));
    }

    void sql_only_in_the_store() {
        static const QRegularExpression sql(QStringLiteral("^\\s*#\\s*include\\s*<QSql"));
        QStringList wrong;
        for (const SourceFile& file : sources()) {
            if (layer_of(file.path) == QLatin1String("store")) continue;
            for (int i = 0; i < file.lines.size(); ++i)
                if (sql.match(file.lines[i]).hasMatch()) wrong.append(where(file, i));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The scene is made of graphics items, so it and what hosts it (the
    // command line starts a QApplication for it) may use those; nothing else
    // below the windows includes a widget.
    void widgets_only_in_the_windows_and_the_scene() {
        static const QRegularExpression qt_include(QStringLiteral("^\\s*#\\s*include\\s*<(Q\\w+)>"));
        static const QSet<QString> scene_hosting{QStringLiteral("QApplication")};
        QStringList wrong;
        for (const SourceFile& file : sources()) {
            const QString layer = layer_of(file.path);
            if (layer.startsWith(QLatin1String("ui/")) || layer == QLatin1String("scene") ||
                layer == QLatin1String("."))
                continue;
            for (int i = 0; i < file.lines.size(); ++i) {
                const QRegularExpressionMatch match = qt_include.match(file.lines[i]);
                if (!match.hasMatch()) continue;
                const QString header = match.captured(1);
                if (!QFileInfo(WIDGET_HEADERS + QLatin1Char('/') + header).isFile()) continue;
                if (layer == QLatin1String("cli") && scene_hosting.contains(header)) continue;
                wrong.append(where(file, i));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Each library is one folder: every .cpp under src/X/ is listed in
    // src/X/CMakeLists.txt (the windows' subfolders in src/ui/CMakeLists.txt),
    // and no CMakeLists.txt names a file of another folder.
    void each_file_in_the_folder_of_its_library() {
        QStringList wrong;
        QMap<QString, QString> lists;
        for (const SourceFile& file : sources()) {
            if (!file.path.endsWith(QLatin1String(".cpp"))) continue;
            const QStringList parts = file.path.split(QLatin1Char('/'));
            const QString folder = parts.size() == 1 ? QString() : parts.first();
            const QString list_path =
                SRC + (folder.isEmpty() ? QString() : QLatin1Char('/') + folder) + QStringLiteral("/CMakeLists.txt");
            if (!lists.contains(list_path)) {
                QFile list(list_path);
                if (!list.open(QIODevice::ReadOnly)) {
                    wrong.append(QStringLiteral("src/%1: no %2").arg(file.path, list_path));
                    continue;
                }
                lists.insert(list_path, QString::fromUtf8(list.readAll()));
            }
            const QString inside = folder.isEmpty() ? file.path : file.path.mid(folder.size() + 1);
            const QRegularExpression listed(QStringLiteral("(^|[\\s(])%1([\\s)]|$)")
                                                .arg(QRegularExpression::escape(inside)),
                                            QRegularExpression::MultilineOption);
            if (!listed.match(lists.value(list_path)).hasMatch())
                wrong.append(QStringLiteral("src/%1 is not built by %2").arg(file.path, list_path));
        }
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            if (it.value().contains(QStringLiteral("../")))
                wrong.append(it.key() + QStringLiteral(" names a file outside its folder"));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // No public method is named like a private one (nested classes and
    // structs are followed by their braces).
    void no_public_underscore_methods() {
        static const QRegularExpression access(QStringLiteral("^\\s*(public|protected|private)( slots| Q_SLOTS)?\\s*:"));
        static const QRegularExpression klass(QStringLiteral("^\\s*(class|struct)\\s+\\w+[^;]*\\{"));
        static const QRegularExpression method(QStringLiteral("^\\s+[\\w:<>,\\s\\*&]*\\b(_\\w+)\\s*\\("));
        QStringList wrong;
        for (const SourceFile& file : sources()) {
            if (!file.path.endsWith(QLatin1String(".h"))) continue;
            struct Scope {
                int depth;
                QString section;
            };
            QList<Scope> scopes;  // the classes the line is in, innermost last
            int depth = 0;
            for (int i = 0; i < file.lines.size(); ++i) {
                const QString& line = file.lines[i];
                const QRegularExpressionMatch a = access.match(line);
                if (a.hasMatch() && !scopes.isEmpty()) scopes.last().section = a.captured(1);
                const bool opens_class = klass.match(line).hasMatch();
                if (!opens_class && !scopes.isEmpty() && scopes.last().depth == depth &&
                    scopes.last().section == QLatin1String("public") && method.match(line).hasMatch())
                    wrong.append(where(file, i));
                for (const QChar c : line) {
                    if (c == QLatin1Char('{')) {
                        ++depth;
                        if (opens_class && (scopes.isEmpty() || scopes.last().depth != depth))
                            scopes.append({depth, line.contains(QLatin1String("struct")) ? QStringLiteral("public")
                                                                                         : QStringLiteral("private")});
                    } else if (c == QLatin1Char('}')) {
                        if (!scopes.isEmpty() && scopes.last().depth == depth) scopes.removeLast();
                        --depth;
                    }
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_APPLESS_MAIN(TestLayout)
#include "test_layout.moc"
