#include "ui/designer/label_view.h"

#include <QBrush>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>

#include "base/guarded.h"
#include "scene/items.h"

LabelView::LabelView(LabelScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(QBrush(QColor(228, 232, 236)));
    setDragMode(QGraphicsView::RubberBandDrag);
    _zoom = ZOOM_DEFAULT;
    _apply_zoom();
    // The marks sit outside the elements' own repaint areas: repaint the
    // whole view while any are shown, and once more when the last goes.
    if (scene)
        connect(scene, &QGraphicsScene::changed, this, [this, scene] {
            const bool marks = !scene->elements_off_label().isEmpty() || !scene->texts_not_fitting().isEmpty();
            if (marks || _marks_shown) viewport()->update();
            _marks_shown = marks;
        });
}

void LabelView::zoom_in() {
    _fit_on_resize = false;
    _zoom = std::min(_zoom * ZOOM_STEP, ZOOM_MAX);
    _apply_zoom();
}

void LabelView::zoom_out() {
    _fit_on_resize = false;
    _zoom = std::max(_zoom / ZOOM_STEP, ZOOM_MIN);
    _apply_zoom();
}

void LabelView::fit_label() {
    _fit_on_resize = true;
    if (scene()) fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void LabelView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (_fit_on_resize && scene()) fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void LabelView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // One step per event, whatever its size; a purely horizontal turn zooms out.
        if (event->angleDelta().y() > 0)
            zoom_in();
        else
            zoom_out();
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void LabelView::drawForeground(QPainter* painter, const QRectF& rect) {
    QGraphicsView::drawForeground(painter, rect);
    auto* label = qobject_cast<LabelScene*>(scene());
    if (!label) return;
    const QList<ResizableItem*> off = label->elements_off_label();
    const QList<ResizableItem*> overflowing = label->texts_not_fitting();
    if (off.isEmpty() && overflowing.isEmpty()) return;
    QPainterPath paper;
    paper.addRect(QRectF(0, 0, label->width_mm(), label->height_mm()));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (ResizableItem* item : off) {
        QPainterPath box;
        box.addPolygon(item->mapToScene(item->boundingRect()));
        box.closeSubpath();
        // The part beyond the paper is tinted, the whole element outlined.
        painter->fillPath(box.subtracted(paper), QColor(229, 57, 53, 70));
        QPen pen(QColor(229, 57, 53), 2.0);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(box);
    }
    // A text cut by its box is outlined like an element off the label: nothing is cut silently.
    for (ResizableItem* item : overflowing) {
        if (off.contains(item)) continue;
        QPainterPath box;
        box.addPolygon(item->mapToScene(item->boundingRect()));
        box.closeSubpath();
        QPen pen(QColor(229, 57, 53), 2.0);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(box);
    }
    painter->restore();
}

void LabelView::mouseDoubleClickEvent(QMouseEvent* event) {
    guarded([this, event] {
        for (QGraphicsItem* item : items(event->position().toPoint())) {
            if (auto* text = qgraphicsitem_cast<TextItem*>(item)) {
                event->accept();
                edit_text(text);
                return;
            }
            // The topmost element decides: a text under a box is not edited through it.
            if (as_resizable(item)) break;
        }
        QGraphicsView::mouseDoubleClickEvent(event);
    });
}

void LabelView::edit_text(TextItem* text) {
    if (_editor) _editor->setFocus();  // one editor at a time: the open one commits when it loses focus
    if (_editor) return;
    const QString before = text->text();
    auto* editor = new InPlaceTextEditor(before, viewport());
    _editor = editor;
    // Over the text's box as the view shows it, never smaller than a line to type in.
    const QRect box = mapFromScene(text->sceneBoundingRect()).boundingRect();
    QFont font = text->layout().font;
    const double px = text->layout().scale * TextItem::REFERENCE_PX * transform().m11();
    font.setPixelSize(std::max(9, static_cast<int>(px)));
    editor->setFont(font);
    // Tall enough for every line of the words and one more, to go on typing.
    const int lines = static_cast<int>(std::max(before.count(QLatin1Char('\n')), text->layout().lines.size() - 1)) + 2;
    const int height = static_cast<int>(lines * QFontMetricsF(font).lineSpacing()) + 2 * editor->frameWidth() + 8;
    editor->setGeometry(box.x(), box.y(), std::max(box.width(), 120), std::max(box.height(), height));
    connect(editor, &InPlaceTextEditor::committed, this, [this, text, before](const QString& after) {
        guarded([this, text, &before, &after] {
            // The element may have left the scene meanwhile (undo, delete).
            if (after != before && scene() && scene()->items().contains(text)) emit text_edited(text, after);
        });
    });
    editor->show();
    editor->setFocus(Qt::MouseFocusReason);
}

void LabelView::_apply_zoom() {
    resetTransform();
    scale(_zoom, _zoom);
}

// ---------------------------------------------------------------------------

InPlaceTextEditor::InPlaceTextEditor(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {
    setFrameShape(QFrame::Box);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Everything selected: typing replaces the words, arrows keep them.
    selectAll();
}

void InPlaceTextEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        _finish(false);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        _finish(true);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void InPlaceTextEditor::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // A menu or a tooltip taking the focus for a moment is not leaving the field.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    guarded([this] { _finish(true); });
}

void InPlaceTextEditor::_finish(bool commit) {
    if (_finished) return;
    _finished = true;
    if (commit)
        emit committed(toPlainText());
    else
        emit cancelled();
    hide();
    deleteLater();
}
