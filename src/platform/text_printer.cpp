#include "platform/text_printer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/error.h"
#include "platform/printer.h"

namespace vex {

namespace {
constexpr int kScreenDpi = 96;
}

int printerFontHeight(int screenHeight, int printerDpiY) {
    if (printerDpiY < 1) return screenHeight;
    const long long scaled = static_cast<long long>(screenHeight) * printerDpiY;
    // Rounded to the nearest pixel, away from zero at halves, keeping the sign.
    const long long rounded = (std::llabs(scaled) + kScreenDpi / 2) / kScreenDpi;
    return static_cast<int>(scaled < 0 ? -rounded : rounded);
}

TextPrinter::TextPrinter(Printer& printer) : printer_(printer) {
    int dpiY = 0;
    try {
        dpiY = printer_.GetDeviceCaps(DeviceCap::LogPixelsY);
    } catch (const PrinterError&) {
        dpiY = 0;  // no device context: print the font as it stands
    }
    printer_.BeginDoc();
    open_ = true;
    Canvas& canvas = printer_.canvas();
    canvas.font.height = printerFontHeight(canvas.font.height, dpiY);
    lineHeight_ = std::max(1, canvas.TextHeight(QStringLiteral("Wg")));
}

TextPrinter::~TextPrinter() {
    if (!open_) return;
    try {
        printer_.EndDoc();
    } catch (...) {
        // Already leaving because of another error; that one is reported.
    }
}

void TextPrinter::writeLine(const QString& line) {
    if (!open_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    if (y_ > 0 && y_ + lineHeight_ > printer_.PageHeight()) {
        printer_.NewPage();
        y_ = 0;
    }
    if (!line.isEmpty()) printer_.canvas().TextOut(0, y_, line);
    y_ += lineHeight_;
}

void TextPrinter::close() {
    if (!open_) return;
    open_ = false;
    printer_.EndDoc();
}

}  // namespace vex
