#include "support/color_sheet_page.h"

#include <cstdlib>
#include <functional>

#include "colors/standard_colors.h"

namespace vex::test {

namespace {

// Where a point of the landscape sheet, given as fractions of its width
// and height, lands on the rasterised page: the page itself is landscape,
// or the print system turned the content onto a portrait sheet.
struct PageMapping {
    const char* name;
    bool landscapePage;
    std::function<QPoint(QSize page, double fx, double fy)> at;
};

const PageMapping kMappings[] = {
    {"landscape page", true,
     [](QSize p, double fx, double fy) { return QPoint(int(fx * p.width()), int(fy * p.height())); }},
    {"portrait sheet, content turned counterclockwise", false,
     [](QSize p, double fx, double fy) { return QPoint(int(fy * p.width()), int((1 - fx) * p.height())); }},
    {"portrait sheet, content turned clockwise", false,
     [](QSize p, double fx, double fy) { return QPoint(int((1 - fy) * p.width()), int(fx * p.height())); }},
};

bool near(QRgb pixel, TColor color) {
    return std::abs(qRed(pixel) - redOf(color)) <= 8 && std::abs(qGreen(pixel) - greenOf(color)) <= 8 &&
           std::abs(qBlue(pixel) - blueOf(color)) <= 8;
}

// Rows whose solid swatch shows the row's colour and whose clear swatch
// shows the white sheet, where the layout puts them (sheet x 145 and 845,
// y 100 × q + 145, the middle of each swatch).
int rowsInPlace(const QImage& page, const PageMapping& mapping) {
    if ((page.width() > page.height()) != mapping.landscapePage) return 0;
    int rows = 0;
    for (int q = 1; q <= kStandardColorCount; ++q) {
        const double fy = (100.0 * q + 145.0) / 1900.0;
        const QRgb solid = page.pixel(mapping.at(page.size(), 0.145, fy));
        const QRgb clear = page.pixel(mapping.at(page.size(), 0.845, fy));
        rows += near(solid, standardColor(q).color) && near(clear, clWhite) ? 1 : 0;
    }
    return rows;
}

}  // namespace

::testing::AssertionResult sixteenRowsInPlace(const QImage& page) {
    QString tried;
    for (const PageMapping& mapping : kMappings) {
        const int rows = rowsInPlace(page, mapping);
        if (rows == kStandardColorCount) return ::testing::AssertionSuccess() << mapping.name;
        tried += QStringLiteral("%1: %2 rows; ").arg(QString::fromLatin1(mapping.name)).arg(rows);
    }
    return ::testing::AssertionFailure() << "page " << page.width() << "x" << page.height() << ": "
                                         << tried.toStdString();
}

}  // namespace vex::test
