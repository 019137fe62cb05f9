/*
 * Checks the helpers that put messages together from Japanese and English pieces: ending and
 * joining sentences, setting words after a name, the text of an error report, and the reason given
 * for a print system failure. Sentence endings and reasons are tables of named rows run through
 * one parameterised test each, while the other helpers have plain tests. The reason test passes
 * its result on through endSentence(), so it also checks that the two fit together in one message.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <cstring>

#include "platform/error_report.h"
#include "printing/print_system_reason.h"
#include "platform/sentences.h"
#include "support/sentence_faults.h"

namespace vex {
namespace {

// One row: the sentence given and the same sentence as it should end.
struct Ending {
    const char* name;
    QString sentence;
    QString ended;
};

// Rows are named by their name in the test list too.
void PrintTo(const Ending& row, std::ostream* out) { *out << row.name; }

class EndSentence : public ::testing::TestWithParam<Ending> {};

// Ending is repeatable: a text that passes through endSentence() a second time gains no second
// full stop.
TEST_P(EndSentence, EndsEachSentenceOnceInItsLanguage) {
    EXPECT_EQ(endSentence(GetParam().sentence), GetParam().ended);
    EXPECT_EQ(endSentence(endSentence(GetParam().sentence)), GetParam().ended) << "ended twice";
}

// The rows fix how the stop is picked. A sentence with Japanese in it takes "。" even when its last
// characters are Latin, as in "function.)。", while "Disk full" takes ".". A question mark already
// counts as an end, a trailing space is dropped, and an empty text stays empty instead of becoming
// a lone stop.
INSTANTIATE_TEST_SUITE_P(
    Sentences, EndSentence,
    ::testing::Values(Ending{"Japanese", QStringLiteral("PDF プリンタを使います"), QStringLiteral("PDF プリンタを使います。")},
                      Ending{"JapaneseEnded", QStringLiteral("PDF プリンタを使います。"), QStringLiteral("PDF プリンタを使います。")},
                      Ending{"JapaneseQuestion", QStringLiteral("続けますか？"), QStringLiteral("続けますか？")},
                      Ending{"JapaneseEndingInALatinReason",
                             QStringLiteral("接続が切れました (Error in the pull function.)"),
                             QStringLiteral("接続が切れました (Error in the pull function.)。")},
                      Ending{"English", QStringLiteral("Disk full"), QStringLiteral("Disk full.")},
                      Ending{"EnglishEnded", QStringLiteral("Disk full."), QStringLiteral("Disk full.")},
                      Ending{"TrailingSpace", QStringLiteral("使います。 "), QStringLiteral("使います。")},
                      Ending{"Empty", QString(), QString()}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// Parts are ended first and joined afterwards, so a part that already has its stop is not given
// another. By default each goes on its own line.
TEST(JoinSentences, EachEndedOnceOnLinesOrOneLine) {
    const QStringList parts{QStringLiteral("印刷システムが 15 秒以内に応答しませんでした"),
                            QStringLiteral("PDF プリンタを使います。")};
    EXPECT_EQ(joinSentences(parts),
              QStringLiteral("印刷システムが 15 秒以内に応答しませんでした。\nPDF プリンタを使います。"));
    EXPECT_EQ(joinSentences(parts, QString()),
              QStringLiteral("印刷システムが 15 秒以内に応答しませんでした。PDF プリンタを使います。"));
    // On one line English sentences need a space between them, where the Japanese ones above
    // follow each other directly.
    EXPECT_EQ(joinSentences({QStringLiteral("Disk full"), QStringLiteral("Try again")}, QString()),
              QStringLiteral("Disk full. Try again."));
    // An empty part is left out altogether, with no stop and no line break of its own.
    EXPECT_EQ(joinSentences({QString(), QStringLiteral("使います")}), QStringLiteral("使います。"));
}

// The name decides the space, not the words after it: "VexIPP" gains one before "が", and after a
// Japanese name even a space that the words bring along is removed.
TEST(NameThen, ASpaceOnlyAfterALatinName) {
    EXPECT_EQ(nameThen(QStringLiteral("印刷システム"), QStringLiteral("が応答しません")),
              QStringLiteral("印刷システムが応答しません"));
    EXPECT_EQ(nameThen(QStringLiteral("VexIPP"), QStringLiteral("が応答しません")),
              QStringLiteral("VexIPP が応答しません"));
    EXPECT_EQ(nameThen(QStringLiteral("事務所のプリンタ"), QStringLiteral(" の応答を待っています…")),
              QStringLiteral("事務所のプリンタの応答を待っています…"));
}

// The error report ends a Japanese sentence that has its full stop no
// further.
TEST(ErrorReportText, AJapaneseFullStopEndsTheReport) {
    EXPECT_EQ(errorReportText(QStringLiteral("応答しませんでした。\nPDF プリンタを使います。")),
              QStringLiteral("応答しませんでした。\nPDF プリンタを使います。"));
    EXPECT_EQ(errorReportText(QStringLiteral("本当ですか？")), QStringLiteral("本当ですか？"));
}

// One row: the IPP status and the library's words go in, and `reason` is what should come out.
struct Reason {
    const char* name;
    int ippStatus;
    QString original;
    QString reason;
};

// Rows are named by their name in the test list too.
void PrintTo(const Reason& row, std::ostream* out) { *out << row.name; }

class PrintSystemReason : public ::testing::TestWithParam<Reason> {};

TEST_P(PrintSystemReason, SaysTheReasonInJapaneseWithTheLibrarysWords) {
    const QString reason = printSystemReason(GetParam().ippStatus, GetParam().original);
    EXPECT_EQ(reason, GetParam().reason);
    // A reason whose meaning is known leaves no English sentence inside the
    // Japanese one.
    if (reason == GetParam().original) return;
    // The reason is judged inside a whole message, because a stop or an English sentence left in
    // the middle shows only there.
    const QString sentence = QStringLiteral("印刷システムに接続できません: %1").arg(reason);
    EXPECT_EQ(test::sentenceFaults(endSentence(sentence)), QStringList()) << sentence.toStdString();
}

// Many rows share this status, so their different reasons can come only from the words given with
// it.
constexpr int kServiceUnavailable = 0x0502;

// The wording of system errors differs between systems, so rows build both the given and the
// expected text from this call. The text is copied at once, since a later strerror() may overwrite
// its buffer.
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The rows show which source wins. Words with a known meaning come before the status: 0x0502 with
// the pull function's error is a lost connection, whereas the same status with "Bad things" falls
// back to the status's own meaning. With 0x0400 and unknown words neither helps, and the words are
// returned unchanged. EHOSTDOWN is not defined on every platform, hence the condition around its
// row.
const Reason kReasons[] = {
    Reason{"ConnectionLost", kServiceUnavailable, QStringLiteral("Error in the pull function."),
           QStringLiteral("接続が切れました (Error in the pull function.)")},
    Reason{"ConnectionReset", kServiceUnavailable, systemText(ECONNRESET),
           QStringLiteral("接続が切れました (%1)").arg(systemText(ECONNRESET))},
    Reason{"Refused", kServiceUnavailable, systemText(ECONNREFUSED),
           QStringLiteral("接続を拒否されました (%1)").arg(systemText(ECONNREFUSED))},
#ifdef EHOSTDOWN
    Reason{"HostDown", kServiceUnavailable, systemText(EHOSTDOWN),
           QStringLiteral("相手が応答しません (%1)").arg(systemText(EHOSTDOWN))},
#endif
    Reason{"TimedOut", kServiceUnavailable, systemText(ETIMEDOUT),
           QStringLiteral("時間内に応答がありませんでした (%1)").arg(systemText(ETIMEDOUT))},
    Reason{"SocketNotFound", kServiceUnavailable, systemText(ENOENT),
           QStringLiteral("見つかりません (%1)").arg(systemText(ENOENT))},
    Reason{"PrinterNotFound", 0x0406, QStringLiteral("The printer or class does not exist."),
           QStringLiteral("見つかりません (The printer or class does not exist.)")},
    Reason{"Unsupported", 0x0501, QStringLiteral("client-error-operation-not-supported"),
           QStringLiteral("対応していない操作です (client-error-operation-not-supported)")},
    Reason{"UnsupportedFormat", 0x040A, QStringLiteral("Unsupported document-format \"x\"."),
           QStringLiteral("対応していない文書形式です (Unsupported document-format \"x\".)")},
    Reason{"ServiceUnavailableOtherwise", kServiceUnavailable, QStringLiteral("Bad things"),
           QStringLiteral("印刷システムを利用できません (Bad things)")},
    Reason{"UnknownStaysAsItIs", 0x0400, QStringLiteral("Bad request"), QStringLiteral("Bad request")},
    // A success text is never given as a reason.
    Reason{"ClosedWithoutASystemError", 0x0500, systemText(0), QStringLiteral("印刷システムが接続を閉じました")},
    Reason{"SuccessWordsDropped", kServiceUnavailable, QStringLiteral("successful-ok"),
           QStringLiteral("印刷システムを利用できません")},
    Reason{"AlreadyJapanese", kServiceUnavailable, QStringLiteral("接続できません"),
           QStringLiteral("接続できません")},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PrintSystemReason, ::testing::ValuesIn(kReasons),
    [](const ::testing::TestParamInfo<Reason>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex
