#include "ui/designer/product_preview.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/price.h"
#include "scene/label_document.h"
#include "base/i18n.h"
#include "merge/fields.h"
#include "render/output.h"
#include "jobs/merge_job.h"
#include "ui/common/qt_helpers.h"

namespace {

// Edits come in bursts (typing, dragging); the preview follows once they pause.
constexpr int REFRESH_AFTER_MS = 150;
constexpr double MM_PER_INCH = 25.4;

}  // namespace

ProductPreview::ProductPreview(Database& db, LabelDocument& document, QWidget* parent)
    : QGroupBox(tr("Vista con producto"), parent), _db(db), _document(document) {
    auto* column = new QVBoxLayout(this);
    _search = new QLineEdit(this);
    _search->setPlaceholderText(tr("Buscar producto por nombre o código"));
    _search->setClearButtonEnabled(true);
    _combo = new QComboBox(this);
    _combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _combo->setMinimumContentsLength(12);
    _image_label = new QLabel(this);
    _image_label->setAlignment(Qt::AlignCenter);
    _image_label->setMinimumHeight(60);
    _message = new QLabel(this);
    _message->setWordWrap(true);
    _message->setStyleSheet(QStringLiteral("color:#c0392b;"));
    _message->hide();
    column->addWidget(_search);
    column->addWidget(_combo);
    column->addWidget(_image_label);
    column->addWidget(_message);

    _debounce.setSingleShot(true);
    _debounce.setInterval(REFRESH_AFTER_MS);
    reload_products();

    connect(_search, &QLineEdit::textChanged, this, [this] { guarded([this] { reload_products(); }); });
    connect(_combo, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { refresh(); }); });
    connect(&_debounce, &QTimer::timeout, this, [this] { guarded([this] { refresh(); }); });
    // Every change of the design passes through its undo stack (a merged
    // typing step too), and loading a design resets it.
    connect(_document.undo_stack(), &QUndoStack::indexChanged, &_debounce, qOverload<>(&QTimer::start));
    connect(_document.undo_stack(), &QUndoStack::cleanChanged, &_debounce, qOverload<>(&QTimer::start));
    connect(&_document, &LabelDocument::label_size_changed, &_debounce, qOverload<>(&QTimer::start));
}

std::optional<Product> ProductPreview::product() const {
    const int index = _combo->currentIndex() - 1;
    if (index < 0 || index >= static_cast<int>(_products.size())) return std::nullopt;
    return _products[static_cast<std::size_t>(index)];
}

void ProductPreview::reload_products() {
    const std::optional<Product> chosen = product();
    _message->hide();
    try {
        ProductFilter filter;
        filter.query = _search->text().trimmed();
        _products = _db.product_page(filter, MAX_LISTED, 0);
    } catch (const DatabaseError& error) {
        _products.clear();
        _message->setText(tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
        _message->show();
    }
    int current = 0;
    {
        const QSignalBlocker block(_combo);
        _combo->clear();
        _combo->addItem(tr("— Ninguno (campos tal cual) —"));
        for (std::size_t i = 0; i < _products.size(); ++i) {
            const Product& p = _products[i];
            _combo->addItem(p.name + QStringLiteral(" · ") + p.code);
            if (chosen && chosen->id && p.id == chosen->id) current = static_cast<int>(i) + 1;
        }
        // A search that finds the product the user looks for shows it at once.
        if (current == 0 && !_search->text().trimmed().isEmpty() && !_products.empty()) current = 1;
        _combo->setCurrentIndex(current);
    }
    refresh();
}

void ProductPreview::refresh() {
    _debounce.stop();
    const double w = _document.width_mm();
    const double h = _document.height_mm();
    // A renderer of the design's text as it stands: the document itself is
    // only read, so previewing never adds an undo step or a change.
    MergeRenderer renderer(_document.document_text(), w, h);
    if (const std::optional<Product> chosen = product()) {
        merge::LabelFields fields = shop_fields(*chosen, load_shop_formats(_db), QDate::currentDate());
        fields.set_number(1);
        renderer.apply(*chosen, fields);
    }
    // The longer side fits the panel's width.
    const double dpi = IMAGE_PX / std::max(w, h) * MM_PER_INCH;
    _image = output::render_image(w, h, dpi, [&renderer](QPainter* painter, const QRectF& target) {
        renderer.render(painter, target);
    });
    QPixmap pixmap = QPixmap::fromImage(_image);
    {
        // A hairline frame: a white label on the grey panel needs an edge.
        QPainter painter(&pixmap);
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    }
    _image_label->setPixmap(pixmap);
}

void ProductPreview::showEvent(QShowEvent* event) {
    QGroupBox::showEvent(event);
    // Products added in the products window since the box last showed.
    guarded([this] { reload_products(); });
}
