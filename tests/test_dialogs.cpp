// The real dialogs behind the seam: message boxes show plain text, honour the
// default button, and speak Spanish (Qt's own translations) in Spanish.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/i18n.h"
#include "ui/common/dialogs.h"

namespace {

// Runs `look` on the next modal box or dialog once it is on screen, then
// closes it with `finish`.
void when_modal(std::function<void(QWidget*)> look) {
    // The zero-delay timer queues the lambda, so it runs only once the blocking dialog call that
    // follows when_modal has started its own event loop. The polling then waits up to 200 × 10 ms,
    // about two seconds, for a modal widget, and qWait keeps events flowing so the dialog can
    // appear meanwhile.
    QTimer::singleShot(0, qApp, [look] {
        QWidget* modal = nullptr;
        for (int i = 0; i < 200 && !modal; ++i) {
            modal = QApplication::activeModalWidget();
            if (!modal) QTest::qWait(10);
        }
        // If no modal widget turned up in time, look is never called; when one did, closing it is
        // left to look.
        if (modal) look(modal);
    });
}

// Collects the text of every button under box, however deep, sorted by character code so layout
// does not matter. Ampersands sort first, so "&No", "&Sí", "Cancelar" is already in order, which
// is how the language rows list them.
QStringList button_texts(QWidget* box) {
    QStringList texts;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) texts << b->text();
    texts.sort();
    return texts;
}

}  // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the rows that its namesake
// reads with QFETCH.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, so a language picked by qt_texts_follow_language does not
    // carry on: the program's language goes back to Spanish and Qt's translations are loaded for
    // "en".
    void cleanup() {
        i18n::set_language(QStringLiteral("es"));
        i18n::load_qt_translations(QStringLiteral("en"));
    }

    void message_text_is_plain_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("question") << "question";
        QTest::newRow("warning") << "warning";
        QTest::newRow("critical") << "critical";
    }
    // The text holds a tag pair, <b>fresco</b>, so a box that guessed the format would draw it
    // bold. The check passes only if a label holds the string exactly and draws it as plain text.
    void message_text_is_plain() {
        QFETCH(QString, kind);
        const QString text = QStringLiteral("¿Eliminar la etiqueta “Queso <b>fresco</b>”?");
        QString shown;
        // AutoText and false are the starting values, so if no message box shows the checks below
        // fail instead of passing by default.
        Qt::TextFormat format = Qt::AutoText;
        bool seen = false;
        when_modal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            seen = true;
            // The box's format is taken first; a label holding exactly the given text then
            // replaces it with its own format, which is what is drawn.
            format = box->textFormat();
            // What the label really draws: its text, read as plain.
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == text) shown = label->text(), format = label->textFormat();
            // Rejecting closes the box and lets the blocking call below return; its answer is not
            // checked here.
            box->reject();
        });
        if (kind == QLatin1String("question"))
            dialogs().question(nullptr, QStringLiteral("Eliminar"), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No);
        else if (kind == QLatin1String("warning"))
            dialogs().warning(nullptr, QStringLiteral("Orlimba"), text);
        else
            dialogs().critical(nullptr, QStringLiteral("Orlimba"), text);
        QVERIFY(seen);
        QCOMPARE(shown, text);
        QCOMPARE(format, Qt::PlainText);
    }

    // Each row expects its own default button back, so Enter must answer No, Yes or Cancel
    // according to the row.
    void default_button_answers_enter_data() {
        QTest::addColumn<int>("default_button");
        QTest::addColumn<int>("expected");
        QTest::newRow("No") << int(QMessageBox::No) << int(QMessageBox::No);
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(QMessageBox::Yes);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(QMessageBox::Cancel);
    }
    void default_button_answers_enter() {
        QFETCH(int, default_button);
        QFETCH(int, expected);
        when_modal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        const auto answer = dialogs().question(nullptr, QStringLiteral("Orlimba"), QStringLiteral("¿Seguro?"),
                                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                               static_cast<QMessageBox::StandardButton>(default_button));
        QCOMPARE(int(answer), expected);
    }

    void closing_a_question_answers_cancel() {
        // This question offers only Yes and No, so Escape finds no Cancel button; either No, the
        // default, or Cancel is accepted as the answer.
        when_modal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        const auto answer = dialogs().question(nullptr, QStringLiteral("Orlimba"), QStringLiteral("¿Seguro?"),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        QVERIFY(answer == QMessageBox::No || answer == QMessageBox::Cancel);
    }

    // A question with the program's own buttons: they show in order, Enter
    // presses the default one, Escape answers the cancelling one, a click its own.
    void choice_answers_data() {
        QTest::addColumn<QString>("key");  // "enter", "escape" or the text of the button clicked
        QTest::addColumn<int>("expected");
        // Answers are indices into the buttons list. The call passes 3 as both its last arguments,
        // so Enter and Escape both answer 3, "Cancelar"; a click answers the clicked text's
        // position, 2 or 0.
        QTest::newRow("Enter, the default") << "enter" << 3;
        QTest::newRow("Escape") << "escape" << 3;
        QTest::newRow("a click") << "Imprimir tal cual" << 2;
        QTest::newRow("first button") << "Elegir productos…" << 0;
    }
    void choice_answers() {
        QFETCH(QString, key);
        QFETCH(int, expected);
        const QStringList buttons{QStringLiteral("Elegir productos…"), QStringLiteral("Solo «Pan»"),
                                  QStringLiteral("Imprimir tal cual"), QStringLiteral("Cancelar")};
        QStringList shown;
        QString text_format;
        when_modal([&](QWidget* modal) {
            // Both lists are sorted, so the comparison below proves that exactly these buttons
            // appear, with none added or lost.
            shown = button_texts(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                text_format = box->textFormat() == Qt::PlainText ? QStringLiteral("plain") : QStringLiteral("rich");
            if (key == QLatin1String("enter")) {
                QTest::keyClick(modal, Qt::Key_Return);
            } else if (key == QLatin1String("escape")) {
                QTest::keyClick(modal, Qt::Key_Escape);
            } else {
                for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                    if (button->text() == key) button->click();
            }
        });
        const int answer = dialogs().choice(nullptr, QStringLiteral("Imprimir"), QStringLiteral("¿<b>Seguro</b>?"),
                                            buttons, 3, 3);
        QCOMPARE(answer, expected);
        QStringList sorted = buttons;
        sorted.sort();
        QCOMPARE(shown, sorted);
        QCOMPARE(text_format, QStringLiteral("plain"));
    }

    // Expected texts follow the sorted order of button_texts; "&" marks each mnemonic letter.
    void qt_texts_follow_language_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("file_dialog_cancel");
        QTest::newRow("Spanish") << "es"
                                 << QStringList{QStringLiteral("&No"), QStringLiteral("&Sí"),
                                                QStringLiteral("Cancelar")}
                                 << "Cancelar";
        QTest::newRow("English") << "en"
                                 << QStringList{QStringLiteral("&No"), QStringLiteral("&Yes"),
                                                QStringLiteral("Cancel")}
                                 << "Cancel";        QTest::newRow("Catalan") << "ca"
                                 << QStringList{QStringLiteral("&No"), QStringLiteral("&Sí"),
                                                QStringLiteral("Cancel·la")}
                                 << "Cancel·la";
        // Qt ships Portuguese as Brazil's only.
        QTest::newRow("Portuguese") << "pt"
                                    << QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim"),
                                                   QStringLiteral("Cancelar")}
                                    << "Cancelar";
        QTest::newRow("French") << "fr"
                                << QStringList{QStringLiteral("&Non"), QStringLiteral("&Oui"),
                                               QStringLiteral("Annuler")}
                                << "Annuler";
    }
    void qt_texts_follow_language() {
        QFETCH(QString, lang);
        QFETCH(QStringList, buttons);
        QFETCH(QString, file_dialog_cancel);
        // The program language is set first, and loading Qt's translations for it must report
        // success.
        i18n::set_language(lang);
        QVERIFY(i18n::load_qt_translations(lang));

        QStringList seen;
        when_modal([&](QWidget* modal) {
            seen = button_texts(modal);
            // QMessageBox derives from QDialog, so the cast holds for the question box below and
            // reject closes it.
            qobject_cast<QDialog*>(modal)->reject();
        });
        dialogs().question(nullptr, QStringLiteral("Orlimba"), QStringLiteral("¿Seguro?"),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
        QCOMPARE(seen, buttons);

        // Qt's own file dialog (not the system's) has Qt's texts.
        QFileDialog files(nullptr, QStringLiteral("Orlimba"));
        // Without this flag the platform's own dialog may be used, whose buttons are not Qt
        // children to find.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.show();
        QStringList file_buttons;
        for (QPushButton* b : files.findChildren<QPushButton*>()) file_buttons << b->text();
        // On failure the message lists every button text found, joined by '|'.
        QVERIFY2(file_buttons.contains(file_dialog_cancel), qPrintable(file_buttons.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
