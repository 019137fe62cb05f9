// The print-area page's sheet as the page reads its facts from the printer.
#include <gtest/gtest.h>

#include "app/pages/print_area.h"
#include "platform/app_context.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"

namespace vex {
namespace {

// A network printer's name is whatever it announces: the printer line
// shows its control characters written out, never acting.
TEST(PrintAreaScreen, ThePrintersNameIsDrawnAsData) {
    test::FakePlatform fake;
    fake.printer.printers = {QStringLiteral("Evil\x1b]0;title\x07\r")};
    fake.printer.SetPrinterIndex(0);
    AppContext context(fake.platform());
    test::RecordingCanvas canvas;
    drawPrintAreaScreen(context, canvas, QSize(950, 623));
    bool named = false;
    for (const auto& call : canvas.texts()) {
        EXPECT_FALSE(call.text.contains(QChar(0x1b))) << call.text.toStdString();
        EXPECT_FALSE(call.text.contains(QChar(0x07))) << call.text.toStdString();
        named = named || call.text.contains(QStringLiteral("[Printer:Evil\\e]0;title\\x07\\r "));
    }
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace vex
