// A printer is called a network printer without a queue when the print
// system marks it as found on the network, or when it is the temporary
// queue the print system made for such a printer once it was used: that
// queue loses the mark, and calling it "a queue without a driver" sent a
// user looking for a driver that a network printer never has.
#include <gtest/gtest.h>

#if defined(VEXMIRA_HAVE_CUPS)
#include <cups/cups.h>

#include "printing/cups/cups_access.h"

namespace vex::print_queue {
namespace {

struct MarkCase {
    const char* name;
    const char* type;       // printer-type, or null for none
    const char* temporary;  // printer-is-temporary, or null for none
    bool network;
};

void PrintTo(const MarkCase& row, std::ostream* out) { *out << row.name; }

class NetworkPrinterMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(NetworkPrinterMark, NamesThePrintersWithoutAQueueOfTheirOwn) {
    const MarkCase& row = GetParam();
    cups_dest_t dest{};
    if (row.type) dest.num_options = cupsAddOption("printer-type", row.type, dest.num_options, &dest.options);
    if (row.temporary)
        dest.num_options = cupsAddOption("printer-is-temporary", row.temporary, dest.num_options, &dest.options);
    EXPECT_EQ(isNetworkPrinter(cupsFunctions(), dest), row.network);
    cupsFreeOptions(dest.num_options, dest.options);
}

const std::string discovered = std::to_string(CUPS_PRINTER_DISCOVERED | CUPS_PRINTER_COLOR);
const std::string queue = std::to_string(CUPS_PRINTER_COLOR | CUPS_PRINTER_REMOTE);

INSTANTIATE_TEST_SUITE_P(
    Marks, NetworkPrinterMark,
    ::testing::Values(MarkCase{"Announced", discovered.c_str(), nullptr, true},
                      MarkCase{"TemporaryQueueForIt", queue.c_str(), "true", true},
                      MarkCase{"OrdinaryQueue", queue.c_str(), "false", false},
                      MarkCase{"NothingSaid", nullptr, nullptr, false}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex::print_queue
#endif
