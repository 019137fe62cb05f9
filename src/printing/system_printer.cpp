#include "printing/system_printer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "files/file_access.h"
#include "platform/painter_canvas.h"
#include "printing/print_queue.h"
#include "printing/print_system_wait.h"
#include "printing/printer_facts_check.h"
#include "platform/termination.h"

namespace vex {

namespace {

constexpr int kFallbackResolution = 600;

const QString& printingMessage() {
    static const QString text = QStringLiteral("印刷実行中です");
    return text;
}

// The built-in PDF printer's facts: the program's own papers, whole sheet
// printable, at 600 dpi, in colour.
const print_queue::Facts& pdfPrinterFacts() {
    static const print_queue::Facts facts = [] {
        print_queue::Facts f;
        f.media = paper_catalogue::pdfPrinterPapers();
        f.defaultMedia = f.media.constFirst().media;
        f.resolution = {kFallbackResolution, kFallbackResolution};
        f.colorModes = {QStringLiteral("color")};
        f.defaultColorMode = f.colorModes.constFirst();
        return f;
    }();
    return facts;
}

// A job's PDF page: the paper's exact size, portrait.
QPageSize pageSizeOf(const MediaSize& paper) {
    return QPageSize(QSizeF(paper.width / 100.0, paper.length / 100.0), QPageSize::Millimeter,
                     paper.media, QPageSize::ExactMatch);
}

}  // namespace

// What the network search and the printer object share: the search's
// thread adds the changes, the event loop's thread takes them.
struct SystemPrinter::Search {
    std::mutex mutex;
    std::vector<std::pair<QString, bool>> changes;  // name, gone
    std::function<void()> changed;                   // cleared when the printer object goes
    std::atomic<bool> cancel{false};
    std::atomic<bool> running{false};
};

struct SystemPrinter::Job {
    // Taken when the job begins: the printer list may be read again and
    // the title set anew while the job runs.
    QString queue;
    QString title;
    print_queue::JobOptions options;
    QString outputFile;  // the built-in PDF printer's destination
    // The job's PDF is made in memory (a sheet is tens of kilobytes): no
    // temporary file can be cut short by a full disk or left behind when
    // the program is stopped, and an abandoned job leaves no trace.
    QByteArray pdf;
    QBuffer buffer{&pdf};
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    std::unique_ptr<PainterCanvas> canvas;
    // The canvas filter's over `canvas`, when one is set.
    std::unique_ptr<Canvas> filtered;

    ~Job() {
        if (painter.isActive()) painter.end();
    }
};

SystemPrinter::SystemPrinter(Queues queues, const QString& only) {
    switch (queues) {
        case Queues::Read:
            refreshPrinters();
            break;
        case Queues::ReadInBackground:
            // libcups is loaded and the scheduler asked on another thread;
            // the answer is taken where the list is first needed (names).
            startBackgroundRead(false);
            break;
        case Queues::ReadLater:
            names_ = {pdfPrinterName()};
            startBackgroundRead(true);
            break;
        case Queues::PdfOnly:
            names_ = {pdfPrinterName()};
            break;
        case Queues::ReadOne:
            readOne(only);
            break;
    }
}

void SystemPrinter::readOne(const QString& name) {
    std::optional<print_queue::Queues> one;
    if (name != pdfPrinterName()) {
        try {
            one = askPrintSystem<std::optional<print_queue::Queues>>(
                QStringLiteral("印刷システム"), [name] { return print_queue::namedQueue(name); });
        } catch (const PrinterError& error) {
            // A print system that did not answer in time is not asked a
            // second time for the whole list: the wait stays within one
            // time limit, and the reason is the same.
            print_queue::Queues none;
            none.problem = error.message();
            takeQueues(none);
            return;
        }
    }
    if (one) {
        takeQueues(*one);
    } else {
        refreshPrinters();
    }
}

// A read still under way, and a network search, are left to end on their
// own (the search is told to stop).
SystemPrinter::~SystemPrinter() {
    if (laterQueues_) {
        laterQueues_->arrived = nullptr;
        laterQueues_->limitPassed = nullptr;
    }
    if (search_) {
        search_->cancel = true;
        const std::lock_guard lock(search_->mutex);
        search_->changed = nullptr;
    }
}

const QStringList& SystemPrinter::names() const {
    if (laterQueues_) takeLaterQueues();
    if (pendingQueues_) {
        const std::shared_ptr<BackgroundRead> read = std::move(pendingQueues_);
        std::unique_lock lock(read->mutex);
        if (read->done.wait_until(lock, read->deadline, [&] { return read->answer.has_value(); })) {
            takeQueues(*read->answer);
        } else {
            // A print system that accepts but never answers: the program
            // goes on with the PDF printer and says why.
            print_queue::Queues none;
            none.problem = noAnswerMessage();
            takeQueues(none);
        }
    }
    return names_;
}

QString SystemPrinter::noAnswerMessage() const {
    return QStringLiteral("印刷システムが %1 秒以内に応答しませんでした")
        .arg(std::chrono::duration_cast<std::chrono::seconds>(printSystemTimeLimit()).count());
}

bool SystemPrinter::takeLaterQueues() const {
    BackgroundRead& read = *laterQueues_;
    if (read.taken) return false;
    std::optional<print_queue::Queues> answer;
    {
        const std::lock_guard lock(read.mutex);
        if (!read.answer) return false;
        answer = read.answer;
    }
    read.taken = true;
    takeQueues(*answer);
    return true;
}

bool SystemPrinter::queuesPending() const {
    return laterQueues_ && !laterQueues_->taken && !laterQueues_->timedOut && !takeLaterQueues();
}

void SystemPrinter::startBackgroundRead(bool later) {
    auto read = std::make_shared<BackgroundRead>();
    read->deadline = std::chrono::steady_clock::now() + printSystemTimeLimit();
    QObject* loop = later ? QCoreApplication::instance() : nullptr;
    if (loop) {
        laterQueues_ = read;
        // On the event loop's thread, as the destructor that clears them.
        read->arrived = [this] {
            takeLaterQueues();
            notifyPrintersChanged();
        };
        read->limitPassed = [this] {
            if (laterQueues_->taken) return;
            laterQueues_->timedOut = true;
            problem_ = noAnswerMessage();
            notifyPrintersChanged();
        };
        QTimer::singleShot(printSystemTimeLimit(), loop, [read] {
            if (read->limitPassed) read->limitPassed();
        });
    } else {
        pendingQueues_ = read;
    }
    const auto answered = [read, loop](print_queue::Queues queues) {
        {
            const std::lock_guard lock(read->mutex);
            read->answer = std::move(queues);
        }
        read->done.notify_all();
        if (loop) {
            QMetaObject::invokeMethod(
                loop, [read] { if (read->arrived) read->arrived(); }, Qt::QueuedConnection);
        }
    };
    try {
        std::thread([answered] { answered(print_queue::queues()); }).detach();
    } catch (const std::system_error&) {
        answered(print_queue::queues());  // no thread to be had: asked here
    }
}

void SystemPrinter::takeQueues(const print_queue::Queues& queues) const {
    problem_ = queues.problem;
    queueNames_ = queues.names;
    queueNames_.removeAll(pdfPrinterName());
    defaultName_ = queues.defaultName;
    rebuildNames();
}

void SystemPrinter::rebuildNames() const {
    const QString current = (index_ >= 0 && index_ < names_.size()) ? names_.at(index_) : QString();
    names_ = queueNames_;
    for (const QString& name : network_) {
        if (!names_.contains(name) && name != pdfPrinterName()) names_.append(name);
    }
    // A current printer that has left the system (or a print system that
    // stopped) stays chosen with its paper and orientation, so that reading
    // the list changes nothing the user set; its jobs fail with the print
    // system's error until another printer is chosen.
    if (!current.isEmpty() && current != pdfPrinterName() && !names_.contains(current)) names_.append(current);
    names_.append(pdfPrinterName());
    if (!current.isEmpty()) index_ = static_cast<int>(names_.indexOf(current));
}

void SystemPrinter::refreshPrinters() {
    (void)names();  // a read begun in the background is taken first
    // The first reading is still under way: its answer joins the list when
    // it comes, rather than a second question waiting on the same print
    // system.
    if (queuesPending()) return;
    // One question to the print system gives the list and the default. A
    // print system that does not answer in time leaves the list as it was,
    // with the reason.
    try {
        takeQueues(askPrintSystem<print_queue::Queues>(QStringLiteral("印刷システム"), &print_queue::queues));
    } catch (const PrinterError& error) {
        print_queue::Queues asBefore;
        asBefore.names = queueNames_;
        asBefore.defaultName = defaultName_;
        asBefore.problem = error.message();
        takeQueues(asBefore);
    }
    // A printer's facts are asked again when next needed; the current
    // printer's setup is kept, not read again.
    facts_.clear();
    // The network is looked at again when an earlier search has ended.
    if (searchMsec_ > 0) searchNetwork(searchMsec_);
}

bool SystemPrinter::takeNetworkChanges() {
    if (!search_) return false;
    std::vector<std::pair<QString, bool>> changes;
    {
        const std::lock_guard lock(search_->mutex);
        changes.swap(search_->changes);
    }
    const QStringList before = names();
    for (const auto& [name, gone] : changes) {
        if (gone) {
            network_.removeAll(name);
            facts_.erase(name);
        } else if (!network_.contains(name)) {
            network_.append(name);
        }
    }
    rebuildNames();
    return names_ != before;
}

void SystemPrinter::searchNetwork(int msec) {
    if (search_ && search_->running) return;
    takeNetworkChanges();  // what an earlier search found stays
    searchMsec_ = msec;
    // A search begun again confirms what an earlier one found: a printer
    // missing from its first rounds left while nobody looked.
    const QStringList present = network_;
    auto search = std::make_shared<Search>();
    // Runs on the event loop's thread, as the printer object's destructor
    // does, which clears it.
    search->changed = [this] {
        if (takeNetworkChanges()) notifyPrintersChanged();
    };
    search->running = true;
    search_ = search;
    QObject* loop = QCoreApplication::instance();
    // Taken on the event loop's thread, where the list is read.
    const auto report = [search, loop](const QString& name, bool gone) {
        const std::lock_guard lock(search->mutex);
        search->changes.emplace_back(name, gone);
        if (!search->changed || !loop) return;
        QMetaObject::invokeMethod(
            loop,
            [search] {
                std::function<void()> changed;
                {
                    const std::lock_guard lock(search->mutex);
                    changed = search->changed;
                }
                if (changed) changed();
            },
            Qt::QueuedConnection);
    };
    try {
        std::thread([search, msec, report, present] {
            print_queue::discover(msec, search->cancel, report, present);
            search->running = false;
        }).detach();
    } catch (const std::system_error&) {
        search->running = false;  // no thread to be had: the queues alone
    }
}

bool SystemPrinter::findNetworkPrinter(const QString& name, int msec) {
    if (names().contains(name)) return true;
    if (!problem_.isEmpty()) return false;
    if (!search_) search_ = std::make_shared<Search>();
    std::atomic<bool> found{false};
    print_queue::discover(msec, found, [&](const QString& seen, bool gone) {
        {
            const std::lock_guard lock(search_->mutex);
            search_->changes.emplace_back(seen, gone);
        }
        if (!gone && seen == name) found = true;
    });
    takeNetworkChanges();
    return names().contains(name);
}

QString SystemPrinter::printSystemProblem() const {
    (void)names();  // a read begun in the background is taken first
    return problem_;
}

bool SystemPrinter::isNetworkPrinter(int index) const {
    if (index < 0 || index >= names().size()) return false;
    const QString& name = names().at(index);
    return network_.contains(name) && !queueNames_.contains(name);
}

const print_queue::Facts& SystemPrinter::factsOf(const QString& name) const {
    if (name == pdfPrinterName()) return pdfPrinterFacts();
    const auto known = facts_.find(name);
    if (known != facts_.end()) return known->second;
    // Checked before any of them is used: a paper the printer describes
    // wrongly is not offered, and a printer left with none is an error.
    print_queue::Facts facts = printer_facts::checkedFacts(
        name, askPrintSystem<print_queue::Facts>(name, [name] { return print_queue::facts(name); }));
    return facts_.insert_or_assign(name, std::move(facts)).first->second;
}

SystemPrinter::Setup SystemPrinter::setupFrom(const print_queue::Facts& facts) {
    Setup setup;
    setup.papers = paper_catalogue::choices(facts.media);
    if (setup.papers.isEmpty()) throw PrinterError(QStringLiteral("プリンタが用紙を知らせません"));
    // The default paper by its name (the paper of that size, which may be
    // listed under another row), else by its size; the first paper when
    // the printer gives neither.
    int width = facts.defaultWidth, length = facts.defaultLength;
    for (const MediaSize& row : facts.media) {
        if (!paper_catalogue::names(facts.defaultMedia, row.media)) continue;
        width = row.width;
        length = row.length;
        break;
    }
    setup.paper = 0;
    for (int i = 0; i < setup.papers.size(); ++i) {
        if (setup.papers.at(i).width == width && setup.papers.at(i).length == length) {
            setup.paper = i;
            break;
        }
    }
    // A job is one PDF page at one resolution, so its pixels are square:
    // both axes take the horizontal resolution.
    setup.dpi = facts.resolution.x > 0 ? facts.resolution.x : kFallbackResolution;
    setup.colorModes = facts.colorModes;
    // This program prints colour samples: colour wherever the printer has
    // it, whatever the queue's default.
    setup.colorMode = facts.colorModes.contains(QLatin1String("color")) ? QStringLiteral("color")
                      : !facts.defaultColorMode.isEmpty()              ? facts.defaultColorMode
                      : facts.colorModes.isEmpty()                     ? QString()
                                                                       : facts.colorModes.constFirst();
    setup.qualities = facts.qualities;
    setup.quality = !facts.defaultQuality.isEmpty() ? facts.defaultQuality
                    : facts.qualities.contains(QLatin1String("normal")) ? QStringLiteral("normal")
                    : facts.qualities.isEmpty()                         ? QString()
                                                                         : facts.qualities.constFirst();
    return setup;
}

bool SystemPrinter::isPdfPrinter() const {
    return index_ >= 0 && index_ < names().size() && names().at(index_) == pdfPrinterName();
}

void SystemPrinter::refuseWhilePrinting() const {
    if (job_) throw PrinterError(printingMessage());
}

void SystemPrinter::ensureSelected() const {
    if (index_ < 0 || index_ >= names().size()) {
        throw PrinterError(QStringLiteral("プリンタが選択されていません"));
    }
}

int SystemPrinter::chosenIndex(int index) const {
    refuseWhilePrinting();
    if (index == -1) {
        if (names().isEmpty()) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
        const int preferred = static_cast<int>(names().indexOf(defaultName_));
        index = preferred >= 0 ? preferred : static_cast<int>(names().indexOf(pdfPrinterName()));
    }
    if (index < 0 || index >= names().size()) {
        throw PrinterError(QStringLiteral("プリンタの番号が範囲外です"));
    }
    return index;
}

void SystemPrinter::choosePrinterForStatus(int index) {
    index = chosenIndex(index);
    if (names().at(index) == pdfPrinterName()) {
        SetPrinterIndex(index);
        return;
    }
    index_ = index;
    setup_ = Setup{};
    orientation_ = Orientation::Portrait;
}

void SystemPrinter::SetPrinterIndex(int index) {
    index = chosenIndex(index);
    // The printer's setup starts afresh from its facts, asked once per
    // reading of the list (the setup dialog has usually just asked them);
    // nothing changes until they are all there (the window stays
    // responsive while a printer is asked, and a failure leaves the earlier
    // printer chosen).
    const QString name = names().at(index);
    Setup setup = setupFrom(factsOf(name));
    index_ = static_cast<int>(names().indexOf(name));
    setup_ = std::move(setup);
    orientation_ = Orientation::Portrait;
}

void SystemPrinter::setOrientation(Orientation orientation) {
    refuseWhilePrinting();
    orientation_ = orientation;
}

const MediaSize& SystemPrinter::paper() const {
    ensureSelected();
    if (setup_.papers.isEmpty()) {
        throw PrinterError(QStringLiteral("プリンタ %1 の用紙がわかりません").arg(names().at(index_)));
    }
    return setup_.papers.at(setup_.paper);
}

QString SystemPrinter::currentPaperName() const {
    if (setup_.papers.isEmpty()) return {};
    return paper_catalogue::shownName(setup_.papers.at(setup_.paper), setup_.papers);
}

void SystemPrinter::setPaperName(const QString& name) {
    refuseWhilePrinting();
    ensureSelected();
    // The name shown is looked for in the whole list first, then the
    // standard short name and the printer's own, then the size the print
    // system gives the name (the queue's driver keys): a printer may list
    // one paper under a name that is another's short name.
    const int index = paper_catalogue::indexNamed(name, setup_.papers, print_queue::standardSize);
    if (index >= 0) {
        setup_.paper = index;
        return;
    }
    throw PrinterError(QStringLiteral("用紙 %1 はこのプリンタにありません").arg(name));
}

QStringList SystemPrinter::colorModes() const { return setup_.colorModes; }

void SystemPrinter::setColorMode(const QString& mode) {
    refuseWhilePrinting();
    ensureSelected();
    if (!setup_.colorModes.contains(mode)) {
        throw PrinterError(QStringLiteral("カラーモード %1 はこのプリンタにありません").arg(mode));
    }
    setup_.colorMode = mode;
}

QStringList SystemPrinter::qualities() const { return setup_.qualities; }

void SystemPrinter::setQuality(const QString& quality) {
    refuseWhilePrinting();
    ensureSelected();
    if (!setup_.qualities.contains(quality)) {
        throw PrinterError(QStringLiteral("印刷品質 %1 はこのプリンタにありません").arg(quality));
    }
    setup_.quality = quality;
}

QStringList SystemPrinter::colorModesOf(int index) const {
    if (index == index_) return colorModes();
    if (index < 0 || index >= names().size()) return {};
    return factsOf(names().at(index)).colorModes;
}

QStringList SystemPrinter::qualitiesOf(int index) const {
    if (index == index_) return qualities();
    if (index < 0 || index >= names().size()) return {};
    return factsOf(names().at(index)).qualities;
}

SheetPixels SystemPrinter::geometry() const {
    return sheetPixels(paper(), setup_.dpi, orientation_ == Orientation::Landscape);
}

int SystemPrinter::PageWidth() const { return geometry().pageWidth(); }

int SystemPrinter::PageHeight() const { return geometry().pageHeight(); }

int SystemPrinter::GetDeviceCaps(DeviceCap cap) const {
    const SheetPixels g = geometry();
    switch (cap) {
        case DeviceCap::LogPixelsX: return setup_.dpi;
        case DeviceCap::LogPixelsY: return setup_.dpi;
        case DeviceCap::PhysicalOffsetX: return g.left;
        case DeviceCap::PhysicalOffsetY: return g.top;
        case DeviceCap::PhysicalWidth: return g.fullWidth;
        case DeviceCap::PhysicalHeight: return g.fullHeight;
    }
    return 0;
}

int SystemPrinter::PaperCode() const { return paper_catalogue::windowsCode(paper().media); }

QStringList SystemPrinter::PaperNames() const {
    ensureSelected();
    return paper_catalogue::shownNames(setup_.papers);
}

QStringList SystemPrinter::PaperNamesOf(int index) const {
    if (index == index_) return PaperNames();
    if (index < 0 || index >= names().size()) return {};
    return paper_catalogue::shownNames(paper_catalogue::choices(factsOf(names().at(index)).media));
}

QStringList SystemPrinter::Fonts() const {
    // A print job embeds the outlines of scalable faces; those are the
    // printer's fonts.
    QStringList fonts;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isScalable(family)) fonts << family;
    }
    return fonts;
}

bool SystemPrinter::Printing() const { return job_ != nullptr; }

void SystemPrinter::BeginDoc() {
    refuseWhilePrinting();
    ensureSelected();
    auto job = std::make_unique<Job>();
    job->queue = names().at(index_);
    job->title = title_;
    const MediaSize& sheet = paper();
    job->options.paper = {sheet.media, sheet.width * 72.0 / 2540.0, sheet.length * 72.0 / 2540.0,
                          paper_catalogue::isBorderlessBesideMargins(sheet, setup_.papers)};
    job->options.colorMode = setup_.colorMode;
    job->options.quality = setup_.quality;
    if (isPdfPrinter()) {
        std::optional<QString> output = pdfPrompt_ ? pdfPrompt_() : std::nullopt;
        if (!output || output->isEmpty()) {
            throw PrinterError(QStringLiteral("出力ファイルが選ばれなかったため、印刷を開始できません"));
        }
        job->outputFile = *output;
    }
    if (!job->buffer.open(QIODevice::WriteOnly)) {
        throw PrinterError(QStringLiteral("印刷を開始できません: %1").arg(job->buffer.errorString()));
    }
    const SheetPixels g = geometry();
    const bool landscape = orientation_ == Orientation::Landscape;
    // A queue gets its landscape sheet on a portrait page, turned a quarter
    // counter-clockwise here (the sheet's top along the paper's left edge,
    // as IPP's landscape and other programs turn it); left to the print
    // system, a landscape page came out turned the other way. The PDF
    // printer's file keeps a landscape page.
    const bool turnHere = landscape && !isPdfPrinter();
    // The PDF page is the whole sheet; the printable area is placed on it
    // in device pixels here, because Qt would round page margins to whole
    // points and so move the area by up to half a point.
    job->writer = std::make_unique<QPdfWriter>(&job->buffer);
    job->writer->setTitle(job->title);
    job->writer->setCreator(QStringLiteral("Vexmira"));
    job->writer->setResolution(setup_.dpi);
    job->writer->setPageLayout(QPageLayout(pageSizeOf(sheet),
                                           landscape && !turnHere ? QPageLayout::Landscape : QPageLayout::Portrait,
                                           QMarginsF(), QPageLayout::Point, QMarginsF()));
    if (!job->painter.begin(job->writer.get())) {
        throw PrinterError(QStringLiteral("印刷を開始できません"));
    }
    if (turnHere) {
        // Content (x, y) lands at (y, paper height - x) on the portrait page.
        job->painter.translate(0, g.fullWidth);
        job->painter.rotate(-90);
    }
    // The job's origin is the printable area's corner, and nothing drawn
    // outside the area reaches the paper, as on a printer's own device.
    job->painter.translate(g.left, g.top);
    job->painter.setClipRect(QRect(0, 0, g.pageWidth(), g.pageHeight()));
    job->canvas = std::make_unique<PainterCanvas>(job->painter);
    if (canvasFilter_) job->filtered = canvasFilter_(*job->canvas);
    job_ = std::move(job);
}

void SystemPrinter::EndDoc() {
    if (!job_) return;
    std::unique_ptr<Job> job = std::move(job_);
    job->canvas.reset();
    // A PDF writer that could not finish (memory ran out, its device
    // failed) leaves a document without its trailer: that job is refused
    // here rather than handed on cut short.
    const bool painted = job->painter.end();
    job->writer.reset();
    job->buffer.close();
    if (!painted || !job->pdf.right(16).contains("%%EOF")) {
        throw PrinterError(QStringLiteral("印刷データを作れませんでした"));
    }
    if (!job->outputFile.isEmpty()) {
        // Written beside the target and moved into place only when
        // complete, so an earlier file stays whole when the disk is full.
        if (const std::optional<QString> reason = replaceFileContents(job->outputFile, job->pdf)) {
            throw PrinterError(QStringLiteral("%1 に書き込めません: %2").arg(job->outputFile, *reason));
        }
        return;
    }
    // Sent on a thread of its own: the window stays responsive and says
    // that the job is being sent. A cancel then, a stop request, or a print
    // system that stops answering withdraws the job at the print system, so
    // nothing of it prints; the sending keeps to the time limit itself and
    // is waited for until it has withdrawn the job, so that its end is
    // what is reported.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto pdf = std::make_shared<const QByteArray>(std::move(job->pdf));
    // A stop request meanwhile withdraws the job before the program ends.
    const termination::WithdrawnWhenStopped withdrawnWhenStopped(cancel.get());
    try {
        lastJobId_ = askPrintSystemToTheEnd<int>(
            job->queue,
            [queue = job->queue, title = job->title, options = job->options, pdf, cancel] {
                return print_queue::submitPdf(queue, *pdf, title, options, cancel.get());
            },
            cancel, print_queue::kWithdrawTime + std::chrono::seconds(1),
            QStringLiteral("%1 に印刷データを送っています…").arg(job->queue));
    } catch (const CancelledWait&) {
        // The user's choice: the job was withdrawn (or the wait for that
        // given up), which ends the print without an error.
        *cancel = true;
        lastJobId_ = 0;
    } catch (...) {
        *cancel = true;
        throw;
    }
}

void SystemPrinter::NewPage() {
    if (!job_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    if (!job_->writer->newPage()) throw PrinterError(QStringLiteral("新しいページを始められません"));
}

void SystemPrinter::Abort() { job_.reset(); }

Canvas& SystemPrinter::canvas() {
    if (!job_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    if (job_->filtered) return *job_->filtered;
    return *job_->canvas;
}

}  // namespace vex
