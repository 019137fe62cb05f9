/*
 * Drives the colour list panel through its slots and buttons against a fake platform, so that no
 * real dialog opens. The fake hands out prepared dialog answers and records each warning, error
 * and file dialog, while the panel's drawSheet callback is replaced by a counter. A test usually
 * sets a list, acts, and then compares the items, the selection and the number of draws. The draw
 * count matters as much as the list, because several actions redraw even when they change nothing.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "entry/color_list_file.h"
#include "entry/color_list_panel.h"
#include "platform/app_context.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

class ColorListPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        panel.drawSheet = [this] { ++draws; };
    }
    // Setting the items comes before selecting, since the index refers to the new list. The
    // counter is cleared last, so a test counts only the draws of its own actions.
    void setList(const QStringList& items, int selected) {
        panel.setItems(items);
        panel.select(selected);
        draws = 0;
    }
    // Goes through the entry field, as a user would, so the panel's own treatment of the text is
    // part of what is tested.
    void add(const QString& entry) {
        panel.colorEntry()->setText(entry);
        panel.onAddClicked();
    }
    // Finds the button by its object name, not its caption. A failed ASSERT leaves only this
    // helper, not the calling test, so the test goes on to its own checks.
    void click(const char* name) {
        auto* button = panel.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // The order of these members matters: context is built from fake and panel from context, and
    // destruction runs the other way, so the panel goes before what it was built on.
    test::FakePlatform fake;
    AppContext context{fake.platform()};
    ColorListPanel panel{context};
    int draws = 0;
};

TEST_F(ColorListPanelTest, AddPutsTheEntryOnTopSelectedAndDraws) {
    add(QString());
    EXPECT_TRUE(panel.items().isEmpty());
    EXPECT_EQ(draws, 0);  // an empty entry does nothing at all

    add(QStringLiteral("ABC"));
    add(QStringLiteral("xyz"));
    add(QStringLiteral("1234567"));
    // The newest item comes first. Of seven characters the last six are kept, so "1234567" becomes
    // "234567", while the shorter "ABC" is not padded and "xyz" is taken although it is no hex
    // number.
    EXPECT_EQ(panel.items(), (QStringList{QStringLiteral("234567"), QStringLiteral("xyz"),
                                          QStringLiteral("ABC")}));
    EXPECT_EQ(panel.selectedIndex(), 0);
    EXPECT_EQ(draws, 3);
    EXPECT_TRUE(fake.dialogs.warnings.empty());
}

TEST_F(ColorListPanelTest, SeventeenthAddWarnsAndAddsAllTheSame) {
    setList(QStringList(16, QStringLiteral("000000")), -1);
    add(QStringLiteral("0000FF"));
    ASSERT_EQ(fake.dialogs.warnings.size(), 1u);
    EXPECT_EQ(fake.dialogs.warnings[0].caption, QStringLiteral("Vexmira"));
    EXPECT_EQ(fake.dialogs.warnings[0].text, QStringLiteral("16個以上は表示できません。"));
    // The warning does not block the action: the list grows from 16 to 17 items and is drawn once.
    EXPECT_EQ(panel.items().size(), 17);
    EXPECT_EQ(panel.items().first(), QStringLiteral("0000FF"));
    EXPECT_EQ(draws, 1);
}

// The warning starts with the 17th item: up to 16 are shown without one.
TEST_F(ColorListPanelTest, TheWarningBoundaryLiesBetweenTheSixteenthAndSeventeenthItem) {
    const struct {
        int before;
        bool warns;
    } cases[] = {{0, false}, {14, false}, {15, false}, {16, true}, {17, true}};
    for (const auto& c : cases) {
        // The fake collects warnings across calls, so without this the cases that expect none
        // would still see those of earlier ones.
        fake.dialogs.warnings.clear();
        setList(QStringList(c.before, QStringLiteral("000000")), -1);
        add(QStringLiteral("0000FF"));
        EXPECT_EQ(fake.dialogs.warnings.size(), c.warns ? 1u : 0u) << "add to " << c.before << " items";
        EXPECT_EQ(panel.items().size(), c.before + 1) << c.before;
    }
}

TEST_F(ColorListPanelTest, ColourDialogFillsTheEntryAndRemembersOnlyConfirmedColours) {
    // The answers are used in turn: a colour, a cancel, another colour. A TColor holds red in its
    // low byte, so clRed is written as "0000FF".
    fake.dialogs.colors = {clRed, std::nullopt, 0x00123456};
    panel.onChooseColorClicked();
    EXPECT_EQ(panel.colorEntry()->text(), QStringLiteral("0000FF"));
    panel.onChooseColorClicked();
    EXPECT_EQ(panel.colorEntry()->text(), QStringLiteral("000000"));  // cancelled
    panel.onChooseColorClicked();
    EXPECT_EQ(panel.colorEntry()->text(), QStringLiteral("123456"));
    // Each dialog opens with the last confirmed colour. The cancel puts "000000" into the entry,
    // yet the third dialog still starts from clRed and not from black.
    EXPECT_EQ(fake.dialogs.colorInitials, (std::vector<TColor>{clBlack, clRed, clRed}));
    EXPECT_EQ(draws, 0);
}

TEST_F(ColorListPanelTest, DeleteSelectsTheItemAboveOrTheFirst) {
    const QStringList five{"A", "B", "C", "D", "E"};
    struct Case {
        int selected;
        QStringList after;
        int selectedAfter;
    };
    // The selection moves to the deleted index minus one, but not below the first item: deleting 3
    // selects 2, and deleting 0 selects the new item 0.
    const Case cases[] = {
        {3, {"A", "B", "C", "E"}, 2},
        {0, {"B", "C", "D", "E"}, 0},
        {4, {"A", "B", "C", "D"}, 3},
        {-1, five, 0},  // nothing selected: nothing deleted, the first selected
    };
    for (const Case& c : cases) {
        setList(five, c.selected);
        panel.onDeleteClicked();
        EXPECT_EQ(panel.items(), c.after) << c.selected;
        EXPECT_EQ(panel.selectedIndex(), c.selectedAfter) << c.selected;
        EXPECT_EQ(draws, 1);
    }
    // An empty list has no first item to fall back on, so the selection stays at -1, but the sheet
    // is still drawn.
    setList({}, -1);
    panel.onDeleteClicked();
    EXPECT_EQ(panel.selectedIndex(), -1);
    EXPECT_EQ(draws, 1);
}

TEST_F(ColorListPanelTest, UpAndDownExchangeWithTheNeighbourAndAlwaysDraw) {
    const QStringList three{"A", "B", "C"};
    setList(three, 1);
    panel.onUpClicked();
    EXPECT_EQ(panel.items(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(panel.selectedIndex(), 0);
    panel.onUpClicked();  // the top item stays
    EXPECT_EQ(panel.items(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(draws, 2);

    setList(three, 1);
    panel.onDownClicked();
    EXPECT_EQ(panel.items(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(panel.selectedIndex(), 2);
    panel.onDownClicked();  // the bottom item stays
    EXPECT_EQ(panel.items(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(draws, 2);

    // With nothing selected there is nothing to exchange, yet each of the two clicks draws, which
    // gives the count of 2.
    setList(three, -1);
    panel.onUpClicked();
    panel.onDownClicked();
    EXPECT_EQ(panel.items(), three);
    EXPECT_EQ(draws, 2);
}

TEST_F(ColorListPanelTest, SaveAndLoadUseTheirOwnDialogSettingsAndRoundTrip) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("colors.dat"));
    // The empty item in the middle shows that blank lines survive the file and do not shift the
    // items after them.
    const QStringList list{QStringLiteral("0000FF"), QString(), QStringLiteral("xyz")};
    setList(list, 0);

    fake.dialogs.saveNames = {file};
    // Go by the effect and the caption, not the object name: SBloadcolor saves the list and
    // SBsavecolor, further down, loads it.
    click("SBloadcolor");  // caption "保存"
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1u);
    const FileDialogSettings save = fake.dialogs.fileDialogs[0];
    EXPECT_EQ(save.title, QStringLiteral("Vexmira－指定色の保存"));
    EXPECT_EQ(save.filter, QStringLiteral("データ(*.dat)|*.dat|すべて(*.*)|*.*"));
    EXPECT_EQ(save.defaultExtension, QStringLiteral("dat"));
    // Saving starts in the program's own folder, while loading passes an empty initial folder.
    // Title and folder differ between the two dialogs; filter and default extension are the same.
    EXPECT_EQ(save.initialDir, QCoreApplication::applicationDirPath());
    EXPECT_TRUE(save.overwritePrompt);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Comparing with the encoder's output ties the button to the file format without repeating the
    // bytes here.
    EXPECT_EQ(saved.readAll(), encodeColorList(list));
    EXPECT_EQ(draws, 1);

    // A different list is put in first, so that finding the saved items afterwards proves they
    // came from the file.
    setList({QStringLiteral("other")}, 0);
    fake.dialogs.openNames = {file};
    click("SBsavecolor");  // caption "読込み"
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 2u);
    const FileDialogSettings load = fake.dialogs.fileDialogs[1];
    EXPECT_EQ(load.title, QStringLiteral("Vexmira－指定色の読み込み"));
    EXPECT_EQ(load.filter, save.filter);
    EXPECT_EQ(load.defaultExtension, QStringLiteral("dat"));
    EXPECT_EQ(load.initialDir, QString());
    EXPECT_EQ(panel.items(), list);
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(fake.dialogs.errors.empty());

    // Cancelled dialogs change nothing but still draw.
    click("SBloadcolor");
    // The one prepared name for each dialog has been used up, so both now count as cancelled. Two
    // more draws on top of the one from loading make 3.
    click("SBsavecolor");
    EXPECT_EQ(panel.items(), list);
    EXPECT_EQ(draws, 3);
}

TEST_F(ColorListPanelTest, AFileErrorIsReportedAndLeavesTheListUndrawn) {
    QTemporaryDir dir;
    setList({QStringLiteral("0000FF")}, 0);
    fake.dialogs.openNames = {dir.filePath(QStringLiteral("none.dat"))};
    click("SBsavecolor");
    // The folder "missing" does not exist, so the file cannot be created there and the save fails.
    fake.dialogs.saveNames = {dir.filePath(QStringLiteral("missing/list.dat"))};
    click("SBloadcolor");
    ASSERT_EQ(fake.dialogs.errors.size(), 2u);
    EXPECT_EQ(fake.dialogs.errors[0].caption, QStringLiteral("Vexmira"));
    EXPECT_TRUE(fake.dialogs.errors[0].text.contains(QStringLiteral("none.dat")));
    EXPECT_TRUE(fake.dialogs.errors[1].text.contains(QStringLiteral("を作成できません")));
    // The failed load must not empty the list first. Unlike a cancelled dialog, a file error also
    // skips the draw.
    EXPECT_EQ(panel.items(), QStringList{QStringLiteral("0000FF")});
    EXPECT_EQ(draws, 0);
}

TEST_F(ColorListPanelTest, ControlsStandAtTheirPlaces) {
    EXPECT_EQ(panel.objectName(), QStringLiteral("PanelS5L"));
    EXPECT_EQ(panel.listView()->geometry(), QRect(8, 48, 129, 241));
    EXPECT_EQ(panel.colorEntry()->geometry(), QRect(8, 24, 129, 20));
    EXPECT_EQ(panel.findChild<QToolButton*>(QStringLiteral("SBloadcolor"))->text(),
              QStringLiteral("保存"));
    EXPECT_EQ(panel.findChild<QToolButton*>(QStringLiteral("SBsavecolor"))->text(),
              QStringLiteral("読込み"));
    EXPECT_EQ(panel.showButton()->geometry(), QRect(32, 304, 81, 33));
    EXPECT_EQ(panel.listView()->property("helpContext").toInt(), 265);
    // Only the low 24 bits reach the text: 0xFF000005 loses its top byte and gives "000005", still
    // padded to six digits.
    EXPECT_EQ(colorEntryText(static_cast<TColor>(0xFF000005u)), QStringLiteral("000005"));
}

}  // namespace
}  // namespace vex
