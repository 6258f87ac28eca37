// The designer and the products window on a netbook screen of 1024 × 600
// pixels: the offscreen platform is given that one screen (see main), and
// every control must be reachable inside its free area.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "store/database.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "base/i18n.h"
#include "ui/designer/label_view.h"
#include "ui/designer/designer_window.h"
#include "ui/products/products_window.h"

namespace {

constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 600;

// `widget`'s rectangle in global coordinates.
QRect global_rect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

}  // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<Database> _db;

    std::unique_ptr<DesignerWindow> open() {
        auto window = std::make_unique<DesignerWindow>(*_db);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
        return window;
    }

private slots:
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        _db = std::make_unique<Database>(_tmp->filePath(QStringLiteral("orlimba.db")));
    }
    void cleanup() {
        i18n::set_language(QStringLiteral("es"));
        _db.reset();
        _tmp.reset();
    }

    void the_screen_is_a_netbook() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, SCREEN_W, SCREEN_H));
    }

    void opens_within_the_screen_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("es") << "es";
        QTest::newRow("en") << "en";
    }
    void opens_within_the_screen() {
        QFETCH(QString, language);
        i18n::set_language(language);
        auto window = open();
        const QRect free = window->screen()->availableGeometry();
        QVERIFY2(free.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
        // Nothing in the window asks for more than the screen has.
        QVERIFY(window->minimumSizeHint().width() <= free.width());
        QVERIFY(window->minimumSizeHint().height() <= free.height());
    }

    void every_control_can_be_reached_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("es") << "es";
        QTest::newRow("en") << "en";
    }
    void every_control_can_be_reached() {
        QFETCH(QString, language);
        i18n::set_language(language);
        auto window = open();
        const QRect free = window->screen()->availableGeometry();

        // The panel at its tallest: a text selected (text group), then a box (colour buttons).
        window->add_rect_btn()->click();
        ResizableItem* box = window->scene()->selectedItems().isEmpty()
                                 ? nullptr
                                 : as_resizable(window->scene()->selectedItems().first());
        QVERIFY(box);
        window->add_text_btn()->click();
        auto* scroll = qobject_cast<QScrollArea*>(window->panel()->parentWidget()->parentWidget());
        QVERIFY(scroll);
        QList<QWidget*> reached;
        for (const bool text : {true, false}) {
            if (!text) {
                window->scene()->clearSelection();
                box->setSelected(true);
            }
            QCOMPARE(window->text_box()->isVisible(), text);
            QCOMPARE(window->shape_box()->isVisible(), !text);
            // The panel's layout settles: its pending requests run, and the
            // scroll area gives it the room its shown groups need.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QTRY_VERIFY(window->panel()->height() >= window->panel()->minimumSizeHint().height());
            const QRect viewport = global_rect(scroll->viewport());
            QVERIFY(free.contains(viewport));
            for (QWidget* widget : window->panel()->findChildren<QWidget*>()) {
                if (!widget->isVisible()) continue;
                if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QComboBox*>(widget) &&
                    !qobject_cast<QAbstractSpinBox*>(widget) && !qobject_cast<QLineEdit*>(widget) &&
                    !qobject_cast<QPlainTextEdit*>(widget))
                    continue;
                // Scrolled so its bottom edge shows, each lies wholly in the panel's
                // visible part, on the screen.
                const int top = widget->mapTo(window->panel(), QPoint(0, 0)).y();
                scroll->verticalScrollBar()->setValue(top + widget->height() - scroll->viewport()->height());
                QApplication::processEvents();
                QVERIFY2(viewport.contains(global_rect(widget)),
                         qPrintable(widget->metaObject()->className() + QStringLiteral(" ") +
                                    widget->property("text").toString()));
                reached.append(widget);
            }
        }
        // The colour buttons are among them.
        QVERIFY(reached.contains(window->fill_color_btn()));
        QVERIFY(reached.contains(window->border_color_btn()));
        QVERIFY(reached.contains(window->text_color_btn()));
        QVERIFY(reached.contains(window->bold_btn()));

        // Every toolbar entry is on the toolbar or behind its extension button, on the screen.
        QToolBar* toolbar = window->toolbar();
        QVERIFY(free.contains(global_rect(toolbar)));
        auto* extension = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator()) continue;
            QWidget* button = toolbar->widgetForAction(action);
            const bool shown =
                button && button->isVisible() && global_rect(toolbar).contains(global_rect(button));
            const bool behind = extension && extension->isVisible() && free.contains(global_rect(extension));
            QVERIFY2(shown || behind, qPrintable(action->text()));
        }

        // The status bar, once it shows a message, sits on the screen at the window's bottom.
        window->statusBar()->showMessage(QStringLiteral("Guardado"));
        QApplication::processEvents();
        QStatusBar* status = window->statusBar();
        QVERIFY(status->isVisible());
        QVERIFY(free.contains(global_rect(status)));
        QVERIFY(global_rect(status).height() > 0);
        // The label view keeps a usable area between the toolbar and the status bar.
        QVERIFY(window->view()->viewport()->height() >= 250);
    }

    void products_window_fits_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("es") << "es";
        QTest::newRow("en") << "en";
    }
    void products_window_fits() {
        QFETCH(QString, language);
        i18n::set_language(language);
        ProductsWindow window(*_db);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect free = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        // Every button whole on the screen, its text not cut short.
        QStringList checked;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(&window)) continue;
            QVERIFY2(free.contains(global_rect(button)), qPrintable(button->text()));
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            checked << button->text();
        }
        for (const char* text :
             {"Nuevo", "Imprimir etiquetas…", "Formato de precio…", "Importar CSV…", "Exportar CSV…"})
            QVERIFY2(checked.contains(QCoreApplication::translate("ProductsWindow", text)), text);
    }
};

int main(int argc, char** argv) {
    // One screen of 1024 × 600 for the offscreen platform, written before the application exists.
    QTemporaryDir config_dir;
    const QString config = config_dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(QStringLiteral(R"({"screens": [{"name": "netbook", "x": 0, "y": 0, "width": %1, "height": %2,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(SCREEN_W)
                   .arg(SCREEN_H)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
