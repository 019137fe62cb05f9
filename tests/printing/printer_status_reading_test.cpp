// Reading a printer's state and supplies from its IPP attributes, as the
// print system's destination gives them (comma-joined options) and as the
// printer itself answers (one value each).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/printer_status_reading.h"
#include "printing/printer_status_names.h"

namespace vex {
namespace {

// The part of a Supply that the table compares. Its type and its low and high marks are not
// compared, so a misread mark shows up here only where it changes the kind, as in the waste tank
// case.
struct ExpectedSupply {
    const char* name;
    QStringList colors;
    // A percentage from 0 to 100, or one of the kLevel constants when the printer gave a code
    // instead of an amount.
    int level;
    SupplyKind kind;
};

struct StatusCase {
    const char* testName;
    StatusAttributes attributes;
    std::vector<ExpectedSupply> supplies;
    // Kept apart from an empty supply list because mergeStatus uses the flag to decide whose
    // supplies to take.
    bool levelsReported;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StatusCase. With it a failing case is reported by its name rather than as a dump of its bytes.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.testName; }

QStringList L(std::initializer_list<const char*> values) {
    QStringList list;
    for (const char* v : values) list << QString::fromUtf8(v);
    return list;
}

// Colours are compared as exact text, in upper case. The parser has to bring both sources to this
// form: "#00ffff" in marker-colors and colorantname=cyan in printer-supply both come out as kCyan.
const QString kBlack = QStringLiteral("#000000");
const QString kCyan = QStringLiteral("#00FFFF");
const QString kMagenta = QStringLiteral("#FF00FF");
const QString kYellow = QStringLiteral("#FFFF00");

class PrinterStatusParse : public ::testing::TestWithParam<StatusCase> {};

// Supplies are compared by position, so the parser must keep the printer's order as well as the
// values.
TEST_P(PrinterStatusParse, ReadsEverySupply) {
    const PrinterStatus status = parsePrinterStatus(GetParam().attributes);
    EXPECT_EQ(status.levelsReported, GetParam().levelsReported);
    // The assertion ends the test on a wrong count, which keeps the at() calls below within the
    // list. The cast is there because Qt's sizes are signed and the vector's are not.
    ASSERT_EQ(status.supplies.size(), static_cast<qsizetype>(GetParam().supplies.size()));
    for (size_t i = 0; i < GetParam().supplies.size(); ++i) {
        const ExpectedSupply& want = GetParam().supplies[i];
        const Supply& got = status.supplies.at(static_cast<qsizetype>(i));
        EXPECT_EQ(got.name, QString::fromUtf8(want.name)) << i;
        EXPECT_EQ(got.colors, want.colors) << i;
        EXPECT_EQ(got.level, want.level) << i;
        EXPECT_EQ(got.kind, want.kind) << i;
    }
}

// A printer-supply value is a run of key=value pairs, each closed by a semicolon. The name is not
// among them but comes from printer-supply-description at the same position. Here
// colorantname=unknown must give an empty colour list, and the receptacle must be read as Waste.
const QString kSupplyWaste = QStringLiteral(
    "index=1;class=receptacleThatIsFilled;type=wasteInk;unit=percent;maxcapacity=100;level=25;colorantname=unknown;");
// With maxcapacity=100 the level is already the percentage, so 75 stays 75.
const QString kSupplyBlack = QStringLiteral(
    "index=2;class=supplyThatIsConsumed;type=ink;unit=percent;maxcapacity=100;level=75;colorantname=black;");
const QString kSupplyCyan = QStringLiteral(
    "index=3;class=supplyThatIsConsumed;type=ink;unit=percent;maxcapacity=100;level=50;colorantname=cyan;");

// The number of marker-levels decides how many supplies there are: three names with two levels
// give two, and Cyan, lacking a colour and a type, gets no colour and the kind Other. A type of
// "other" with low 0 and high 90 is read as Waste. In printer-supply the level is scaled by its
// capacity, so 500 of 2000 is 25, while -3 is a code and is not scaled. 2000000000 of 3 needs more
// than 32 bits once multiplied by 100, and is then capped at 100. When both sources answer, black
// is the markers' 8, not 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterStatusParse,
    ::testing::Values(
        StatusCase{"LevelsNotPercentagesAreKept",
                   {{QStringLiteral("marker-names"), L({"A", "B", "C", "D"})},
                    {QStringLiteral("marker-levels"), L({"-1", "-2", "-3", "100"})},
                    {QStringLiteral("marker-types"), L({"toner", "toner", "ink", "ink"})}},
                   {{"A", {}, kLevelUnavailable, SupplyKind::Toner},
                    {"B", {}, kLevelUnknown, SupplyKind::Toner},
                    {"C", {}, kLevelSomeLeft, SupplyKind::Ink},
                    {"D", {}, 100, SupplyKind::Ink}},
                   true},
        StatusCase{"WasteTankByLowZeroAndHighLevel",
                   {{QStringLiteral("marker-names"), L({"Black", "Waste"})},
                    {QStringLiteral("marker-levels"), L({"40", "85"})},
                    {QStringLiteral("marker-colors"), L({"#000000", "none"})},
                    {QStringLiteral("marker-types"), L({"ink", "other"})},
                    {QStringLiteral("marker-low-levels"), L({"10", "0"})},
                    {QStringLiteral("marker-high-levels"), L({"100", "90"})}},
                   {{"Black", {kBlack}, 40, SupplyKind::Ink}, {"Waste", {}, 85, SupplyKind::Waste}},
                   true},
        StatusCase{"ListsOfDifferentLengthsFollowTheLevels",
                   {{QStringLiteral("marker-names"), L({"Black", "Cyan", "Spare"})},
                    {QStringLiteral("marker-levels"), L({"60", "30"})},
                    {QStringLiteral("marker-colors"), L({"#000000"})},
                    {QStringLiteral("marker-types"), L({"toner-cartridge"})}},
                   {{"Black", {kBlack}, 60, SupplyKind::Toner}, {"Cyan", {}, 30, SupplyKind::Other}},
                   true},
        StatusCase{"MultiColourCartridgeAndNoColour",
                   {{QStringLiteral("marker-names"), L({"Tri-colour", "Black"})},
                    {QStringLiteral("marker-levels"), L({"20", "90"})},
                    {QStringLiteral("marker-colors"), L({"#00ffff#FF00FF#FFFF00", "none"})},
                    {QStringLiteral("marker-types"), L({"ink-cartridge", "ink-cartridge"})}},
                   {{"Tri-colour", {kCyan, kMagenta, kYellow}, 20, SupplyKind::Ink},
                    {"Black", {}, 90, SupplyKind::Ink}},
                   true},
        StatusCase{"PrinterSupplyOnly",
                   {{QStringLiteral("printer-supply"), QStringList{kSupplyWaste, kSupplyBlack, kSupplyCyan}},
                    {QStringLiteral("printer-supply-description"), L({"Ink Waste Tank", "Black Ink", "Cyan Ink"})}},
                   {{"Ink Waste Tank", {}, 25, SupplyKind::Waste},
                    {"Black Ink", {kBlack}, 75, SupplyKind::Ink},
                    {"Cyan Ink", {kCyan}, 50, SupplyKind::Ink}},
                   true},
        StatusCase{"PrinterSupplyInItsOwnUnitsWithoutDescriptions",
                   {{QStringLiteral("printer-supply"),
                     QStringList{QStringLiteral("index=1;class=supplyThatIsConsumed;type=toner;unit=impressions;"
                                                "maxcapacity=2000;level=500;colorantname=black;"),
                                 QStringLiteral("index=2;class=supplyThatIsConsumed;type=tonerCartridge;"
                                                "maxcapacity=100;level=-3;colorantname=yellow;")}}},
                   {{"toner", {kBlack}, 25, SupplyKind::Toner}, {"tonerCartridge", {kYellow}, kLevelSomeLeft, SupplyKind::Toner}},
                   true},
        // Nonsense from a printer stays within 0-100: a level far over a
        // small capacity is full, not wrapped round to empty.
        StatusCase{"LevelsBeyondTheirCapacity",
                   {{QStringLiteral("printer-supply"),
                     QStringList{QStringLiteral("index=1;class=supplyThatIsConsumed;type=toner;unit=impressions;"
                                                "maxcapacity=3;level=2000000000;colorantname=black;"),
                                 QStringLiteral("index=2;class=supplyThatIsConsumed;type=ink;"
                                                "maxcapacity=100;level=400;colorantname=cyan;")}}},
                   {{"toner", {kBlack}, 100, SupplyKind::Toner}, {"ink", {kCyan}, 100, SupplyKind::Ink}},
                   true},
        StatusCase{"BothAnswersTakeTheMarkers",
                   {{QStringLiteral("printer-supply"), QStringList{kSupplyWaste, kSupplyBlack}},
                    {QStringLiteral("printer-supply-description"), L({"Ink Waste Tank", "Black Ink"})},
                    {QStringLiteral("marker-names"), L({"Black Ink", "Ink Waste Tank"})},
                    {QStringLiteral("marker-levels"), L({"8", "25"})},
                    {QStringLiteral("marker-colors"), L({"#000000", "none"})},
                    {QStringLiteral("marker-types"), L({"ink", "waste-ink"})}},
                   {{"Black Ink", {kBlack}, 8, SupplyKind::Ink}, {"Ink Waste Tank", {}, 25, SupplyKind::Waste}},
                   true},
        StatusCase{"NoLevelsAtAll",
                   {{QStringLiteral("printer-make-and-model"), L({"Generic CUPS-PDF Printer"})},
                    {QStringLiteral("printer-state"), L({"3"})}},
                   {},
                   false}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.testName); });

// How cupsEnumDests joins a multi-valued option: commas between values, a
// backslash before blanks, backslashes and quotes inside them, none before
// a comma; a single value comes as it is.
TEST(PrinterStatusOptions, SplitsTheDestinationsLists) {
    struct Case {
        const char* option;
        QStringList values;
    };
    const Case cases[] = {
        {"#000000,#00FFFF,none", L({"#000000", "#00FFFF", "none"})},
        {"Black\\ Ink,Cyan\\ Ink", L({"Black Ink", "Cyan Ink"})},
        {"Black,\\ Photo,Cyan", L({"Black, Photo", "Cyan"})},
        {"\\\"Quoted\\\"\\ Ink,It\\'s\\ cyan,Back\\\\slash", L({"\"Quoted\" Ink", "It's cyan", "Back\\slash"})},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitOptionValues(QString::fromUtf8(c.option)), c.values) << c.option;
}

// When the levels were reported, as the printer says; a time no calendar
// shows is not said at all rather than shown as an empty or absurd date.
TEST(PrinterStatusTime, OnlyATimeACalendarShowsIsKept) {
    // The third and second rows sit on either side of the limit: 253402300799 is kept and one more
    // gives 0. Zero is what changeTime holds for no usable time, so negative numbers and words end
    // there too.
    const struct {
        const char* value;
        long long kept;
    } cases[] = {
        {"1766000000", 1766000000}, {"253402300799", 253402300799}, {"253402300800", 0},
        {"9223372036854775807", 0}, {"-5", 0},                      {"soon", 0},
    };
    for (const auto& c : cases) {
        const PrinterStatus status = parsePrinterStatus({{QStringLiteral("marker-change-time"), L({c.value})},
                                                         {QStringLiteral("marker-levels"), L({"70"})}});
        EXPECT_EQ(status.changeTime, c.kept) << c.value;
    }
}

TEST(PrinterStatusOptions, ASingleNameKeepsItsCommas) {
    // The print system gives a single value unescaped, commas and all.
    const PrinterStatus status = parsePrinterStatus({{QStringLiteral("marker-names"), splitOptionValues(QStringLiteral("Black, Photo"))},
                                                     {QStringLiteral("marker-levels"), L({"70"})}});
    // Had the name been split at its comma, there would be two names for one level. The level
    // count would still give one supply, so the size alone proves little and the name has to be
    // checked as well.
    ASSERT_EQ(status.supplies.size(), 1);
    EXPECT_EQ(status.supplies.at(0).name, QStringLiteral("Black, Photo"));
}

// stateReason cuts the severity off the end of the value, and stateReasonName looks up what is
// left. The lookup works only on the stripped keyword, so the two are checked together.
TEST(PrinterStatusReasons, SuffixSetsTheSeverityAndIsStripped) {
    struct Case {
        const char* value;
        const char* keyword;
        ReasonSeverity severity;
        const char* name;
    };
    // A value without a suffix, such as paused, counts as an Error. Only the final suffix goes:
    // marker-waste-almost-full-report loses "-report" and keeps its other hyphens. A keyword with
    // no translation, such as com.example-odd, is shown as it stands.
    const Case cases[] = {
        {"marker-supply-low-warning", "marker-supply-low", ReasonSeverity::Warning, "インクまたはトナーが少なくなっています"},
        {"media-empty-error", "media-empty", ReasonSeverity::Error, "用紙がありません"},
        {"offline-report", "offline", ReasonSeverity::Report, "オフライン"},
        {"paused", "paused", ReasonSeverity::Error, "一時停止中"},
        {"com.example-odd-warning", "com.example-odd", ReasonSeverity::Warning, "com.example-odd"},
        {"marker-waste-almost-full-report", "marker-waste-almost-full", ReasonSeverity::Report,
         "廃インク・廃トナーの容器がまもなく満杯です"},
    };
    for (const Case& c : cases) {
        const std::optional<StateReason> reason = stateReason(QString::fromUtf8(c.value));
        // The optional is dereferenced just below, so the test has to stop here if it is empty.
        ASSERT_TRUE(reason) << c.value;
        EXPECT_EQ(reason->keyword, QString::fromUtf8(c.keyword)) << c.value;
        EXPECT_EQ(reason->severity, c.severity) << c.value;
        EXPECT_EQ(stateReasonName(reason->keyword), QString::fromUtf8(c.name)) << c.value;
    }
    // "none" is the printer's way of saying that there is no reason. It must yield no value, and
    // the parser must then leave it out of the list rather than store a reason called none.
    EXPECT_FALSE(stateReason(QStringLiteral("none")));
    const PrinterStatus status = parsePrinterStatus(
        {{QStringLiteral("printer-state-reasons"), L({"none"})}, {QStringLiteral("printer-state"), L({"5"})}});
    EXPECT_TRUE(status.reasons.isEmpty());
    EXPECT_EQ(printerStateName(status.state), QStringLiteral("停止中"));
}

TEST(PrinterStatusLevels, AReceptacleFillsUpAndNeverRunsLow) {
    Supply waste;
    waste.kind = SupplyKind::Waste;
    waste.type = QStringLiteral("wasteInk");
    // Level 5 is under the low mark of 10, which for ink would mean nearly empty. For a receptacle
    // it means there is plenty of room, so the low mark must be ignored and the text speaks of the
    // amount collected.
    waste.level = 5;
    waste.low = 10;
    waste.high = 90;
    EXPECT_FALSE(waste.runsLow());
    EXPECT_EQ(supplyLevelText(waste), QStringLiteral("5%（回収量）"));
    // Above the high mark of 90 the wording changes to nearly full.
    waste.level = 95;
    EXPECT_EQ(supplyLevelText(waste), QStringLiteral("95%（まもなく満杯）"));
    // At its high level it is nearly full; one below, not yet.
    waste.level = 90;
    EXPECT_EQ(supplyLevelText(waste), QStringLiteral("90%（まもなく満杯）"));
    waste.level = 89;
    EXPECT_EQ(supplyLevelText(waste), QStringLiteral("89%（回収量）"));
    EXPECT_EQ(supplyKindName(waste), QStringLiteral("廃インク容器"));

    Supply ink;
    ink.kind = SupplyKind::Ink;
    // For a consumed supply the comparison runs the other way: 8 is under the low mark of 10 and
    // gets the warning, and 11 is shown as a bare percentage.
    ink.level = 8;
    ink.low = 10;
    EXPECT_EQ(supplyLevelText(ink), QStringLiteral("8%（残りわずか）"));
    ink.level = 11;
    EXPECT_EQ(supplyLevelText(ink), QStringLiteral("11%"));
    // These are codes, not amounts. They must be caught before any comparison with the low mark,
    // which is still 10 here, or the text could claim that the ink is nearly used up.
    for (int unknown : {kLevelUnavailable, kLevelUnknown, kLevelSomeLeft}) {
        ink.level = unknown;
        EXPECT_EQ(supplyLevelText(ink), QStringLiteral("不明")) << unknown;
    }
}

// The queue's status is the base and the device's is laid over it. What the device says wins, and
// what it leaves unset keeps the queue's value. State is the exception, since a stop on either
// side must remain visible.
TEST(PrinterStatusMerge, ThePrintersAnswerUpdatesTheQueuesValues) {
    PrinterStatus queue;
    queue.makeAndModel = QStringLiteral("Queue Model");
    queue.location = QStringLiteral("2F");
    queue.state = PrinterState::Idle;
    queue.accepting = true;
    queue.reasons = {StateReason{QStringLiteral("paused"), ReasonSeverity::Error}};
    // The values follow the field order of Supply: name, colours, level, type, kind, low mark,
    // high mark. Reordering the struct would silently swap the marks or fail to build.
    queue.supplies = {Supply{QStringLiteral("Old"), {}, 90, QStringLiteral("ink"), SupplyKind::Ink, 10, 100}};
    queue.levelsReported = true;
    queue.changeTime = 100;
    queue.deviceUri = QStringLiteral("ipp://printer/ipp/print");
    PrinterStatus device;
    device.makeAndModel = QStringLiteral("Device Model");
    device.state = PrinterState::Stopped;
    // accepting is optional, so false is an answer and not silence. It must replace the queue's
    // true.
    device.accepting = false;
    // The queue already holds paused. The merged list must have two entries, not three, so a
    // reason given by both sides appears once.
    device.reasons = {StateReason{QStringLiteral("paused"), ReasonSeverity::Error},
                      StateReason{QStringLiteral("media-jam"), ReasonSeverity::Error}};
    device.supplies = {Supply{QStringLiteral("New"), {}, 40, QStringLiteral("ink"), SupplyKind::Ink, 10, 100}};
    device.levelsReported = true;
    device.changeTime = 200;

    const PrinterStatus merged = mergeStatus(queue, device);
    EXPECT_EQ(merged.makeAndModel, QStringLiteral("Device Model"));
    EXPECT_EQ(merged.location, QStringLiteral("2F"));  // the printer did not say
    EXPECT_EQ(merged.state, PrinterState::Stopped);
    EXPECT_EQ(merged.accepting, std::optional<bool>(false));
    ASSERT_EQ(merged.reasons.size(), 2);
    EXPECT_EQ(merged.reasons.at(1).keyword, QStringLiteral("media-jam"));
    ASSERT_EQ(merged.supplies.size(), 1);
    EXPECT_EQ(merged.supplies.at(0).name, QStringLiteral("New"));
    EXPECT_EQ(merged.changeTime, 200);
    // Only the queue has a device address. It has to survive the merge, because canAskDevice
    // decides by it.
    EXPECT_EQ(merged.deviceUri, queue.deviceUri);

    // A printer that reports no levels leaves the queue's; an idle printer
    // does not hide a stopped queue.
    device.levelsReported = false;
    device.supplies.clear();
    device.state = PrinterState::Idle;
    // The states are now the reverse of the first merge, where the device was stopped and the
    // queue idle. Stopped must come out both times, so neither side's state can simply be copied
    // over the other's.
    queue.state = PrinterState::Stopped;
    const PrinterStatus kept = mergeStatus(queue, device);
    // The queue still has its old supply after the first merge, which shows that mergeStatus
    // leaves its arguments alone.
    EXPECT_EQ(kept.supplies.at(0).name, QStringLiteral("Old"));
    EXPECT_EQ(kept.state, PrinterState::Stopped);
}

// The decision rests on the scheme of the device address. ipp, ipps and dnssd lead to a printer
// that can be queried, even on localhost, while usb and cups-pdf do not.
TEST(PrinterStatusDevice, OnlyNetworkPrintersAreAsked) {
    const struct {
        const char* uri;
        bool askable;
    } cases[] = {{"ipp://localhost:8634/ipp/print", true},
                 {"ipps://printer.local/ipp/print", true},
                 {"dnssd://VexIPPNet._ipp._tcp.local/?uuid=1", true},
                 {"cups-pdf:/", false},
                 {"usb://Vendor/Model", false},
                 {"", true}};
    for (const auto& c : cases) {
        // Nothing but the address is set, so the answer cannot depend on the state or the
        // supplies.
        PrinterStatus status;
        status.deviceUri = QString::fromUtf8(c.uri);
        EXPECT_EQ(canAskDevice(status), c.askable) << c.uri;
    }
}

}  // namespace
}  // namespace vex
