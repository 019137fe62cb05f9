#include "device/device_info_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <algorithm>
#include <utility>

#include "colour_proof/colour_proof.h"
#include "colour_proof/printer_profile_source.h"
#include "device/info_page_controls.h"
#include "device/printer_geometry.h"
#include "device/printer_status_group.h"
#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "platform/error_report.h"
#include "platform/icc_description.h"
#include "platform/print_option_names.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"
#include "platform/screen.h"
#include "platform/shown_text.h"

namespace vex {

using namespace info_page;

namespace {

// A splitter that reports each resize once it has shared out the new size
// itself, so that the page can give the screen half its width afterwards.
class InfoSplitter : public QSplitter {
  public:
    InfoSplitter(std::function<void()> resized, QWidget* parent)
        : QSplitter(Qt::Horizontal, parent), resized_(std::move(resized)) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QSplitter::resizeEvent(event);
        resized_();
    }

  private:
    std::function<void()> resized_;
};

}  // namespace

int leftPanelWidth(int clientWidth, int splitterWidth) {
    return (clientWidth - splitterWidth) / 2;
}

QString fontSampleText() {
    return QStringLiteral("12aAａＡｱｲアイあい愛");
}

QString colorPrintingText(const QString& colorMode) {
    if (colorMode.isEmpty()) return QString();
    return colorModeName(printsInColor(colorMode) ? QStringLiteral("color")
                                                  : QStringLiteral("monochrome"));
}

DeviceInfoPage::DeviceInfoPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      programFilePath_(QCoreApplication::applicationFilePath()),
      splitter_(new InfoSplitter([this] { applyLeftPanelWidth(); }, this)) {
    setObjectName(QStringLiteral("TabSheet3"));
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setHandleWidth(3);
    splitter_->setChildrenCollapsible(false);
    // The halves follow the splitter when the drag ends, which is when the
    // page is refilled.
    splitter_->setOpaqueResize(false);
    screenHalf_ = buildScreenHalf();
    printerHalf_ = buildPrinterHalf();
    splitter_->addWidget(screenHalf_);
    splitter_->addWidget(printerHalf_);
    // A window smaller than the page scrolls it: each half is at least as
    // large as its controls, so none is cut off out of reach. A window that
    // holds the page shows it whole, without scroll bars.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("ScrollBoxInfo"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(splitter_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        leftPanelWidth_.reset();
        guarded([this] { onHalfClicked(); });
    });
}

void DeviceInfoPage::guarded(const std::function<void()>& handler) {
    runGuarded(context_.dialogs(), window(), handler);
}

void DeviceInfoPage::fillFontLists() {
    // Both lists are filled together, once per run.
    fillFontList(*screenFonts_, context_.screen().Fonts());
    fillFontList(*printerFonts_, context_.printer().Fonts());
}

QString DeviceInfoPage::windowTitleFor(const QString& printerName) {
    return QStringLiteral("Vexmira [%1]").arg(shownText(printerName));
}

void DeviceInfoPage::ShowDeviceInfo() {
    Printer& printer = context_.printer();
    const Screen& screen = context_.screen();
    const QString printerName = printer.PrinterName();
    window()->setWindowTitle(windowTitleFor(printerName));
    if (screenFonts_->count() == 0) fillFontLists();
    screenFontCount_->setText(QStringLiteral("(%1)").arg(screenFonts_->count()));
    screenFontCount_->adjustSize();
    printerFontCount_->setText(QStringLiteral("(%1)").arg(printerFonts_->count()));
    printerFontCount_->adjustSize();
    // The screen's facts in device pixels; none where no real screen is there.
    const bool realScreen = screen.absenceReason().isEmpty();
    screenResolution_->setText(realScreen ? QString::number(effectivePixelsPerInch(screen)) : QString());
    screenScale_->setText(realScreen ? scaleText(screen) : QString());
    screenScale_->adjustSize();
    printerResolution_->setText(QStringLiteral("%1 x %2")
                                    .arg(printer.GetDeviceCaps(DeviceCap::LogPixelsX))
                                    .arg(printer.GetDeviceCaps(DeviceCap::LogPixelsY)));
    printerColor_->setText(colorPrintingText(printer.colorMode()));
    const QSize screenSize = screen.size();
    screenWidth_->setText(realScreen ? QString::number(screenSize.width()) : QString());
    screenHeight_->setText(realScreen ? QString::number(screenSize.height()) : QString());
    screenProfile_->setText(realScreen ? shownText(screenProfileText(screen.screenIccProfile())) : QString());
    iconFont_->setText(shownText(screen.iconFontName()));
    printableWidth_->setText(QString::number(printer.PageWidth()));
    printableHeight_->setText(QString::number(printer.PageHeight()));
    paperSize_->setText(GetPaperName(printer, screen));
    if (printerNames_->count() == 0) {
        const QStringList printers = printer.Printers();
        printerNames_->addItems(shownTexts(printers));
        int selected = -1;
        for (int i = 0; i < printers.size(); ++i) {
            if (printers.at(i).compare(printerName, Qt::CaseInsensitive) == 0) {
                selected = i;
                break;
            }
        }
        printerNames_->setCurrentIndex(selected);
    }
    screenFontSample_->setText(fontSampleText());
    printerFontSample_->setText(fontSampleText());
    ReadPrinterGeometry(printer);
    const PrinterGeometry& geometry = printerGeometry();
    paperWidth_->setText(QString::number(geometry.PhysicalWidth));
    paperHeight_->setText(QString::number(geometry.PhysicalHeight));
    marginLeft_->setText(QString::number(geometry.OffsetX));
    marginTop_->setText(QString::number(geometry.OffsetY));
    FillPaperNames(printer, *paperNames_);
    showProofProfile();
    statusGroup_->showPrinter();
}

void DeviceInfoPage::showProofProfile() {
    const PrinterProfile* profile = context_.proofProfile();
    if (!profile) {
        proofProfile_->setText(QStringLiteral("なし"));
        proofProfile_->setToolTip(QString());
        proofOrigin_->setText(QString());
        proofOrigin_->setToolTip(QString());
    } else {
        const QString description = shownText(profile->description);
        QString text = description.isEmpty() || description == profile->name
                           ? profile->name
                           : QStringLiteral("%1 — %2").arg(profile->name, description);
        if (const ColourProof* proof = context_.colourProof()) {
            text += QLatin1Char('\n') + settingsText(proof->settings());
            if (!proof->screenNote().isEmpty()) text += QLatin1Char('\n') + shownText(proof->screenNote());
        }
        proofProfile_->setText(text);
        proofProfile_->setToolTip(shownText(profile->origin == ProfileOrigin::Printer
                                                ? profile->source
                                                : QDir::toNativeSeparators(profile->source)));
        proofOrigin_->setText(originText(profile->origin));
        // The printer's own profiles that were passed over, and why.
        proofOrigin_->setToolTip(shownMessage(profile->skipped.join(QLatin1Char('\n'))));
    }
    // The fields grow with their text; where it came from stays below.
    fitWrappedField(proofProfile_);
    fitWrappedField(proofOrigin_);
    const int originTop = proofProfile_->geometry().bottom() + 5;
    proofOrigin_->move(proofOrigin_->x(), originTop);
    proofOriginCaption_->move(proofOriginCaption_->x(), originTop + 4);
    QWidget* body = proofProfile_->parentWidget();
    body->setMinimumSize(controlsExtent(body));
}

void DeviceInfoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Becoming the active page enters it; a window coming back from the
    // task bar does not.
    if (!event->spontaneous()) guarded([this] { onEntered(); });
}

void DeviceInfoPage::onEntered() {
    ShowDeviceInfo();
}

void DeviceInfoPage::onHalfClicked() {
    ShowDeviceInfo();
}

void DeviceInfoPage::onScreenFontClicked() {
    if (const QListWidgetItem* item = screenFonts_->currentItem(); item && item->isSelected()) {
        setFace(*screenFontSample_, item->data(Qt::UserRole).toString());
    }
}

void DeviceInfoPage::onPrinterFontClicked() {
    if (const QListWidgetItem* item = printerFonts_->currentItem(); item && item->isSelected()) {
        setFace(*printerFontSample_, item->data(Qt::UserRole).toString());
    }
}

void DeviceInfoPage::onScreenSampleLabelClicked() {
    setFace(*screenFontSample_, sampleFace());
}

void DeviceInfoPage::onPrinterSampleLabelClicked() {
    setFace(*printerFontSample_, sampleFace());
}

int DeviceInfoPage::splitterWidth() const {
    return splitter_->handleWidth();
}

void DeviceInfoPage::setLeftPanelWidth(int width) {
    leftPanelWidth_ = width;
    // The page is at least as wide as the screen half with that width (or
    // with its controls, if wider), the splitter and the printer half with
    // its controls; a narrower window scrolls it.
    splitter_->setMinimumWidth(screenHalfWidth() + splitter_->handleWidth() +
                               printerHalf_->minimumSizeHint().width());
    // The scroll area sizes the splitter anew (at once when the page is
    // shown, else when it is next shown); that resize applies the width.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroller_, &relayout);
    applyLeftPanelWidth();
}

int DeviceInfoPage::screenHalfWidth() const {
    return std::max(leftPanelWidth_.value_or(0), screenHalf_->minimumSizeHint().width());
}

void DeviceInfoPage::applyLeftPanelWidth() {
    // After a drag the splitter keeps what the user left.
    if (!leftPanelWidth_) return;
    const int left = screenHalfWidth();
    const int total = splitter_->width() - splitter_->handleWidth();
    splitter_->setSizes({left, std::max(0, total - left)});
}

void DeviceInfoPage::refreshPrinterNames() {
    if (printerNames_->count() == 0) return;  // filled when the page is first shown
    const QString shown = printerNames_->currentText();
    const QSignalBlocker quiet(printerNames_);
    printerNames_->clear();
    printerNames_->addItems(shownTexts(context_.printer().Printers()));
    printerNames_->setCurrentIndex(printerNames_->findText(shown, Qt::MatchFixedString));
}

}  // namespace vex
