#include "app/progress_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "platform/error_report.h"
#include "platform/fonts.h"
#include "platform/message_pump.h"

namespace vex {

namespace {
QFont dialogFont(int pixels) {
    QFont font(installedFace(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPixelSize(pixels);
    return font;
}
}  // namespace

ProgressDialog::ProgressDialog(bool& cancelRequest, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      can_(cancelRequest),
      firstLine_(new QLabel(QStringLiteral("印刷中"), this)),
      secondLine_(new QLabel(QStringLiteral("未処理"), this)),
      progressBar_(new QProgressBar(this)),
      cancelButton_(new QPushButton(QStringLiteral("キャンセル(&C)"), this)) {
    setObjectName(QStringLiteral("Form2"));
    // The caption is the application title.
    setWindowTitle(applicationTitle());
    setModal(false);
    setFont(dialogFont(16));
    setFixedSize(300, 160);
    firstLine_->setObjectName(QStringLiteral("Label1"));
    secondLine_->setObjectName(QStringLiteral("Label2"));
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    cancelButton_->setObjectName(QStringLiteral("Button1"));
    for (QWidget* w : {static_cast<QWidget*>(firstLine_), static_cast<QWidget*>(secondLine_),
                       static_cast<QWidget*>(cancelButton_)}) {
        w->setFont(dialogFont(13));
    }
    firstLine_->setGeometry(48, 8, 240, 20);
    secondLine_->setGeometry(48, 32, 240, 20);
    progressBar_->setGeometry(49, 66, 202, 27);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    cancelButton_->setGeometry(91, 104, 118, 33);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void ProgressDialog::onCancelClicked() {
    can_ = true;
}

void ProgressDialog::start(const QString& firstLine) {
    firstLine_->setText(firstLine);
    show();
    raise();
    // The keyboard goes to the dialog, so that Alt+C (and the space bar)
    // reach its button.
    activateWindow();
    cancelButton_->setFocus(Qt::ActiveWindowFocusReason);
    repaint();
    processMessages();
}

void ProgressDialog::setProgress(int position, const QString& secondLine) {
    progressBar_->setValue(position);
    secondLine_->setText(secondLine);
    repaint();
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
    // Only the end of the job closes the dialog (by releasing it). The
    // dialog asks for no close box, but a window manager may draw one
    // anyway (openbox always does); a close asked for from there is the
    // cancel button's request.
    onCancelClicked();
    event->ignore();
}

void ProgressDialog::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog; the job ends it instead.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace vex
