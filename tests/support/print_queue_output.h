#pragma once

#include <QString>

namespace vex::test {

// The test print queues of scripts/print-queue-up: "VexPDF" (the default,
// no margins) and "VexPDFMargins", both writing PDF files into one folder.
QString testQueueName();
QString testQueueOutputFolder();

// True when the test queue is there; otherwise the caller skips, unless
// VEXMIRA_REQUIRE_CUPS=1 asks for a failure instead.
bool testQueueAvailable(const QStringList& printers);
bool cupsRequired();

// The complete PDF the queue wrote for job `jobId`, waiting for it up to
// `timeoutMs`; empty when it did not arrive.
QString waitForQueueOutput(int jobId, int timeoutMs);

}  // namespace vex::test
