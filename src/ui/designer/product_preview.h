#pragma once
// "Vista con producto": the designer's design as one product's label would
// print, drawn beside the canvas by the merge job's renderer from the
// document's text. It only reads the design; nothing of it changes.

#include <QGroupBox>
#include <QImage>
#include <QTimer>
#include <optional>
#include <vector>

#include "store/database.h"

class LabelDocument;
class QComboBox;
class QLabel;
class QLineEdit;

class ProductPreview : public QGroupBox {
    Q_OBJECT

public:
    // Most products the selector lists for one search.
    static constexpr int MAX_LISTED = 200;
    // Width of the preview image in pixels.
    static constexpr int IMAGE_PX = 270;

    // `db` and `document` must outlive the box. Store errors while listing
    // products are told in the box, never thrown.
    ProductPreview(Database& db, LabelDocument& document, QWidget* parent = nullptr);

    // Search over name and code (the store's rules) that fills the selector.
    QLineEdit* search_field() const { return _search; }
    // First entry: no product, the design's raw fields; then the products found.
    QComboBox* product_combo() const { return _combo; }
    QLabel* image_label() const { return _image_label; }
    // What the preview shows now.
    const QImage& image() const { return _image; }
    // The product chosen, if any.
    std::optional<Product> product() const;

    // Lists the products matching the search again, keeping the chosen one when it is still found.
    void reload_products();
    // Draws the preview again from the design as it is now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Database& _db;
    LabelDocument& _document;
    QLineEdit* _search = nullptr;
    QComboBox* _combo = nullptr;
    QLabel* _image_label = nullptr;
    QLabel* _message = nullptr;
    QImage _image;
    std::vector<Product> _products;  // the selector's entries after the first
    QTimer _debounce;
};
