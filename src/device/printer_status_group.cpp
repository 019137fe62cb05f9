/*
 * Shows a printer's status from two sources: what the print system knows, read at once into
 * queue_, and what the device itself answers later, kept in device_. showPrinter reads the first,
 * merges in the second and may start a question; refreshFromPrinter sends the question to the
 * background and starts a timer beside it. Both the answer and the timer end in answered, where
 * question_ and asking_ let only the first outcome of the current question through. Each
 * showStatus rebuilds the content widget from nothing, and fitHeight then fixes the group's height
 * to its contents and tells the resize handler.
 */
#include "device/printer_status_group.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/app_context.h"
#include "platform/background_question.h"
#include "platform/error.h"
#include "platform/locale_format.h"
#include "printing/print_system_wait.h"
#include "platform/printer.h"
#include "printing/printer_status_names.h"
#include "platform/shown_text.h"
#include "widgets/supply_bar.h"
#include "printing/printer_status_reading.h"

namespace vex {

namespace {

// A question the printer has not answered by then is given up: its answer,
// should it still come, is dropped.
constexpr int kGiveUpMarginMs = 1000;

// What the printer says of itself is shown with its control characters
// written out, as on every label.
QLabel* textLabel(const QString& text, const char* name, QWidget* parent, bool wrap = true) {
    auto* label = new QLabel(shownText(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    // Without this, QLabel would guess the format, and a printer's text that looks like markup
    // would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QColor severityColor(ReasonSeverity severity, const QColor& normal) {
    switch (severity) {
        case ReasonSeverity::Error: return QColor(0xC0, 0x00, 0x00);
        case ReasonSeverity::Warning: return QColor(0x9A, 0x50, 0x00);
        case ReasonSeverity::Report: break;
    }
    // A plain report keeps the colour the caller passed in, so it follows the palette.
    return normal;
}

QList<QColor> colorsOf(const Supply& supply) {
    QList<QColor> colors;
    // One entry per name, in the same order; a name QColor cannot parse stays in the list as an
    // invalid colour.
    for (const QString& color : supply.colors) colors << QColor(color);
    return colors;
}

}  // namespace

QString reportTimeText(long long unixTime) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(unixTime).toLocalTime();
    return shortDateText(time.date()) + QLatin1Char(' ') + longTimeText(time.time());
}

PrinterStatusGroup::PrinterStatusGroup(AppContext& context, int width, QWidget* parent)
    : QGroupBox(QStringLiteral("プリンターの状態"), parent), context_(context), width_(width) {
    setObjectName(QStringLiteral("GBPstatus"));
    setFixedWidth(width_);
    auto* layout = new QVBoxLayout(this);
    note_ = textLabel(QString(), "LPstatusNote", this);
    note_->hide();
    refresh_ = new QPushButton(QStringLiteral("プリンターに問い合わせる"), this);
    refresh_->setObjectName(QStringLiteral("BPstatus"));
    refresh_->setStatusTip(QStringLiteral("インクやトナーの残量と状態をプリンターに問い合わせます。"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(refresh_);
    // The note and the button keep their places at the end, since showStatus inserts the content
    // at index 0.
    layout->addWidget(note_);
    layout->addLayout(buttons);
    connect(refresh_, &QPushButton::clicked, this, [this] { refreshFromPrinter(); });
}

void PrinterStatusGroup::showPrinter() {
    Printer& printer = context_.printer();
    const QString name = printer.PrinterName();
    if (name != printer_) {
        // Another printer: an answer still on its way belongs to the old one,
        // and the new one can be asked at once.
        printer_ = name;
        // The old device's answer must not be merged into the new printer's values. Raising
        // question_ makes answered drop whatever the earlier question still brings, its timer
        // included.
        device_.reset();
        ++question_;
        asking_ = false;
        refresh_->setEnabled(true);
        setNote(QString());
    }
    QString problem;
    try {
        queue_ = printer.queueStatus();
    } catch (const Error& error) {
        // The page still shows everything else; the group says why it has
        // nothing.
        queue_ = PrinterStatus{};
        // An empty status rather than no status: showStatus then draws its rows with the problem
        // above them, not the text for a printer without any status.
        problem = error.message();
    }
    // Without a status from the print system there is nothing to rule the question out, so having
    // a question to ask is enough.
    const bool askable = printer.deviceStatusQuestion() && (!queue_ || canAskDevice(*queue_));
    if (!queue_ && !askable) {
        showStatus(std::nullopt, QString());
        return;
    }
    showStatus(device_ && queue_ ? mergeStatus(*queue_, *device_) : queue_, problem);
    // Only a page the user sees asks by itself: a page filled for the
    // information file, or before the window shows, has no use for it.
    if (askable && !device_ && !asking_ && isVisible() && printer.isNetworkPrinter(printer.PrinterIndex())) {
        refreshFromPrinter();
    }
}

void PrinterStatusGroup::refreshFromPrinter() {
    std::function<PrinterStatus()> question = context_.printer().deviceStatusQuestion();
    if (!question) return;
    // This number identifies the question in both callbacks below. If question 4 is replaced by
    // question 5, a late answer or timeout carrying 4 no longer matches.
    const int asked = ++question_;
    asking_ = true;
    // A disabled button passes its focus on, and the page would scroll to
    // wherever the focus lands: the group keeps it, where the answer comes.
    if (refresh_->hasFocus()) setFocus(Qt::OtherFocusReason);
    refresh_->setEnabled(false);
    setNote(QStringLiteral("プリンターに問い合わせています…"));
    askInBackground<PrinterStatus>(this, std::move(question),
                                   [this, asked](const std::optional<PrinterStatus>& status, const QString& error) {
                                       answered(asked, status, error);
                                   });
    // The margin lets a question that runs up to the print system's own limit report its own error
    // first. The timer is not stopped by an answer; it fires anyway and answered ignores it.
    const int limit = static_cast<int>(printSystemTimeLimit().count()) + kGiveUpMarginMs;
    QTimer::singleShot(limit, this, [this, asked] {
        answered(asked, std::nullopt, QStringLiteral("プリンターが時間内に答えませんでした"));
    });
}

void PrinterStatusGroup::answered(int question, const std::optional<PrinterStatus>& status, const QString& error) {
    // The number rejects replaced questions; asking_ rejects the second outcome of the same
    // question, such as the timeout after an answer.
    if (question != question_ || !asking_) return;  // given up, or another printer by now
    asking_ = false;
    refresh_->setEnabled(true);
    if (status) {
        // Kept so that later calls of showPrinter for the same printer merge it again without
        // asking. A failed question leaves an earlier answer in place.
        device_ = status;
        showStatus(queue_ ? mergeStatus(*queue_, *status) : status, QString());
        setNote(QStringLiteral("プリンターから読みました（%1）。").arg(reportTimeText(QDateTime::currentSecsSinceEpoch())));
    } else {
        setNote(QStringLiteral("プリンターに接続できないため、印刷システムが最後に知った値を表示しています（%1）。")
                    .arg(error));
    }
}

void PrinterStatusGroup::setNote(const QString& note) {
    note_->setText(shownMessage(note));
    // A hidden note takes no room in the layout, so the height has to be fitted after each change.
    note_->setVisible(!note.isEmpty());
    fitHeight();
}

void PrinterStatusGroup::showStatus(const std::optional<PrinterStatus>& status, const QString& problem) {
    // Deletes all rows of the last status with their parent; on the first call the pointer is null
    // and nothing happens. Pointers to labels inside must not be kept across calls.
    delete content_;
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("PPstatus"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, content_);
    content_->show();
    refresh_->setVisible(status && canAskDevice(*status) && context_.printer().deviceStatusQuestion());
    if (!status) {
        auto* layout = new QVBoxLayout(content_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(textLabel(QStringLiteral("内蔵の PDF プリンターには状態がありません。"), "LPnoStatus", content_));
        content_->findChild<QLabel*>()->show();
        fitHeight();
        return;
    }
    auto* grid = new QGridLayout(content_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // Captures row by reference, so each call moves on one grid row. Titles do not wrap; the
    // values take the remaining width and do.
    const auto addRow = [&](const QString& title, const char* titleName, QWidget* value) {
        QLabel* label = textLabel(title, titleName, content_, false);
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(value, row, 1);
        ++row;
    };
    if (!problem.isEmpty()) {
        grid->addWidget(textLabel(problem, "LPstatusProblem", content_), row++, 0, 1, 2);
    }
    addRow(QStringLiteral("機種"), "LPmodel", textLabel(status->makeAndModel, "EPmodel", content_));
    addRow(QStringLiteral("場所"), "LPlocation", textLabel(status->location, "EPlocation", content_));
    addRow(QStringLiteral("状態"), "LPstate", textLabel(printerStateName(status->state), "EPstate", content_));
    addRow(QStringLiteral("ジョブ"), "LPaccepting",
           textLabel(acceptingJobsText(status->accepting), "EPaccepting", content_));
    auto* reasons = new QWidget(content_);
    auto* reasonLines = new QVBoxLayout(reasons);
    reasonLines->setContentsMargins(0, 0, 0, 0);
    reasonLines->setSpacing(2);
    if (status->reasons.isEmpty()) reasonLines->addWidget(textLabel(QStringLiteral("なし"), "EPreason", reasons));
    for (const StateReason& reason : status->reasons) {
        // Both texts go into one arg call, which replaces the markers in a single pass: a "%2"
        // inside the first text is not filled in.
        QLabel* line = textLabel(QStringLiteral("%1: %2").arg(severityName(reason.severity), stateReasonName(reason.keyword)),
                                 "EPreason", reasons);
        // Changes a copy of the label's palette, so only this line is coloured.
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, severityColor(reason.severity, palette.color(QPalette::WindowText)));
        line->setPalette(palette);
        reasonLines->addWidget(line);
    }
    addRow(QStringLiteral("理由"), "LPreasons", reasons);

    auto* supplies = new QWidget(content_);
    auto* supplyLines = new QGridLayout(supplies);
    supplyLines->setContentsMargins(0, 0, 0, 0);
    supplyLines->setColumnStretch(1, 1);
    int line = 0;
    // The supplies are still listed below this message, each with whatever level text it has.
    if (!status->levelsReported) {
        supplyLines->addWidget(
            textLabel(QStringLiteral("残量はまだ報告されていません（印刷システムは印刷したときに残量を知ります）。"),
                      "EPnoLevels", supplies),
            line++, 0, 1, 2);
    }
    for (const Supply& supply : status->supplies) {
        const QString name = supply.name.isEmpty() ? supplyKindName(supply)
                                                    : QStringLiteral("%1（%2）").arg(supply.name, supplyKindName(supply));
        // Each supply takes two rows: its name across both columns, then bar and level side by
        // side. With levels reported, the first supply uses rows 0 and 1 and the second rows 2 and
        // 3; the message above would shift them by one. The line is raised only after the level,
        // so that the bar shares its row.
        supplyLines->addWidget(textLabel(name, "EPsupplyName", supplies), line++, 0, 1, 2);
        auto* bar = new SupplyBar(supplies);
        bar->setObjectName(QStringLiteral("PBsupply"));
        bar->setSupply(colorsOf(supply), supply.level);
        supplyLines->addWidget(bar, line, 0);
        supplyLines->addWidget(textLabel(supplyLevelText(supply), "EPsupplyLevel", supplies), line++, 1);
    }
    addRow(QStringLiteral("消耗品"), "LPsupplies", supplies);
    // A time of 0 means no row, as it would otherwise be shown as a date in 1970.
    if (status->levelsReported && status->changeTime > 0) {
        addRow(QStringLiteral("残量の報告"), "LPlevelsTime",
               textLabel(reportTimeText(status->changeTime), "EPlevelsTime", content_));
    }
    // Shown now, even on a page not yet shown: a line that is not shown
    // counts for nothing in the group's height, and the page showing later
    // would not lay the group out again.
    for (QWidget* line : content_->findChildren<QWidget*>()) line->show();
    fitHeight();
}

bool PrinterStatusGroup::event(QEvent* event) {
    // The base class handles the event first, so the height is fitted to the updated layout.
    const bool handled = QGroupBox::event(event);
    if (event->type() == QEvent::LayoutRequest) fitHeight();
    return handled;
}

void PrinterStatusGroup::fitHeight() {
    layout()->activate();
    // Wrapped labels make the height depend on the width, so it is computed for the fixed width_
    // rather than taken from the size hint.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width_) : sizeHint().height();
    const int fitted = std::max(height, layout()->totalMinimumSize().height());
    // Setting the height can cause another layout request, which comes back here through event;
    // this return ends that circle. Checking the minimum too makes sure the height is really
    // fixed, not just equal by chance.
    if (fitted == this->height() && minimumHeight() == fitted) return;
    setFixedHeight(fitted);
    if (resized_) resized_();
}

}  // namespace vex
