#pragma once

#include <string>

#include <QString>

namespace vex::test {

// The test print queues of scripts/print-queue-up: "VexPDF" (the default,
// no margins), "VexPDFMargins" (margins, A4 by default) and "VexPDFLetter"
// (the same margins, Letter by default), all writing PDF files into one
// folder.
QString testQueueName();
QString testQueueOutputFolder();

// True when the test queue is there; otherwise the caller skips, unless
// VEXMIRA_REQUIRE_CUPS=1 asks for a failure instead.
bool testQueueAvailable(const QStringList& printers);
bool cupsRequired();

// Ends a test's set-up for want of the print system: a failure when
// VEXMIRA_REQUIRE_CUPS=1 asks for it, a skip otherwise. The caller returns
// right after.
void printSystemMissing(const std::string& why);

// The complete PDF the queue wrote for job `jobId`, waiting for it up to
// `timeoutMs`; empty when it did not arrive.
QString waitForQueueOutput(int jobId, int timeoutMs);

}  // namespace vex::test
