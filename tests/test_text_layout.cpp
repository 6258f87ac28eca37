// The one text layout: default texts fitted exactly as the earlier
// path-measuring fitting did, and every text property drawn where it says,
// measured in ink at 300 dpi.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <cmath>

#include "scene/design_renderer.h"
#include "scene/items.h"
#include "scene/text_layout.h"

namespace {

// The fitting texts had before the layout measured cached glyph bounds: the
// ink of whole-line paths. Kept here as the reference the new one must equal.
struct ReferenceFit {
    double scale = 0;
    QList<QPointF> baselines;
};

// Fits the lines at a 200 px unhinted font, so `scale` is millimetres per font pixel. Each line's
// ink comes from a QPainterPath of the whole line. The block runs from the highest line top to the
// lowest ink bottom. The scale is the smallest of three limits: 0.82·h/count/cap, the block height
// against h, and the widest line against w. For example, with h = 8 and one line whose cap is 140
// px, the first limit is 0.82·8/140 ≈ 0.047 mm/px.
ReferenceFit reference_fit(const QString& text, double w, double h, const QString& family, bool bold) {
    QFont font(family);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(200);
    const QFontMetricsF metrics(font);
    double cap = metrics.capHeight();
    // Some fonts report no cap height, so ascent is used instead; if both are zero or NaN, 70 % of
    // the pixel size is used.
    if (!(cap > 0)) cap = metrics.ascent();
    if (!(cap > 0)) cap = 200 * 0.7;
    // Baselines are one pitch apart, and the pitch is never less than the cap height, so tall
    // capitals on one line cannot reach into the line above.
    const double pitch = std::max(metrics.lineSpacing(), cap);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto count = std::max<qsizetype>(1, lines.size());
    double block_top = 0, block_bottom = 0, widest = 0;
    QList<double> ink_left;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QPainterPath path;
        path.addText(0, 0, font, line);
        const QRectF ink = path.boundingRect();
        const double baseline = i * pitch;
        // A line always reserves at least the cap height above its baseline, even when it is all
        // lowercase. An empty line reserves exactly the cap height, so blank lines still take room
        // in the block.
        const double top = baseline - std::max(cap, line.isEmpty() ? 0.0 : -ink.top());
        // Only descending ink adds below the baseline; an empty line adds nothing below it.
        const double bottom = baseline + (line.isEmpty() ? 0.0 : std::max(0.0, ink.bottom()));
        if (i == 0 || top < block_top) block_top = top;
        if (i == 0 || bottom > block_bottom) block_bottom = bottom;
        // The left edge is negative only when the first glyph's ink hangs left of the pen;
        // otherwise it is 0.
        const double left = line.isEmpty() ? 0.0 : std::min(0.0, ink.left());
        // The advance counts even where there is no ink, so "   " still has a width and trailing
        // spaces widen the line.
        const double right = line.isEmpty() ? 0.0 : std::max(metrics.horizontalAdvance(line), ink.right());
        ink_left.append(left);
        widest = std::max(widest, right - left);
    }
    // A floor just above zero keeps h / block_height finite when every line is empty and has no
    // height.
    const double block_height = std::max(block_bottom - block_top, 1e-9);
    double scale = 0.82 * h / count / cap;
    scale = std::min(scale, h / block_height);
    // Texts with no width, such as an empty one, skip the width limit and are sized by height
    // alone.
    if (widest > 0) scale = std::min(scale, w / widest);
    // A zero, NaN or infinite scale falls back to a tiny positive one, so the result is always
    // usable.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1e-6;
    ReferenceFit fit;
    fit.scale = scale;
    // The block is centred vertically: the free height is split equally above and below it.
    const double top_mm = (h - block_height * scale) / 2.0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        fit.baselines.append(QPointF(-ink_left[i] * scale, top_mm + (i * pitch - block_top) * scale));
    return fit;
}

// Builds a text element with only its kind, text, box size and family set; every other property
// keeps the record's defaults.
ElementRecord text_record(const QString& text, double w, double h) {
    ElementRecord r;
    r.kind = ElementRecord::Kind::Text;
    r.text = text;
    r.w = w;
    r.h = h;
    r.family = QStringLiteral("DejaVu Sans");
    return r;
}

constexpr double DPI = 300.0;
// The size of one printer dot in millimetres, 25.4 / 300 ≈ 0.0847 mm; it is the unit of every ink
// tolerance below.
constexpr double DOT_MM = 25.4 / DPI;

// The label with one text element at (x, y), drawn at 300 dpi without antialiasing.
QImage draw_alone(const ElementRecord& text, double label_w, double label_h) {
    LabelDesign design;
    design.width_mm = label_w;
    design.height_mm = label_h;
    design.records = {text};
    DesignRenderer renderer(design);
    // The image is sized for the whole label at 300 dpi, not just the text box.
    QImage image(label_size_px(label_w, label_h, DPI), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The label's outline pen is removed; otherwise its border would be dark pixels and widen the
    // ink rectangle to the label edges.
    renderer.scene().label_rect()->setPen(Qt::NoPen);
    // With antialiasing off, pixels are plain black or white, so the grey threshold of 128 in the
    // ink scans gives sharp edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Maps scene coordinates, which are in millimetres across the label, onto the whole image.
    renderer.scene().render(&painter, QRectF(image.rect()), QRectF(0, 0, label_w, label_h));
    painter.end();
    return image;
}

// The rectangle of dark pixels, in millimetres of the label (edges of the dots).
QRectF ink_mm(const QImage& image) {
    // These start values are crossed over, so "no dark pixel found" shows as right < 0.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A pixel is dark when its grey value is below 128; anything lighter is skipped.
            if (qGray(row[x]) >= 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A blank image gives a null rectangle; callers check this with isNull().
    if (right < 0) return QRectF();
    // One dot is added on the right and bottom so the rectangle reaches the far edge of the last
    // dot. For example, dots 59 to 61 give 59·0.0847 ≈ 5.00 mm to 62·0.0847 ≈ 5.25 mm.
    return QRectF(QPointF(left * DOT_MM, top * DOT_MM), QPointF((right + 1) * DOT_MM, (bottom + 1) * DOT_MM));
}

// Separate runs of ink rows: the lines of text as printed.
int ink_line_count(const QImage& image) {
    // A row is inked if any of its pixels is dark. A run starts only after a blank row, so two
    // text lines whose ink rows touch count as one.
    int runs = 0;
    bool in_run = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(row[x]) < 128;
        if (ink && !in_run) ++runs;
        in_run = ink;
    }
    return runs;
}

// A long name shared by several tests. It is a UTF-8 literal, so each use reads it with
// QString::fromUtf8.
const char* const JAMON = "Jamón ibérico de bellota 100% (loncheado 100 g)";

}  // namespace

class TestTextLayout : public QObject {
    Q_OBJECT

private slots:
    // Crosses 12 texts with 2 boxes, 2 families and 2 weights, giving 96 rows. The edge cases
    // include blank lines, a trailing newline, spaces only, an empty string and an emoji.
    void default_fitting_equals_reference_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        const QStringList names = {
            QStringLiteral("Arzúa-Ulloa"),
            QString::fromUtf8(JAMON),
            QStringLiteral("Queso manchego curado 250 g"),
            QStringLiteral("Aceite de oliva virgen extra 1 L"),
            QStringLiteral("Piña"),
            QStringLiteral("ÁÉÍÓÚ ñ jqpg"),
            QStringLiteral("Oferta 2×1 €"),
            QStringLiteral("Chorizo\nPicante"),
            QStringLiteral("Línea\n\nvacía\n"),
            QStringLiteral("   "),
            QString(),
            QStringLiteral("café 😀 té"),
        };
        // Two boxes in millimetres: a wide, short one and a narrower, taller one.
        const QList<QPair<double, double>> boxes = {{46.0, 8.0}, {20.0, 12.0}};
        // Row names keep the first 12 characters of the text, with newlines shown as '|', so each
        // row name stays on one line.
        for (const auto& [w, h] : boxes)
            for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Helvetica")})
                for (bool bold : {true, false})
                    for (const QString& name : names)
                        QTest::newRow(
                            qPrintable(QStringLiteral("%1 %2x%3 %4 %5")
                                           .arg(name.left(12).replace(QLatin1Char('\n'), QLatin1Char('|')))
                                           .arg(w)
                                           .arg(h)
                                           .arg(family)
                                           .arg(bold ? "bold" : "regular")))
                            << name << w << h << family << bold;
    }
    // The layout's size and baselines must match reference_fit within 0.01 pt and 1e-3 mm.
    void default_fitting_equals_reference() {
        QFETCH(QString, text);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        ElementRecord r = text_record(text, w, h);
        r.family = family;
        r.bold = bold;
        // Built with no shared size, so the layout fits the record by itself.
        const TextLayout layout = layout_text(r);
        const ReferenceFit reference = reference_fit(text, w, h, family, bold);
        // Converts to points: 200 px × scale gives millimetres, then × 72/25.4. For example, a
        // scale of 0.04 gives 8 mm, which is about 22.68 pt.
        const double reference_pt = reference.scale * 200 * 72 / 25.4;
        QVERIFY2(std::abs(layout.size_pt - reference_pt) <= 0.01,
                 qPrintable(QStringLiteral("%1 pt, reference %2 pt").arg(layout.size_pt).arg(reference_pt)));
        // The line count must match too, including the empty lines from blank or trailing
        // newlines.
        QCOMPARE(layout.baselines.size(), reference.baselines.size());
        for (qsizetype i = 0; i < layout.baselines.size(); ++i) {
            const QPointF d = layout.baselines[i] - reference.baselines[i];
            QVERIFY2(std::abs(d.x()) < 1e-3 && std::abs(d.y()) < 1e-3,
                     qPrintable(QStringLiteral("line %1 off by %2, %3 mm").arg(i).arg(d.x()).arg(d.y())));
        }
        // Default records report that they fit, even when the text is empty or only spaces.
        QVERIFY(layout.fits);
    }

    // A short text in a 40 × 10 mm box at (5, 5) of a 50 × 20 label, each
    // alignment and vertical placement: the ink's box touches the side it names
    // (or sits centred) within one dot.
    void alignment_places_the_ink_data() {
        // Every row fetches both an alignment and a vertical placement.
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("valign");
        // The loops cast 0–2 and 1–3 straight to the enums, and the row-name lists are indexed the
        // same way.
        for (int a = 0; a < 3; ++a)
            for (int v = 1; v < 4; ++v)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QStringList{"left", "center", "right"}[a],
                                                           QStringList{"", "top", "center", "bottom"}[v])))
                    << a << v;
    }
    void alignment_places_the_ink() {
        QFETCH(int, align);
        QFETCH(int, valign);
        // A capital first and last, no descender: the ink's box is the letters'.
        ElementRecord r = text_record(QStringLiteral("HOLA"), 40, 10);
        r.x = 5;
        r.y = 5;
        r.size_pt = 12;
        r.align = static_cast<ElementRecord::Align>(align);
        r.valign = static_cast<ElementRecord::VAlign>(valign);
        // The box starts 5 mm from each label edge, so the distances are measured against label
        // coordinates.
        const QRectF ink = ink_mm(draw_alone(r, 50, 20));
        QVERIFY(!ink.isNull());
        // 12 pt: capitals about 3 mm, well inside the box in both directions.
        QVERIFY2(ink.height() > 2.5 && ink.height() < 3.5, qPrintable(QString::number(ink.height())));
        const QRectF box(5, 5, 40, 10);
        // The tolerance is just over one dot, so rounding to whole dots on either edge passes.
        const double tolerance = DOT_MM * 1.01;
        switch (r.align) {
            case ElementRecord::Align::Left: {
                // The pen starts at the edge, as texts always started: the ink
                // begins after the H's own side bearing.
                const TextLayout layout = layout_text(r);
                // The side bearing is in font units; multiplying by layout.scale gives millimetres
                // at the drawn size.
                const double bearing =
                    QFontMetricsF(layout.font).leftBearing(QLatin1Char('H')) * layout.scale;
                // Checks that the H really has a side bearing, so this case does tell left
                // placement apart from ink-edge placement.
                QVERIFY(bearing > 0);
                QVERIFY2(std::abs(ink.left() - (box.left() + bearing)) <= tolerance,
                         qPrintable(QStringLiteral("%1, bearing %2").arg(ink.left()).arg(bearing)));
                break;
            }
            case ElementRecord::Align::Center:
                QVERIFY2(std::abs(ink.center().x() - box.center().x()) <= tolerance,
                         qPrintable(QString::number(ink.center().x())));
                break;
            case ElementRecord::Align::Right:
                QVERIFY2(std::abs(ink.right() - box.right()) <= tolerance,
                         qPrintable(QString::number(ink.right())));
                break;
        }
        // Left and right use the ink edges, but centring uses the ink's centre, so the H's side
        // bearings cancel out.
        switch (r.valign) {
            case ElementRecord::VAlign::Top:
                QVERIFY2(std::abs(ink.top() - box.top()) <= tolerance,
                         qPrintable(QString::number(ink.top())));
                break;
            case ElementRecord::VAlign::Bottom:
                QVERIFY2(std::abs(ink.bottom() - box.bottom()) <= tolerance,
                         qPrintable(QString::number(ink.bottom())));
                break;
            // Covers centred placement and any other value.
            default:
                QVERIFY2(std::abs(ink.center().y() - box.center().y()) <= tolerance,
                         qPrintable(QString::number(ink.center().y())));
        }
    }

    void wrapping_gives_two_lines() {
        // The shelf's long name at 9 pt in a 46 × 8 mm box: one line would
        // need about 1.5 × the width, so it goes on two lines at 9 pt.
        ElementRecord r = text_record(QString::fromUtf8(JAMON), 46, 8);
        // The 2 mm offset inside a 50 × 12 label leaves a margin on every side for the ink check
        // below.
        r.x = 2;
        r.y = 2;
        r.size_pt = 9;
        r.wrap = true;
        const TextLayout layout = layout_text(r);
        QCOMPARE(layout.lines.size(), 2);
        // Joining the lines with one space gives back the text exactly, so breaks fall only at
        // single spaces and no character is lost.
        QCOMPARE(layout.lines.join(QLatin1Char(' ')), QString::fromUtf8(JAMON));
        // The requested size is kept: wrapping, not shrinking, is what makes the text fit.
        QVERIFY2(std::abs(layout.size_pt - 9) < 1e-6, qPrintable(QString::number(layout.size_pt)));
        const QImage image = draw_alone(r, 50, 12);
        // The two lines must print as separate bands of ink, not touch or overlap.
        QCOMPARE(ink_line_count(image), 2);
        const QRectF ink = ink_mm(image);
        // The ink stays inside the box, allowing one dot on each side.
        QVERIFY(QRectF(2, 2, 46, 8).adjusted(-DOT_MM, -DOT_MM, DOT_MM, DOT_MM).contains(ink));

        // On one line the same text shrinks far below 9 pt.
        r.wrap = false;
        QVERIFY(layout_text(r).size_pt < 7);
    }

    void wrapping_properties() {
        // Without a size, wrapping lets a long name be larger than on one line, never smaller.
        ElementRecord r = text_record(QString::fromUtf8(JAMON), 46, 8);
        // The record has no size set, so this is the size the fitting gives on one line.
        const double one_line = layout_text(r).size_pt;
        r.wrap = true;
        const TextLayout wrapped = layout_text(r);
        // Wrapped text must be more than 20 % larger than the one-line size, not just no smaller.
        QVERIFY2(wrapped.size_pt > one_line * 1.2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(wrapped.size_pt).arg(one_line)));
        QVERIFY(wrapped.lines.size() >= 2);
        // A short name stays on one line at the size it had.
        ElementRecord short_name = text_record(QStringLiteral("Arzúa-Ulloa"), 46, 8);
        const double alone = layout_text(short_name).size_pt;
        short_name.wrap = true;
        QCOMPARE(layout_text(short_name).lines.size(), 1);
        // The size must not change at all, to within 1e-6 pt.
        QVERIFY(std::abs(layout_text(short_name).size_pt - alone) < 1e-6);
        // Without fitting, a word longer than the line is cut where the line ends.
        ElementRecord word = text_record(QStringLiteral("Supercalifragilístico"), 20, 30);
        word.wrap = true;
        word.fit = false;
        word.size_pt = 14;
        const TextLayout cut = layout_text(word);
        QVERIFY(cut.lines.size() >= 2);
        // Joining the pieces with nothing in between gives back the word, so cutting drops no
        // characters.
        QCOMPARE(cut.lines.join(QString()), word.text);
        // A cut word still counts as fitting, even with fitting turned off.
        QVERIFY(cut.fits);
        // Line spacing moves the second line further down at the same size.
        r.h = 16;
        r.size_pt = 9;
        r.spacing = 1.0;
        const TextLayout single = layout_text(r);
        r.spacing = 1.5;
        r.valign = ElementRecord::VAlign::Top;
        const TextLayout spaced = layout_text(r);
        QCOMPARE(spaced.lines.size(), 2);
        // The limit is 1.4 rather than 1.5, which leaves room for rounding in the layout.
        QVERIFY(spaced.baselines[1].y() - spaced.baselines[0].y() >
                1.4 * (single.baselines[1].y() - single.baselines[0].y()));
    }

    void size_and_fitting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("fit");
        // An expected size of 0 only checks that the text shrank more than 1 pt below its size.
        QTest::addColumn<double>("expected_pt");  // 0: below the size asked for
        QTest::addColumn<bool>("fits");
        QTest::newRow("short, fits at its size") << "Pan" << 10.0 << true << 10.0 << true;
        QTest::newRow("long, shrinks below its size")
            << QString::fromUtf8(JAMON) << 10.0 << true << 0.0 << true;
        QTest::newRow("long, fit off keeps its size and says so")
            << QString::fromUtf8(JAMON) << 10.0 << false << 10.0 << false;
        QTest::newRow("short, fit off") << "Pan" << 10.0 << false << 10.0 << true;
        // A size of 1 pt comes back as 4 pt, so sizes are clamped up to 4 pt at least.
        QTest::newRow("size out of range is clamped") << "Pan" << 1.0 << false << 4.0 << true;
    }
    void size_and_fitting() {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(bool, fit);
        QFETCH(double, expected_pt);
        QFETCH(bool, fits);
        // Every row uses the same 46 × 8 mm box, so only the text, size and fitting change.
        ElementRecord r = text_record(text, 46, 8);
        r.size_pt = size;
        r.fit = fit;
        const TextLayout layout = layout_text(r);
        if (expected_pt > 0)
            QVERIFY2(std::abs(layout.size_pt - expected_pt) < 1e-6,
                     qPrintable(QString::number(layout.size_pt)));
        else
            QVERIFY2(layout.size_pt < size - 1, qPrintable(QString::number(layout.size_pt)));
        // `fits` is false only where fitting was off and the text overflows at its fixed size.
        QCOMPARE(layout.fits, fits);
    }

    void shared_size_replaces_the_records() {
        ElementRecord r = text_record(QStringLiteral("Pan"), 46, 8);
        const TextLayout own = layout_text(r);
        // The second argument is a size used in place of the record's own fitted size.
        const TextLayout shared = layout_text(r, 7.5);
        // Checks that "Pan" fits well above 15 pt by itself, so 7.5 pt cannot pass by chance.
        QVERIFY(own.size_pt > 15);
        QVERIFY(std::abs(shared.size_pt - 7.5) < 1e-9);
    }

    void styles_reach_the_font() {
        ElementRecord r = text_record(QStringLiteral("Pan"), 46, 8);
        r.italic = true;
        r.underline = true;
        r.bold = false;
        const TextLayout layout = layout_text(r);
        QVERIFY(layout.font.italic());
        QVERIFY(layout.font.underline());
        QVERIFY(!layout.font.bold());
        // The underline is ink: it stays inside the box, below the baseline.
        r.x = 2;
        r.y = 2;
        // Placed at the bottom, so the lowest ink is the underline and not the letters.
        r.valign = ElementRecord::VAlign::Bottom;
        const QRectF ink = ink_mm(draw_alone(r, 50, 12));
        // The label-space bottom of the box is y + h = 2 + 8 = 10 mm; the underline must end
        // within one dot of it.
        QVERIFY2(std::abs(ink.bottom() - 10) <= DOT_MM * 1.01, qPrintable(QString::number(ink.bottom())));
    }
};

QTEST_MAIN(TestTextLayout)
#include "test_text_layout.moc"
