// The 140 web colours as each label mode lists them, one row per mode,
// seen where the program shows them: the catalogue's list for the mode,
// the web colour page's list once the mode is chosen, and the command
// line's sheet of all of them on a one-cell grid (the first entry drawn).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "colors/web_colors.h"
#include "entry/web_color_page.h"
#include "support/cli_sheet_test.h"
#include "support/program_arguments.h"

namespace vex {
namespace {

struct ModeCase {
    int mode;           // the label mode (the combo box's index, --web-mode)
    const char* first;  // the list's first and last entries
    const char* last;
    const char* firstCode;  // the first entry's colour
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "mode " << c.mode;
}

const ModeCase kModes[] = {
    {0, "aliceblue", "yellowgreen", "F0F8FF"},
    {1, "aliceblue", "yellowgreen", "F0F8FF"},
    {2, "#F0F8FF", "#9ACD32", "F0F8FF"},
    {3, "aliceblue - #F0F8FF", "yellowgreen - #9ACD32", "F0F8FF"},
    {4, "black", "white", "000000"},
    {5, "#000000", "#FFFFFF", "000000"},
    {6, "black - #000000", "white - #FFFFFF", "000000"},
};

class WebCatalogueViews : public test::CliSheetTest,
                          public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WebCatalogueViews, ListTheModesEntriesInItsOrderAndForm) {
    const ModeCase& c = GetParam();
    const QString first = QString::fromLatin1(c.first);
    const QString last = QString::fromLatin1(c.last);
    {
        SCOPED_TRACE("the catalogue's list");
        const std::vector<std::string> list = webColorList(webListKindForMode(c.mode));
        ASSERT_EQ(list.size(), 140u);
        EXPECT_EQ(QString::fromStdString(list.front()), first);
        EXPECT_EQ(QString::fromStdString(list.back()), last);
    }
    {
        SCOPED_TRACE("the page's list");
        WebColorPage page(context);
        page.FillWebColorList(1);
        auto* mode = page.findChild<QComboBox*>(QStringLiteral("CBwebcolorName"));
        auto* list = page.findChild<QListWidget*>(QStringLiteral("ListBoxWebName"));
        auto* count = page.findChild<QLabel*>(QStringLiteral("Lwebcolor"));
        ASSERT_TRUE(mode && list && count);
        // From a mode listing names in the other order, with two selected.
        mode->setCurrentIndex(c.mode <= 1 ? 4 : 1);
        for (const QString& name : {QStringLiteral("red"), QStringLiteral("tan")}) {
            const auto found = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            found.front()->setSelected(true);
        }
        page.onSelectionChanged();
        mode->setCurrentIndex(c.mode);
        ASSERT_EQ(list->count(), 140);
        EXPECT_EQ(list->item(0)->text(), first);
        EXPECT_EQ(list->item(139)->text(), last);
        EXPECT_TRUE(list->selectedItems().isEmpty()) << "a new list drops the selection";
        EXPECT_EQ(count->text(), QStringLiteral("2選択"))
            << "the count stays until the user selects";
    }
    {
        SCOPED_TRACE("the command line's sheet");
        const QByteArray mode = QByteArray::number(c.mode);
        const CommandLine line(
            test::arguments({"--sheet", "web", "--web-mode", mode.constData(), "--select", "all",
                             "--rows", "1", "--columns", "1", "--print"}));
        const auto& job = printJob(line);
        int swatches = 0;
        for (const auto& call : job.calls) {
            if (call.kind != test::RecordingCanvas::Kind::Rectangle) continue;
            ++swatches;
            EXPECT_EQ(call.brush.color, WebCodeToColor(c.firstCode));
        }
        EXPECT_EQ(swatches, 1);
        // Mode 0 labels the cell with an empty text; the others with the entry.
        EXPECT_EQ(textsAfterHeader(job.calls), QStringList{c.mode == 0 ? QString() : first});
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WebCatalogueViews, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return "Mode" + std::to_string(info.param.mode);
                         });

}  // namespace
}  // namespace vex
