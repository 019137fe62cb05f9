// The information page's status group: what it shows of a printer's state
// and supplies, and its question to the printer, which the window never
// waits for.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "device/device_info_page.h"
#include "device/printer_status_group.h"
#include "platform/app_context.h"
#include "platform/error.h"
#include "printing/system_printer.h"
#include "platform/locale_format.h"
#include "printing/printer_status_names.h"
#include "support/environment_guard.h"
#include "support/fake_platform.h"
#include "support/print_queue_output.h"
#include "support/temporary_simulator.h"
#include "widgets/supply_bar.h"

namespace vex {
namespace {

// A question to the printer that answers (or fails) only when the test
// lets it: the window must go on meanwhile.
struct HeldAnswer {
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    void release() {
        {
            const std::lock_guard lock(mutex);
            go = true;
        }
        released.notify_all();
    }
};

PrinterStatus inkStatus(int magenta) {
    PrinterStatus status;
    status.makeAndModel = QStringLiteral("Vexmira Ink");
    status.location = QStringLiteral("2階 事務室");
    status.state = PrinterState::Idle;
    status.accepting = true;
    status.reasons = {StateReason{QStringLiteral("marker-supply-low"), ReasonSeverity::Warning}};
    status.supplies = {
        Supply{QStringLiteral("Black Ink"), {QStringLiteral("#000000")}, 75, QStringLiteral("ink"), SupplyKind::Ink, 10, 100},
        Supply{QStringLiteral("Magenta Ink"), {QStringLiteral("#FF00FF")}, magenta, QStringLiteral("ink"), SupplyKind::Ink, 10, 100},
        Supply{QStringLiteral("Tri-colour"), {QStringLiteral("#00FFFF"), QStringLiteral("#FF00FF"), QStringLiteral("#FFFF00")},
               kLevelUnknown, QStringLiteral("ink-cartridge"), SupplyKind::Ink, -1, -1},
        Supply{QStringLiteral("Ink Waste Tank"), {}, 25, QStringLiteral("waste-ink"), SupplyKind::Waste, 0, 90},
    };
    status.levelsReported = true;
    status.changeTime = 1797382904;
    status.deviceUri = QStringLiteral("ipp://localhost:8634/ipp/print");
    return status;
}

class StatusGroupTest : public ::testing::Test {
  protected:
    test::FakePlatform fake;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<DeviceInfoPage> page;

    void SetUp() override {
        fake.printer.printers = {QStringLiteral("VexIPPInk"), QStringLiteral("PDF")};
        fake.printer.SetPrinterIndex(0);
        context = std::make_unique<AppContext>(fake.platform());
    }
    void build() {
        page = std::make_unique<DeviceInfoPage>(*context);
        page->resize(640, 480);
        page->ShowDeviceInfo();
    }
    PrinterStatusGroup* group() const { return page->statusGroup(); }
    QStringList texts(const char* name) const {
        QStringList list;
        for (const QLabel* label : group()->findChildren<QLabel*>(QString::fromLatin1(name))) list << label->text();
        return list;
    }
    QString note() const { return group()->findChild<QLabel*>(QStringLiteral("LPstatusNote"))->text(); }
    QPushButton* button() const { return group()->findChild<QPushButton*>(QStringLiteral("BPstatus")); }
    QList<SupplyBar*> bars() const { return group()->findChildren<SupplyBar*>(QStringLiteral("PBsupply")); }
};

TEST_F(StatusGroupTest, ShowsStateReasonsAndEverySupplyInItsColours) {
    fake.printer.status = inkStatus(8);
    fake.printer.deviceQuestion = [] { return inkStatus(8); };
    build();
    EXPECT_EQ(texts("EPmodel"), QStringList{QStringLiteral("Vexmira Ink")});
    EXPECT_EQ(texts("EPlocation"), QStringList{QStringLiteral("2階 事務室")});
    EXPECT_EQ(texts("EPstate"), QStringList{QStringLiteral("待機中")});
    EXPECT_EQ(texts("EPaccepting"), QStringList{QStringLiteral("受け付けています")});
    EXPECT_EQ(texts("EPreason"), QStringList{QStringLiteral("警告: インクまたはトナーが少なくなっています")});
    EXPECT_EQ(texts("EPsupplyName"),
              QStringList({QStringLiteral("Black Ink（インク）"), QStringLiteral("Magenta Ink（インク）"),
                           QStringLiteral("Tri-colour（インク）"), QStringLiteral("Ink Waste Tank（廃インク容器）")}));
    EXPECT_EQ(texts("EPsupplyLevel"), QStringList({QStringLiteral("75%"), QStringLiteral("8%（残りわずか）"),
                                                   QStringLiteral("不明"), QStringLiteral("25%（回収量）")}));
    EXPECT_EQ(texts("EPlevelsTime"), QStringList{reportTimeText(1797382904)});
    EXPECT_TRUE(texts("EPnoLevels").isEmpty());

    const QList<SupplyBar*> drawn = bars();
    ASSERT_EQ(drawn.size(), 4);
    // The bars as drawn: the filled share in the supply's colour, the rest
    // blank; a cartridge of three colours in three bands; none for an
    // unknown level; a tank without colour in grey.
    const auto pixel = [](SupplyBar* bar, double across, double down) {
        const QImage image = bar->grab().toImage();
        return image.pixelColor(static_cast<int>(image.width() * across), static_cast<int>(image.height() * down));
    };
    EXPECT_EQ(pixel(drawn[0], 0.5, 0.5), QColor(0, 0, 0));
    EXPECT_NE(pixel(drawn[0], 0.9, 0.5), QColor(0, 0, 0));
    EXPECT_EQ(pixel(drawn[1], 0.05, 0.5), QColor(0xFF, 0x00, 0xFF));
    EXPECT_NE(pixel(drawn[1], 0.2, 0.5), QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(drawn[2]->colors().size(), 3);
    EXPECT_EQ(pixel(drawn[2], 0.5, 0.5), pixel(drawn[2], 0.5, 0.2));  // nothing filled
    EXPECT_EQ(pixel(drawn[3], 0.1, 0.5), SupplyBar::noColor());
}

TEST_F(StatusGroupTest, ThePdfPrinterSaysItHasNoStatus) {
    fake.printer.SetPrinterIndex(1);
    build();
    EXPECT_EQ(texts("LPnoStatus"), QStringList{QStringLiteral("内蔵の PDF プリンターには状態がありません。")});
    EXPECT_TRUE(bars().isEmpty());
    EXPECT_TRUE(button()->isHidden());
}

TEST_F(StatusGroupTest, AQueueWithoutLevelsSaysSo) {
    PrinterStatus status;
    status.makeAndModel = QStringLiteral("Generic CUPS-PDF Printer");
    status.state = PrinterState::Idle;
    status.deviceUri = QStringLiteral("cups-pdf:/");
    fake.printer.status = status;
    fake.printer.deviceQuestion = [] () -> PrinterStatus { throw PrinterError(QStringLiteral("not asked")); };
    build();
    EXPECT_EQ(texts("EPnoLevels").size(), 1);
    EXPECT_TRUE(texts("EPsupplyLevel").isEmpty());
    EXPECT_EQ(texts("EPreason"), QStringList{QStringLiteral("なし")});
    // A queue that writes files has no printer to ask.
    EXPECT_TRUE(button()->isHidden());
}

TEST_F(StatusGroupTest, TheQuestionRunsWhileTheWindowGoesOnAndItsAnswerIsShown) {
    fake.printer.status = inkStatus(40);
    auto held = std::make_shared<HeldAnswer>();
    fake.printer.deviceQuestion = [held] {
        std::unique_lock lock(held->mutex);
        held->released.wait(lock, [&] { return held->go; });
        return inkStatus(8);
    };
    build();
    QTest::mouseClick(button(), Qt::LeftButton);
    // Back at once, the answer not yet there.
    EXPECT_TRUE(group()->asking());
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(note(), QStringLiteral("プリンターに問い合わせています…"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("40%")));
    held->release();
    QTRY_VERIFY_WITH_TIMEOUT(!group()->asking(), 10000);
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("8%（残りわずか）")));
    EXPECT_TRUE(note().startsWith(QStringLiteral("プリンターから読みました"))) << note().toStdString();
    EXPECT_TRUE(button()->isEnabled());
    // The page refilled keeps the printer's answer.
    page->ShowDeviceInfo();
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("8%（残りわずか）")));
}

TEST_F(StatusGroupTest, APrinterThatCannotBeReachedLeavesTheValuesWithANote) {
    fake.printer.status = inkStatus(40);
    fake.printer.deviceQuestion = []() -> PrinterStatus { throw PrinterError(QStringLiteral("接続が拒否されました")); };
    build();
    QTest::mouseClick(button(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!group()->asking(), 10000);
    EXPECT_TRUE(note().contains(QStringLiteral("プリンターに接続できない"))) << note().toStdString();
    EXPECT_TRUE(note().contains(QStringLiteral("接続が拒否されました"))) << note().toStdString();
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("40%")));
    EXPECT_TRUE(fake.dialogs.errors.empty() && fake.dialogs.warnings.empty());  // a note, not a box
}

TEST_F(StatusGroupTest, AnAnswerAfterThePageIsGoneIsDropped) {
    fake.printer.status = inkStatus(40);
    auto held = std::make_shared<HeldAnswer>();
    auto answered = std::make_shared<std::atomic<bool>>(false);
    fake.printer.deviceQuestion = [held, answered] {
        std::unique_lock lock(held->mutex);
        held->released.wait(lock, [&] { return held->go; });
        answered->store(true);
        return inkStatus(8);
    };
    build();
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_TRUE(group()->asking());
    page.reset();
    // The question's thread holds a copy of the question until it has
    // handed the answer to the event loop.
    const long holders = held.use_count();
    const int taken = fake.printer.deviceQuestionsTaken;
    held->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.use_count() < holders; }, 10000));
    EXPECT_TRUE(answered->load());
    // The delivery, queued by now, is dropped: the gone group shows nothing
    // and so asks the printer object nothing (a crash or a sanitizer
    // report, had it run on the freed group).
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.printer.deviceQuestionsTaken, taken);
    EXPECT_TRUE(fake.dialogs.errors.empty() && fake.dialogs.warnings.empty());
    // A page opened again shows the print system's values and asks nothing
    // until told to.
    build();
    EXPECT_FALSE(group()->asking());
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("40%")));
    EXPECT_TRUE(note().isEmpty()) << note().toStdString();
}

// Another printer chosen while the question runs: the new printer can be
// asked at once, and the answer for the printer before, arriving while the
// new printer's question runs, is dropped; only the new printer's answer
// is shown.
TEST_F(StatusGroupTest, AnAnswerForThePrinterBeforeIsDropped) {
    fake.printer.printers = {QStringLiteral("VexIPPInk"), QStringLiteral("VexIPPColour"), QStringLiteral("PDF")};
    fake.printer.status = inkStatus(40);
    auto first = std::make_shared<HeldAnswer>();
    auto second = std::make_shared<HeldAnswer>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    fake.printer.deviceQuestion = [first, second, calls] {
        const bool isFirst = (*calls)++ == 0;
        HeldAnswer& held = isFirst ? *first : *second;
        std::unique_lock lock(held.mutex);
        held.released.wait(lock, [&] { return held.go; });
        return inkStatus(isFirst ? 8 : 60);
    };
    build();
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_TRUE(group()->asking());
    fake.printer.SetPrinterIndex(1);
    page->ShowDeviceInfo();
    EXPECT_FALSE(group()->asking());
    ASSERT_TRUE(button()->isEnabled()) << "the new printer cannot be asked";
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_TRUE(group()->asking());
    // Each question's thread holds a copy of the question until it has
    // handed its answer to the event loop.
    const long holders = first.use_count();
    first->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.use_count() < holders; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(group()->asking()) << "the answer for the printer before ended the new question";
    EXPECT_FALSE(texts("EPsupplyLevel").contains(QStringLiteral("8%（残りわずか）")));
    second->release();
    QTRY_VERIFY_WITH_TIMEOUT(!group()->asking(), 10000);
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("60%")));
    EXPECT_FALSE(texts("EPsupplyLevel").contains(QStringLiteral("8%（残りわずか）")));
}

TEST_F(StatusGroupTest, APrinterWithoutAQueueIsAskedOnceThePageIsSeen) {
    // Found on the network: only the printer itself can tell.
    fake.printer.networkPrinters = {QStringLiteral("VexIPPInk")};
    fake.printer.status = PrinterStatus{};
    auto asked = std::make_shared<std::atomic<int>>(0);
    fake.printer.deviceQuestion = [asked] {
        ++*asked;
        return inkStatus(8);
    };
    build();  // filled while not shown, as for the information file
    QCoreApplication::processEvents();
    EXPECT_EQ(asked->load(), 0);
    EXPECT_TRUE(texts("EPsupplyLevel").isEmpty());
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    page->ShowDeviceInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!group()->asking() && asked->load() == 1, 10000);
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("8%（残りわずか）")));
    // Its answer stands for the refills that follow; it is not asked again.
    page->ShowDeviceInfo();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked->load(), 1);
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("8%（残りわずか）")));
}

// Whether the printer takes jobs, once it has answered for itself: only
// when both the queue and the printer take them; either one that does not
// say leaves it to the other.
struct AcceptingCase {
    const char* name;
    std::optional<bool> queue;
    std::optional<bool> device;
    const char* shown;
};

void PrintTo(const AcceptingCase& c, std::ostream* os) { *os << c.name; }

class StatusGroupAccepting : public StatusGroupTest, public ::testing::WithParamInterface<AcceptingCase> {};

TEST_P(StatusGroupAccepting, ShowsJobsTakenOnlyWhenBothTakeThem) {
    PrinterStatus queue = inkStatus(40);
    queue.accepting = GetParam().queue;
    fake.printer.status = queue;
    const std::optional<bool> device = GetParam().device;
    fake.printer.deviceQuestion = [device] {
        PrinterStatus answer = inkStatus(40);
        answer.accepting = device;
        return answer;
    };
    build();
    EXPECT_EQ(texts("EPaccepting"), QStringList{acceptingJobsText(GetParam().queue)});
    QTest::mouseClick(button(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!group()->asking(), 10000);
    ASSERT_TRUE(note().startsWith(QStringLiteral("プリンターから読みました"))) << note().toStdString();
    EXPECT_EQ(texts("EPaccepting"), QStringList{QString::fromUtf8(GetParam().shown)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusGroupAccepting,
    ::testing::Values(AcceptingCase{"QueueRefusesPrinterTakes", false, true, "受け付けていません"},
                      AcceptingCase{"QueueTakesPrinterRefuses", true, false, "受け付けていません"},
                      AcceptingCase{"BothTake", true, true, "受け付けています"},
                      AcceptingCase{"QueueSilentPrinterRefuses", std::nullopt, false, "受け付けていません"},
                      AcceptingCase{"QueueSilentPrinterTakes", std::nullopt, true, "受け付けています"},
                      AcceptingCase{"QueueRefusesPrinterSilent", false, std::nullopt, "受け付けていません"},
                      AcceptingCase{"NeitherSays", std::nullopt, std::nullopt, "不明"}),
    [](const ::testing::TestParamInfo<AcceptingCase>& info) { return std::string(info.param.name); });

// A supply's level against its low level, as the page shows it: at the low
// level it runs low, one above it does not; a printer that gives no low
// level (or 0) never calls it low.
TEST_F(StatusGroupTest, ASupplyAtItsLowLevelRunsLow) {
    PrinterStatus status = inkStatus(10);
    status.supplies[0].level = 11;
    status.supplies[2].level = 3;  // no low level given
    status.supplies[2].low = -1;
    fake.printer.status = status;
    build();
    EXPECT_EQ(texts("EPsupplyLevel"), QStringList({QStringLiteral("11%"), QStringLiteral("10%（残りわずか）"),
                                                   QStringLiteral("3%"), QStringLiteral("25%（回収量）")}));
}

// When the levels were reported is shown in the user's local time, not
// in UTC: here Japan's, nine hours ahead, where it is already the next
// day.
TEST_F(StatusGroupTest, TheLevelsTimeIsLocalTime) {
    const test::EnvironmentGuard zone("TZ", QByteArrayLiteral("JST-9"));
    PrinterStatus status = inkStatus(40);
    status.changeTime = 1797375704;  // 2026-12-15 23:01:44 UTC
    fake.printer.status = status;
    build();
    EXPECT_EQ(texts("EPlevelsTime"),
              QStringList{shortDateText(QDate(2026, 12, 16)) + QLatin1Char(' ') + longTimeText(QTime(8, 1, 44))});
}

// The page on the real print system: the ink simulator's queue, a cups-pdf
// queue, and a printer that has gone away.
class StatusGroupOnQueues : public ::testing::Test {
  protected:
    std::unique_ptr<SystemPrinter> printer = std::make_unique<SystemPrinter>();
    test::FakeScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<DeviceInfoPage> page;

    bool open(const QString& name) {
        const int index = static_cast<int>(printer->Printers().indexOf(name));
        if (index < 0) {
            test::printSystemMissing("the print system lists no printer " + name.toStdString() +
                                     " (run scripts/print-queue-up)");
            return false;
        }
        printer->SetPrinterIndex(index);
        context = std::make_unique<AppContext>(Platform{*printer, screen, dialogs, shell});
        page = std::make_unique<DeviceInfoPage>(*context);
        page->ShowDeviceInfo();
        return true;
    }
    QStringList texts(const char* name) const {
        QStringList list;
        for (const QLabel* label : page->statusGroup()->findChildren<QLabel*>(QString::fromLatin1(name)))
            list << label->text();
        return list;
    }
    void refresh() {
        auto* button = page->statusGroup()->findChild<QPushButton*>(QStringLiteral("BPstatus"));
        ASSERT_TRUE(button && !button->isHidden());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(page->statusGroup()->asking());
        QTRY_VERIFY_WITH_TIMEOUT(!page->statusGroup()->asking(), 30000);
    }
    QString note() const {
        return page->statusGroup()->findChild<QLabel*>(QStringLiteral("LPstatusNote"))->text();
    }
};

TEST_F(StatusGroupOnQueues, TheInkSimulatorShowsItsFourInksAndWasteTank) {
    if (!open(QStringLiteral("VexIPPInk"))) return;
    for (bool asked : {false, true}) {
        if (asked) refresh();
        // The queue names the driver it was made with; the printer, itself.
        if (asked) {
            EXPECT_EQ(texts("EPmodel"), QStringList{QStringLiteral("Vexmira Ink")});
        }
        EXPECT_FALSE(texts("EPmodel").value(0).isEmpty()) << asked;
        EXPECT_EQ(texts("EPstate"), QStringList{QStringLiteral("待機中")}) << asked;
        EXPECT_TRUE(texts("EPreason").join(QString()).contains(QStringLiteral("インクまたはトナーが少なくなっています")))
            << asked;
        EXPECT_EQ(texts("EPsupplyLevel"), QStringList({QStringLiteral("75%"), QStringLiteral("50%"),
                                                       QStringLiteral("8%（残りわずか）"), QStringLiteral("67%"),
                                                       QStringLiteral("25%（回収量）")}))
            << asked;
        QStringList colours;
        for (const SupplyBar* bar : page->statusGroup()->findChildren<SupplyBar*>(QStringLiteral("PBsupply")))
            colours << (bar->colors().isEmpty() ? QStringLiteral("none") : bar->colors().front().name(QColor::HexRgb));
        EXPECT_EQ(colours, QStringList({QStringLiteral("#000000"), QStringLiteral("#00ffff"), QStringLiteral("#ff00ff"),
                                        QStringLiteral("#ffff00"), QStringLiteral("none")}))
            << asked;
    }
    EXPECT_TRUE(note().startsWith(QStringLiteral("プリンターから読みました"))) << note().toStdString();
}

TEST_F(StatusGroupOnQueues, ACupsPdfQueueHasNoLevels) {
    if (!open(QStringLiteral("VexPDF"))) return;
    EXPECT_EQ(texts("EPnoLevels").size(), 1);
    EXPECT_TRUE(texts("EPsupplyLevel").isEmpty());
    EXPECT_FALSE(texts("EPmodel").value(0).isEmpty());
}

TEST_F(StatusGroupOnQueues, APrinterGoneLeavesTheQueuesValuesWithANote) {
    test::TemporarySimulator simulator;
    if (!simulator.ready()) return test::printSystemMissing(simulator.why().toStdString());
    simulator.stop();
    printer->refreshPrinters();
    if (!open(simulator.queue())) return;
    refresh();
    EXPECT_TRUE(note().contains(QStringLiteral("プリンターに接続できない"))) << note().toStdString();
    EXPECT_TRUE(texts("EPsupplyLevel").contains(QStringLiteral("8%（残りわずか）")));
    EXPECT_TRUE(dialogs.errors.empty() && dialogs.warnings.empty());
}

}  // namespace
}  // namespace vex
