#pragma once
// A scripted system print dialog for tests: accepts (printing to a PDF file)
// or cancels, and records what the printer carried into it and every warning.

#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSizeF>
#include <QStringList>
#include <functional>

#include "ui/common/dialogs.h"

struct PrintScript {
    bool accept = true;
    QString output;                         // PDF file the accepted dialog prints to
    std::function<void(QPrinter*)> adjust;  // the user changing settings in the dialog
    int print_calls = 0;
    QSizeF offered_page_mm;  // page size the printer carried into the dialog
    QPageSize::PageSizeId offered_page_id = QPageSize::LastPageSize;  // none seen yet
    QMarginsF offered_margins_mm{-1, -1, -1, -1};
    QStringList warnings;  // "title|text"
    // Answer to every question (the sample-code question before output), and the questions asked.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList questions;   // "title|text"
    QString save_name;       // what a save dialog answers; empty cancels
    QString proposed_name;   // what the last save dialog proposed
    int preview_pages = -1;  // set to 0 once a preview ran; count the pages in preview_file
    QString preview_file;
};

class ScriptedPrintDialogs : public Dialogs {
public:
    explicit ScriptedPrintDialogs(PrintScript* script) : _print_script(script) {}

    bool print(QPrinter* printer, QWidget*) override {
        ++_print_script->print_calls;
        const QPageLayout layout = printer->pageLayout();
        _print_script->offered_page_mm = layout.fullRect(QPageLayout::Millimeter).size();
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
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override {
        _print_script->questions << title + QLatin1Char('|') + text;
        return _print_script->answer;
    }
    // The preview's pages are drawn into a PDF printer and counted.
    void print_preview(QPrinter* printer, QWidget*, const std::function<void(QPrinter*)>& paint) override {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(_print_script->output + QStringLiteral(".preview.pdf"));
        paint(printer);
        _print_script->preview_pages = 0;
        _print_script->preview_file = printer->outputFileName();
    }
    QString save_file_name(QWidget*, const QString&, const QString& proposed, const QString&) override {
        _print_script->proposed_name = proposed;
        return _print_script->save_name;
    }

private:
    PrintScript* _print_script;
};
