#pragma once
// A scripted system print dialog for tests: accepts (printing to a PDF file)
// or cancels, and records what the printer carried into it and every warning.

#include "ui/dialogs.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSizeF>
#include <QStringList>

#include <functional>

struct PrintScript {
    bool accept = true;
    QString output;                         // PDF file the accepted dialog prints to
    std::function<void(QPrinter*)> adjust;  // the user changing settings in the dialog
    int print_calls = 0;
    QSizeF offered_page_mm;  // page size the printer carried into the dialog
    QPageSize::PageSizeId offered_page_id = QPageSize::LastPageSize;  // none seen yet
    QMarginsF offered_margins_mm{-1, -1, -1, -1};
    QStringList warnings;  // "title|text"
};

class ScriptedPrintDialogs : public Dialogs {
public:
    explicit ScriptedPrintDialogs(PrintScript* script) : _print_script(script) {}

    bool print(QPrinter* printer, QWidget*) override {
        ++_print_script->print_calls;
        const QPageLayout layout = printer->pageLayout();
        _print_script->offered_page_mm = layout.pageSize().size(QPageSize::Millimeter);
        _print_script->offered_page_id = layout.pageSize().id();
        _print_script->offered_margins_mm = layout.margins(QPageLayout::Millimeter);
        if (!_print_script->accept) return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(_print_script->output);
        if (_print_script->adjust) _print_script->adjust(printer);
        return true;
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        _print_script->warnings << title + QLatin1Char('|') + text;
    }

private:
    PrintScript* _print_script;
};
