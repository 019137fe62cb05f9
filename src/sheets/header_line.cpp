#include "sheets/header_line.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/locale_format.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/shown_text.h"

namespace vex {

Resolution printerResolution(const Printer& printer, int fallback) {
    try {
        return {printer.GetDeviceCaps(DeviceCap::LogPixelsX), printer.GetDeviceCaps(DeviceCap::LogPixelsY)};
    } catch (...) {
        return {fallback, fallback};
    }
}

QString headerText(const HeaderFacts& facts) {
    return facts.title + facts.dateText + QLatin1Char(' ') + facts.timeText +
           QStringLiteral("　［Screen:") + QString::number(facts.screenDpi) + QStringLiteral(" dpi］") +
           QStringLiteral("　［Printer:") + facts.printerName + QStringLiteral("　") +
           QString::number(facts.printer.x) + QLatin1Char('x') + QString::number(facts.printer.y) +
           QStringLiteral(" dpi]");
}

HeaderFacts readHeaderFacts(const QString& title, const Printer& printer, const Screen& screen,
                            Resolution resolution) {
    const QDateTime now = QDateTime::currentDateTime();
    HeaderFacts facts;
    facts.title = title;
    facts.dateText = shortDateText(now.date());
    facts.timeText = longTimeText(now.time());
    // The figure the information page reports: what a program that knows
    // the screen's scale reads (192 at 200 %).
    facts.screenDpi = effectivePixelsPerInch(screen);
    // A printer's name is the print system's or the network's: drawn as data.
    facts.printerName = shownText(printer.PrinterName());
    facts.printer = resolution;
    return facts;
}

void drawSheetHeader(Canvas& canvas, const QString& header, int width) {
    canvas.TextOut(0, 0, header);
    const QString note = canvas.headerNote(width);
    if (note.isEmpty()) return;
    const int top = canvas.TextHeight(header);
    // A note that does not fit even shortened is drawn smaller, never cut.
    const int height = canvas.font.height;
    while (canvas.font.height > 1 && canvas.TextWidth(note) > width) {
        canvas.font.height = std::max(1, canvas.font.height * 9 / 10);
    }
    canvas.TextOut(0, top, note);
    canvas.font.height = height;
}

void drawHeaderLine(Canvas& canvas, const QString& title, const Printer& printer,
                    const Screen& screen, Resolution resolution) {
    canvas.TextOut(0, 0, headerText(readHeaderFacts(title, printer, screen, resolution)));
}

}  // namespace vex
