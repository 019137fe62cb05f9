#include "platform/system_printer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "platform/error.h"
#include "platform/file_access.h"
#include "platform/painter_canvas.h"
#include "platform/print_queue.h"

namespace vex {

namespace {

constexpr int kFallbackResolution = 600;

const QString& printingMessage() {
    static const QString text = QStringLiteral("印刷実行中です");
    return text;
}

QList<QPageSize> pdfPapers() {
    return {QPageSize(QPageSize::A4),     QPageSize(QPageSize::A3),
            QPageSize(QPageSize::A5),     QPageSize(QPageSize::JisB4),
            QPageSize(QPageSize::JisB5),  QPageSize(QPageSize::Letter),
            QPageSize(QPageSize::Legal),  QPageSize(QPageSize::Tabloid),
            QPageSize(QPageSize::Ledger), QPageSize(QPageSize::Executive),
            QPageSize(QPageSize::Postcard)};
}

// The whole sheet as a job's PDF page has it, in device pixels: Qt lays
// pages out in whole points (A4 is 595 × 842), so the sheet is taken from
// its layout rather than from the paper's exact size.
QRect fullPagePixels(const QPageSize& size, QPageLayout::Orientation orientation, int dpi) {
    return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Point, QMarginsF()).fullRectPixels(dpi);
}

int pointsToPixels(qreal points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

QMarginsF minimumMarginsPoints(const QPrinterInfo& info, const QPageSize& size) {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(size);
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

}  // namespace

struct SystemPrinter::Job {
    // Taken when the job begins: the printer list may be read again and
    // the title set anew while the job runs.
    QString queue;
    QString title;
    print_queue::JobPaper paper;
    QString outputFile;  // the built-in PDF printer's destination
    // The job's PDF is made in memory (a sheet is tens of kilobytes): no
    // temporary file can be cut short by a full disk or left behind when
    // the program is stopped, and an abandoned job leaves no trace.
    QByteArray pdf;
    QBuffer buffer{&pdf};
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    std::unique_ptr<PainterCanvas> canvas;

    ~Job() {
        if (painter.isActive()) painter.end();
    }
};

SystemPrinter::SystemPrinter(Queues queues) {
    switch (queues) {
        case Queues::Read:
            refreshPrinters();
            break;
        case Queues::ReadInBackground:
            // libcups is loaded and the scheduler asked on another thread;
            // the answer is taken where the list is first needed (names).
            pendingQueues_ = std::async(std::launch::async, &print_queue::queues);
            break;
        case Queues::PdfOnly:
            names_ = {pdfPrinterName()};
            break;
    }
}

// A read still under way is waited for by the future's own destructor.
SystemPrinter::~SystemPrinter() = default;

const QStringList& SystemPrinter::names() const {
    if (pendingQueues_.valid()) takeQueues(pendingQueues_.get());
    return names_;
}

void SystemPrinter::takeQueues(const print_queue::Queues& queues) const {
    const QString current = (index_ >= 0 && index_ < names_.size()) ? names_.at(index_) : QString();
    names_ = queues.names;
    defaultName_ = queues.defaultName;
    names_.removeAll(pdfPrinterName());
    // A current printer that has left the system (or a print system that
    // stopped) stays chosen with its paper and orientation, so that reading
    // the list changes nothing the user set; its jobs fail with the print
    // system's error until another printer is chosen.
    if (!current.isEmpty() && current != pdfPrinterName() && !names_.contains(current)) names_.append(current);
    names_.append(pdfPrinterName());
}

void SystemPrinter::refreshPrinters() {
    const QString current = (index_ >= 0 && index_ < names().size()) ? names_.at(index_) : QString();
    // One question to the print system gives the list and the default.
    takeQueues(print_queue::queues());
    // The index follows the current printer to its new place; its setup
    // is kept, not read again.
    if (!current.isEmpty()) index_ = static_cast<int>(names_.indexOf(current));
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

void SystemPrinter::SetPrinterIndex(int index) {
    refuseWhilePrinting();
    if (index == -1) {
        if (names().isEmpty()) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
        const int preferred = static_cast<int>(names().indexOf(defaultName_));
        index = preferred >= 0 ? preferred : static_cast<int>(names().indexOf(pdfPrinterName()));
    }
    if (index < 0 || index >= names().size()) {
        throw PrinterError(QStringLiteral("プリンタの番号が範囲外です"));
    }
    index_ = index;
    loadPrinterSetup();
}

void SystemPrinter::loadPrinterSetup() {
    orientation_ = Orientation::Portrait;
    if (isPdfPrinter()) {
        papers_ = pdfPapers();
        pageSize_ = QPageSize(QPageSize::A4);
        portraitMarginsPt_ = QMarginsF();
        dpiX_ = dpiY_ = kFallbackResolution;
        return;
    }
    const QString name = names().at(index_);
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    papers_ = info.supportedPageSizes();
    pageSize_ = info.defaultPageSize().isValid() ? info.defaultPageSize()
                : papers_.isEmpty()              ? QPageSize(QPageSize::A4)
                                                 : papers_.constFirst();
    const print_queue::Resolution resolution = print_queue::defaultResolution(name);
    // A job is one PDF page at one resolution, so its pixels are square:
    // both axes take the horizontal resolution.
    dpiX_ = resolution.x > 0 ? resolution.x : kFallbackResolution;
    dpiY_ = dpiX_;
    portraitMarginsPt_ = info.isNull() ? QMarginsF() : minimumMarginsPoints(info, pageSize_);
}

void SystemPrinter::setOrientation(Orientation orientation) {
    refuseWhilePrinting();
    orientation_ = orientation;
}

QString SystemPrinter::currentPaperName() const { return pageSize_.name(); }

void SystemPrinter::setPaperName(const QString& name) {
    refuseWhilePrinting();
    ensureSelected();
    // The paper's own name is looked for in the whole list first, then its
    // key, then Qt's name of its size: a driver may call one paper "C5"
    // and another "Envelope C5", and the name asked for is the one meant.
    const std::function<QString(const QPageSize&)> namings[] = {
        [](const QPageSize& paper) { return paper.name(); },
        [](const QPageSize& paper) { return paper.key(); },
        [](const QPageSize& paper) { return QPageSize(paper.id()).name(); },
    };
    for (const auto& naming : namings) {
        for (const QPageSize& paper : papers_) {
            if (naming(paper).compare(name, Qt::CaseInsensitive) != 0) continue;
            pageSize_ = paper;
            if (!isPdfPrinter()) {
                const QPrinterInfo info = QPrinterInfo::printerInfo(names().at(index_));
                portraitMarginsPt_ = info.isNull() ? QMarginsF() : minimumMarginsPoints(info, pageSize_);
            }
            return;
        }
    }
    throw PrinterError(QStringLiteral("用紙 %1 はこのプリンタにありません").arg(name));
}

SystemPrinter::Geometry SystemPrinter::geometry() const {
    ensureSelected();
    const QRect full = fullPagePixels(pageSize_, qtOrientation(), dpiX_);
    Geometry g;
    g.fullWidth = full.width();
    g.fullHeight = full.height();
    const QMarginsF& m = portraitMarginsPt_;
    if (orientation_ == Orientation::Portrait) {
        g.left = pointsToPixels(m.left(), dpiX_);
        g.top = pointsToPixels(m.top(), dpiY_);
        g.right = pointsToPixels(m.right(), dpiX_);
        g.bottom = pointsToPixels(m.bottom(), dpiY_);
    } else {
        // Landscape turns the content a quarter counterclockwise on the
        // sheet (as the print system does): the content's top lies along
        // the paper's left edge.
        g.left = pointsToPixels(m.bottom(), dpiX_);
        g.top = pointsToPixels(m.left(), dpiY_);
        g.right = pointsToPixels(m.top(), dpiX_);
        g.bottom = pointsToPixels(m.right(), dpiY_);
    }
    return g;
}

int SystemPrinter::PageWidth() const {
    const Geometry g = geometry();
    return g.fullWidth - g.left - g.right;
}

int SystemPrinter::PageHeight() const {
    const Geometry g = geometry();
    return g.fullHeight - g.top - g.bottom;
}

int SystemPrinter::GetDeviceCaps(DeviceCap cap) const {
    const Geometry g = geometry();
    switch (cap) {
        case DeviceCap::LogPixelsX: return dpiX_;
        case DeviceCap::LogPixelsY: return dpiY_;
        case DeviceCap::PhysicalOffsetX: return g.left;
        case DeviceCap::PhysicalOffsetY: return g.top;
        case DeviceCap::PhysicalWidth: return g.fullWidth;
        case DeviceCap::PhysicalHeight: return g.fullHeight;
    }
    return 0;
}

int SystemPrinter::PaperCode() const {
    ensureSelected();
    return pageSize_.windowsId();
}

QStringList SystemPrinter::PaperNames() const {
    ensureSelected();
    QStringList paperNames;
    for (const QPageSize& paper : papers_) paperNames << paper.name();
    return paperNames;
}

QStringList SystemPrinter::PaperNamesOf(int index) const {
    if (index == index_) return PaperNames();
    if (index < 0 || index >= names().size()) return {};
    const QList<QPageSize> papers = names().at(index) == pdfPrinterName()
                                        ? pdfPapers()
                                        : QPrinterInfo::printerInfo(names().at(index)).supportedPageSizes();
    QStringList paperNames;
    for (const QPageSize& paper : papers) paperNames << paper.name();
    return paperNames;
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
    const QSizeF points = pageSize_.size(QPageSize::Point);
    job->paper = {pageSize_.key(), points.width(), points.height()};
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
    const Geometry g = geometry();
    // The PDF page is the whole sheet; the printable area is placed on it
    // in device pixels here, because Qt would round page margins to whole
    // points and so move the area by up to half a point.
    job->writer = std::make_unique<QPdfWriter>(&job->buffer);
    job->writer->setTitle(job->title);
    job->writer->setCreator(QStringLiteral("Vexmira"));
    job->writer->setResolution(dpiX_);
    job->writer->setPageLayout(QPageLayout(pageSize_, qtOrientation(), QMarginsF(), QPageLayout::Point, QMarginsF()));
    if (!job->painter.begin(job->writer.get())) {
        throw PrinterError(QStringLiteral("印刷を開始できません"));
    }
    // The job's origin is the printable area's corner, and nothing drawn
    // outside the area reaches the paper, as on a printer's own device.
    job->painter.translate(g.left, g.top);
    job->painter.setClipRect(QRect(0, 0, g.fullWidth - g.left - g.right, g.fullHeight - g.top - g.bottom));
    job->canvas = std::make_unique<PainterCanvas>(job->painter);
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
    lastJobId_ = print_queue::submitPdf(job->queue, job->pdf, job->title, job->paper);
}

void SystemPrinter::NewPage() {
    if (!job_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    if (!job_->writer->newPage()) throw PrinterError(QStringLiteral("新しいページを始められません"));
}

void SystemPrinter::Abort() { job_.reset(); }

Canvas& SystemPrinter::canvas() {
    if (!job_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    return *job_->canvas;
}

}  // namespace vex
