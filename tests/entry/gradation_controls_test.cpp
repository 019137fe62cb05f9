/*
 * Exercises the input controls of the gradation page: three hex edits with scroll bars, an
 * interval, a count and an on-screen hex keypad. The tests work with real key and mouse events on
 * a shown window, because the keypad types into whichever edit has the focus. Scroll bars write to
 * their edits but never the reverse, and each edit has its own length rule. The count may hold odd
 * text for a while; it is pulled into 1 to 16 when the focus leaves, and text that is no number
 * reads as 1.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <limits>

#include "entry/gradation_controls.h"
#include "widgets/spin_edit.h"

namespace vex {
namespace {

class GradationControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controls.resize(257, 400);
        controls.show();
        controls.activateWindow();
        // Focus works reliably only in an active window, so the tests wait for that. A failure
        // here in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&controls));
    }

    template <typename T>
    T* child(const char* name) {
        T* found = controls.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        // A compound widget may pass the focus on to an inner one, so a focused descendant counts
        // as well.
        ASSERT_EQ(controls.focusWidget() == widget || widget->isAncestorOf(controls.focusWidget()),
                  true);
    }
    // Sends a true mouse click rather than calling the slot, so a button that took the focus on
    // being clicked would be noticed.
    void press(const char* key) { QTest::mouseClick(child<QToolButton>(key), Qt::LeftButton); }

    GradationControls controls;
};

TEST_F(GradationControlsTest, StartsWithBlackStartIntervalFFAndCountOne) {
    EXPECT_EQ(controls.startText(), QStringLiteral("$000000"));
    EXPECT_EQ(controls.intervalText(), QStringLiteral("$FF"));
    EXPECT_EQ(controls.count(), 1);
    EXPECT_EQ(child<QLabel>("Label14")->text(), QStringLiteral("●表示数　(1-16)"));
    EXPECT_EQ(child<QToolButton>("SBdisp")->text(), QStringLiteral("表示"));
    EXPECT_EQ(child<QScrollBar>("SBG")->geometry(), QRect(16, 144, 185, 16));
    EXPECT_EQ(controls.property("helpContext").toInt(), 163);
    EXPECT_EQ(child<QLineEdit>("E16")->property("helpContext").toInt(), 163);
    // The keypad reads 0 1 2 3 / 4 5 6 7 / 8 9 A B / C D E F.
    EXPECT_EQ(child<QToolButton>("SB_A")->geometry(), QRect(36, 36, 15, 14));
    EXPECT_EQ(child<QToolButton>("SB_F")->geometry(), QRect(52, 52, 15, 14));
    EXPECT_EQ(child<QToolButton>("SB_F")->text(), QStringLiteral("F"));
}

TEST_F(GradationControlsTest, ScrollBarsWriteTheirEditsButEditsNeverMoveThem) {
    child<QScrollBar>("SBR")->setValue(10);
    EXPECT_EQ(controls.redEdit()->text(), QStringLiteral("0A"));
    child<QScrollBar>("SBB")->setValue(255);
    EXPECT_EQ(controls.blueEdit()->text(), QStringLiteral("FF"));
    // The start text joins the red, green and blue edits in that order behind a "$": 0A, 00 and
    // FF.
    EXPECT_EQ(controls.startText(), QStringLiteral("$0A00FF"));

    auto* sbg = child<QScrollBar>("SBG");
    sbg->setValue(3);
    controls.greenEdit()->clear();
    QTest::keyClicks(controls.greenEdit(), QStringLiteral("80"));
    EXPECT_EQ(sbg->value(), 3);
    // The bar still stands at 3 although the edit says 80, so a page step of 16 gives 19, which is
    // 13 in hex. The typed 80 is overwritten, not added to.
    sbg->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(controls.greenEdit()->text(), QStringLiteral("13"));
}

TEST_F(GradationControlsTest, LengthRulesOfTheFirstEditAndTheInterval) {
    QLineEdit* er = controls.redEdit();
    er->clear();
    QTest::keyClicks(er, QStringLiteral("1234"));
    EXPECT_EQ(er->text(), QStringLiteral("1234"));
    // Four characters are let through, but the fifth cuts the text back to its first two, so
    // "12345" becomes "12".
    QTest::keyClicks(er, QStringLiteral("5"));
    EXPECT_EQ(er->text(), QStringLiteral("12"));

    controls.greenEdit()->setText(
        QStringLiteral("123456789"));  // no length rule on the green and blue edits
    EXPECT_EQ(controls.greenEdit()->text(), QStringLiteral("123456789"));

    QLineEdit* interval = controls.intervalEdit();
    interval->setText(QStringLiteral("ABCDEF"));
    // The caret is set at the end so that the 7 would be appended. At six characters the interval
    // simply takes no more, unlike the first edit, which cuts its text.
    interval->end(false);
    QTest::keyClicks(interval, QStringLiteral("7"));
    EXPECT_EQ(interval->text(), QStringLiteral("ABCDEF"));
}

TEST_F(GradationControlsTest, KeypadTypesIntoTheFocusedEditAtItsCaret) {
    QLineEdit* interval = controls.intervalEdit();
    focus(interval);
    interval->end(false);
    press("SB_A");
    // The edit itself holds "FF" without the "$" that intervalText adds, so the A at the end gives
    // "FFA".
    EXPECT_EQ(interval->text(), QStringLiteral("FFA"));
    EXPECT_EQ(controls.focusWidget(), interval);  // the keypad never takes the focus

    // The insertion replaces the selection and runs the length rule.
    QLineEdit* er = controls.redEdit();
    focus(er);
    er->selectAll();
    press("SB_1");
    press("SB_2");
    press("SB_3");
    press("SB_4");
    EXPECT_EQ(er->text(), QStringLiteral("1234"));
    press("SB_5");
    EXPECT_EQ(er->text(), QStringLiteral("12"));
}

TEST_F(GradationControlsTest, KeypadDoesNothingWhenTheFocusIsNotOnAnEdit) {
    // A scroll bar takes the focus, so no edit is there to receive the digit, and all the inputs
    // must keep their starting values.
    focus(child<QScrollBar>("SBR"));
    press("SB_7");
    EXPECT_EQ(controls.startText(), QStringLiteral("$000000"));
    EXPECT_EQ(controls.intervalText(), QStringLiteral("$FF"));
    EXPECT_EQ(controls.countEdit()->text(), QStringLiteral("1"));

    // Only the keypad's own buttons type.
    controls.onKeypadClicked(child<QToolButton>("SBdisp"));
    EXPECT_EQ(controls.intervalText(), QStringLiteral("$FF"));
}

TEST_F(GradationControlsTest, SpinBoxRefusesTypedLettersButTheKeypadPutsThemIn) {
    SpinEdit* spin = controls.countEdit();
    focus(spin);
    spin->selectAll();
    // The spin box drops typed x and y and keeps the digits, which leaves 12.
    QTest::keyClicks(spin, QStringLiteral("x1y2"));
    EXPECT_EQ(spin->text(), QStringLiteral("12"));
    EXPECT_EQ(controls.count(), 12);

    spin->selectAll();
    // Keypad input goes around that filter: the A replaces the selected text although it is no
    // decimal digit.
    press("SB_A");
    EXPECT_EQ(spin->text(), QStringLiteral("A"));
    EXPECT_EQ(controls.count(), 1);  // not a number: reads as the minimum
    press("SB_B");
    press("SB_C");
    press("SB_D");
    press("SB_E");
    EXPECT_EQ(spin->text(), QStringLiteral("ABCD"));  // at most four characters
}

TEST_F(GradationControlsTest, SpinBoxPullsValuesBackIntoRangeWhenItLosesTheFocus) {
    SpinEdit* spin = controls.countEdit();
    struct Case {
        const char* typed;
        const char* afterLeaving;
        int count;
    };
    const Case cases[] = {
        {"20", "16", 16}, {"0", "1", 1}, {"-5", "1", 1}, {"7", "7", 7}, {"9999", "16", 16}};
    for (const Case& c : cases) {
        focus(spin);
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        // While the focus is still inside, value() gives the typed number as it is, for example 20
        // or -5. Every text in the table is a valid integer, so taking the optional's value cannot
        // throw.
        EXPECT_EQ(spin->value(), readDecimalInteger(QString::fromLatin1(c.typed)).value())
            << c.typed;
        // Moving the focus away triggers the correction: 20 and 9999 become 16, 0 and -5 become 1,
        // and 7 stays.
        focus(controls.intervalEdit());
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.afterLeaving)) << c.typed;
        EXPECT_EQ(controls.count(), c.count) << c.typed;
    }
    // Letters stay after leaving and still read as 1.
    focus(spin);
    spin->selectAll();
    press("SB_F");
    focus(controls.intervalEdit());
    EXPECT_EQ(spin->text(), QStringLiteral("F"));
    EXPECT_EQ(controls.count(), 1);
}

TEST_F(GradationControlsTest, SpinArrowsStepWithinTheRange) {
    SpinEdit* spin = controls.countEdit();
    spin->stepBy(-1);
    EXPECT_EQ(controls.count(), 1);
    spin->stepBy(5);
    EXPECT_EQ(controls.count(), 6);
    // Steps stop at the ends of the range instead of wrapping: 6 plus 100 ends at 16, and 1 minus
    // 1 stays at 1.
    spin->stepBy(100);
    EXPECT_EQ(controls.count(), 16);
}

TEST(DecimalInteger, ReadsLikeTheSpinBoxValue) {
    EXPECT_EQ(readDecimalInteger(QStringLiteral("16")), 16);
    EXPECT_EQ(readDecimalInteger(QStringLiteral("+3")), 3);
    EXPECT_EQ(readDecimalInteger(QStringLiteral("-12")), -12);
    // The smallest int must be read directly; a reader that built the positive number first and
    // then negated it would overflow here.
    EXPECT_EQ(readDecimalInteger(QStringLiteral("-2147483648")), std::numeric_limits<int>::min());
    // The whole text has to be a number: a lone sign, a leading blank or a trailing letter gives
    // no value. 2147483648 is one more than the largest int and is refused, not wrapped.
    for (const char* bad :
         {"", "+", "-", "1.5", "1A", " 1", "2147483648", "99999999999999999999"}) {
        EXPECT_EQ(readDecimalInteger(QString::fromLatin1(bad)), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace vex
