// The proof view's words where a user reads them, on weston at the output's
// scale (1 and 2) in a window of 800 × 600: the line under every sheet's
// header, the colour lists' columns and the information page's fields are
// never cut.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "colour_proof/printer_profile_source.h"
#include "desktop/desktop_session.h"
#include "desktop/weston_session.h"
#include "entry/color_list_panel.h"
#include "entry/user_color_page.h"
#include "platform/painter_canvas.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "support/fake_platform.h"
#include "widgets/column_list_box.h"
#include "widgets/paint_box.h"

namespace vex::test {
namespace {

// Milliseconds a wait may last. qWaitFor returns as soon as its condition holds, so the full bound
// is spent only when something fails.
constexpr int kBound = 10'000;

// Draws on an image as the sheet's box does and keeps each text with the
// width it was drawn in.
class MeasuringCanvas : public Canvas {
  public:
    // Starts with the inner canvas's own font, pen and brush. Without this the first pass() would
    // overwrite them with whatever the base class begins with, and text would be measured in
    // another font.
    explicit MeasuringCanvas(QSize size) : image_(size) {
        font = image_.canvas().font;
        pen = image_.canvas().pen;
        brush = image_.canvas().brush;
    }
    // One drawn text: x as the drawing code gave it and its width in the same units, so x + width
    // is its right edge.
    struct Text {
        int x;
        QString text;
        int width;
    };
    std::vector<Text> texts;

    // The width is taken at the moment of drawing, after pass(), because the drawing code may
    // change the font before its next text.
    void TextOut(int x, int y, const QString& text) override {
        pass();
        texts.push_back({x, text, inner().TextWidth(text)});
        inner().TextOut(x, y, text);
    }
    int TextWidth(const QString& text) override {
        pass();
        return inner().TextWidth(text);
    }
    int TextHeight(const QString& text) override {
        pass();
        return inner().TextHeight(text);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        pass();
        inner().Rectangle(x1, y1, x2, y2);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        pass();
        inner().Ellipse(x1, y1, x2, y2);
    }
    // Needs no pass(): it only sets the position from which the inner canvas's next LineTo starts.
    void MoveTo(int x, int y) override { inner().MoveTo(x, y); }
    void LineTo(int x, int y) override {
        pass();
        inner().LineTo(x, y);
    }

  private:
    Canvas& inner() { return image_.canvas(); }
    // The drawing code sets font, pen and brush as plain members of this object, which no override
    // can notice. They are therefore copied to the inner canvas before each operation that draws
    // or measures.
    void pass() {
        inner().font = font;
        inner().pen = pen;
        inner().brush = brush;
    }
    ImageCanvas image_;
};

// Opens the window with the proof view already on. The window is declared last, so it is destroyed
// before the printer, screen, dialogs and shell it was given.
class WaylandProofText : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_WESTON();
        // The proof needs this profile. A machine without it skips the test, unless the
        // environment variable is 1: then its absence is a failure and cannot pass unnoticed.
        if (!QFile::exists(genericCmykProfileFile())) {
            if (qgetenv("VEXMIRA_REQUIRE_CUPS") == "1")
                FAIL() << "no generic CMYK profile (libgs-common)";
            GTEST_SKIP()
                << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
        }
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
        // The bus address and the settings file are set before the proof is turned on, so that the
        // result depends neither on a colord service of this machine nor on profiles its user has
        // chosen.
        window->proofView().colordBus = QStringLiteral("unix:path=/nonexistent/colord-bus");
        window->proofView().chosenProfiles().setFile(
            settings.filePath(QStringLiteral("printer-profiles")));
        window->resize(800, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kBound));
        action("MproofView")->trigger();
        // The proof is not ready when trigger() returns. turningOn() tells when the attempt is
        // over, and active() then tells whether it succeeded, as a failed attempt also ends the
        // wait.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); }, kBound));
        ASSERT_NE(window->proofView().active(), nullptr);
        action("MgamutMarks")->trigger();
    }

    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Each row of `list` can be seen whole: the list is wide enough for
    // it, or scrolls sideways as far as it reaches.
    static void expectRowsReachable(QAbstractItemView* list, const char* what) {
        ASSERT_GT(list->model()->rowCount(), 0) << what;
        // Lays the rows out now and lets pending events run, so that the rectangles and the scroll
        // bar's range read below belong to the present contents and width.
        list->doItemsLayout();
        QCoreApplication::processEvents();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            // The furthest point scrolling can bring into view: a viewport of 200 with a scroll
            // maximum of 80 reaches 280, so a row 280 wide passes and one of 281 fails.
            const int reach = list->viewport()->width() + list->horizontalScrollBar()->maximum();
            EXPECT_LE(rect.width(), reach) << what << " row " << row;
        }
    }

    FakePrinter printer;
    QtScreen screen;
    QtDialogs dialogs;
    FakeShell shell;
    QTemporaryDir settings;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WaylandProofText, TheProofsWordsAreWholeOnEverySheetListAndField) {
    QTabWidget* pages = window->pageTabs();
    // The user's colour list holds colours, so that it shows their notes.
    auto* userList = window->specifiedColorPage()->colorList()->listView();
    // The rows must exist before setData, which needs a valid index.
    userList->model()->insertRows(0, 2);
    userList->model()->setData(userList->model()->index(0, 0), QStringLiteral("FF0000"));
    userList->model()->setData(userList->model()->index(1, 0), QStringLiteral("0000FF"));

    for (int page = 0; page < 4; ++page) {
        pages->setCurrentIndex(page);
        QWidget* shown = pages->currentWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isVisible(); }, kBound));
        SCOPED_TRACE(pages->tabText(page).toStdString());
        if (page == 3) {
            // The web colour sheet draws the colours chosen: all of them.
            for (const char* button : {"SpeedButton1", "SBwebcolordisp"}) {
                auto* pressed = shown->findChild<QAbstractButton*>(QString::fromLatin1(button));
                ASSERT_NE(pressed, nullptr) << button;
                QTest::mouseClick(pressed, Qt::LeftButton);
            }
        }
        for (PaintBox* box : shown->findChildren<PaintBox*>()) {
            // A box that is hidden, has no area or has no paint handler shows the user no text, so
            // it is passed over.
            if (!box->isVisible() || box->size().isEmpty() || !box->onPaint) continue;
            // The canvas has the box's logical size, so text widths compare directly with
            // box->width() whatever the output's scale.
            MeasuringCanvas canvas(box->size());
            // Runs the box's own paint handler on the measuring canvas, which fills canvas.texts.
            box->drawThrough(canvas, box->onPaint);
            int proofLines = 0;
            for (const MeasuringCanvas::Text& text : canvas.texts) {
                if (!text.text.contains(QStringLiteral("色校正"))) continue;
                ++proofLines;
                // The right edge may touch the box's edge: in a box 420 wide, a text at 20 may be
                // 400 wide but not 401.
                EXPECT_LE(text.x + text.width, box->width()) << text.text.toStdString();
                EXPECT_TRUE(text.text.contains(QStringLiteral("黒点補正")))
                    << text.text.toStdString();
            }
            // Exactly one such line is expected. With none, the loop above would have checked
            // nothing and passed.
            EXPECT_EQ(proofLines, 1) << box->objectName().toStdString();
        }
    }
    expectRowsReachable(userList, "the colour list");
    pages->setCurrentIndex(3);
    auto* webList = window->findChild<ColumnListBox*>(QStringLiteral("ListBoxWebName"));
    ASSERT_NE(webList, nullptr);
    expectRowsReachable(webList, "the web colour list");
    // In columns side by side, a column holds an entry with its notes whole.
    webList->setColumns(3);
    QCoreApplication::processEvents();
    QStyleOptionViewItem option;
    option.initFrom(webList);
    option.font = webList->font();
    const QModelIndex first = webList->model()->index(0, 0);
    // The delegate's size hint is the width an entry needs in the list's font; visualRect is the
    // width its column gives it.
    EXPECT_GE(webList->visualRect(first).width(), webList->itemDelegate()->sizeHint(option, first).width());
    expectRowsReachable(webList, "the web colour list in three columns");

    pages->setCurrentIndex(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages->currentWidget()->isVisible(); }, kBound));
    for (const char* name : {"ESproof", "ESproofFrom"}) {
        auto* field = window->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_FALSE(field->text().isEmpty()) << name;
        // heightForWidth is the height the text needs when wrapped at the field's present width. A
        // field 15 high whose text needs 30 would cut its second line.
        EXPECT_GE(field->height(), field->heightForWidth(field->width())) << name;
    }
}

}  // namespace
}  // namespace vex::test
