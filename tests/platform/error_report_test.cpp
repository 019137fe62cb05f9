/*
 * Checks how a failure becomes the text of an error box: errorReportText closes a message with a
 * full stop where one is needed, and runGuarded catches what its function throws and passes the
 * finished text to the dialogs. The scripted dialogs record each error, so the second test can
 * read them back afterwards.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/error_report.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

TEST(ErrorReport, AppendsAFullStopUnlessTheTextEndsAtOrBelowIt) {
    struct Case {
        QString message, shown;
    };
    const Case cases[] = {
        {QStringLiteral("印刷実行中です"), QStringLiteral("印刷実行中です.")},
        {QStringLiteral("Disk full"), QStringLiteral("Disk full.")},
        {QStringLiteral("Done."), QStringLiteral("Done.")},
        {QStringLiteral("Really?"), QStringLiteral("Really?.")},  // '?' sorts above '.'
        {QStringLiteral("a - "), QStringLiteral("a - ")},         // ' ' sorts below '.'
        {QStringLiteral("(x)"), QStringLiteral("(x)")},           // ')' sorts below '.'
        {QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(errorReportText(c.message), c.shown) << c.message.toStdString();
}

TEST(ErrorReport, GuardReportsWithTheApplicationTitleAndGoesOn) {
    test::ScriptedDialogs dialogs;
    EXPECT_TRUE(runGuarded(dialogs, nullptr, [] {}));
    EXPECT_TRUE(dialogs.errors.empty());

    EXPECT_FALSE(runGuarded(dialogs, nullptr, [] { throw PrinterError(QStringLiteral("印刷実行中です")); }));
    EXPECT_FALSE(runGuarded(dialogs, nullptr, [] { throw std::runtime_error("plain failure"); }));
    EXPECT_FALSE(runGuarded(dialogs, nullptr, [] { throw 42; }));
    // Three throws give three boxes and the run without a throw none. The count is asserted first
    // because the lines below index into the list.
    ASSERT_EQ(dialogs.errors.size(), 3u);
    EXPECT_EQ(dialogs.errors[0].caption, QStringLiteral("Vexmira"));
    EXPECT_EQ(dialogs.errors[0].text, QStringLiteral("印刷実行中です."));
    EXPECT_EQ(dialogs.errors[1].text, QStringLiteral("plain failure."));
    // A thrown int carries no message, so only the presence of some text is checked.
    EXPECT_FALSE(dialogs.errors[2].text.isEmpty());
}

}  // namespace
}  // namespace vex
