/*
 * Finds the PDF a CUPS test queue wrote for a job by polling the output folder for its job number,
 * and lets the environment decide whether a missing print system skips a test or fails it.
 */
#include "support/print_queue_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTest>

#include "support/pdf_raster.h"

namespace vex::test {

QString testQueueName() { return QStringLiteral("VexPDF"); }

QString testQueueOutputFolder() {
    const QString folder = qEnvironmentVariable("VEXMIRA_CUPS_OUT");
    return folder.isEmpty() ? QStringLiteral("/tmp/vexmira-cups-out") : folder;
}

bool testQueueAvailable(const QStringList& printers) { return printers.contains(testQueueName()); }

// Only the exact value "1" counts; unset, "0" or "true" all leave CUPS optional.
bool cupsRequired() { return qEnvironmentVariable("VEXMIRA_REQUIRE_CUPS") == QLatin1String("1"); }

QString waitForQueueOutput(int jobId, int timeoutMs) {
    // cups-pdf names its files "<title>-job_<id>.pdf".
    const QDir folder(testQueueOutputFolder());
    // The text on both sides of the number makes the match exact, so job 1 does not pick up
    // "title-job_12.pdf".
    const QString pattern = QStringLiteral("*-job_%1.pdf").arg(jobId);
    QString found;
    const bool arrived = QTest::qWaitFor(
        [&] {
            const QStringList names = folder.entryList({pattern}, QDir::Files);
            if (names.isEmpty()) return false;
            found = folder.filePath(names.constFirst());
            return true;
        },
        timeoutMs);
    if (!arrived) return {};
    // The file may still be growing when its name is found. This second wait starts with a fresh
    // `timeoutMs`.
    return waitForCompletePdf(found, timeoutMs) ? found : QString();
}

void printSystemMissing(const std::string& why) {
    // GTEST_FAIL returns from this function, so the skip is reached only when CUPS is optional.
    if (cupsRequired()) GTEST_FAIL() << why;
    GTEST_SKIP() << why;
}

}  // namespace vex::test
