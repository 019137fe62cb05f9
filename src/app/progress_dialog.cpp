#include "app/progress_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "platform/error_report.h"
#include "platform/message_pump.h"

namespace vex {

namespace {
QFont dialogFont(int pixels) {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(pixels);
    return font;
}
}  // namespace

TForm2::TForm2(bool& cancelRequest, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      can_(cancelRequest),
      Label1_(new QLabel(QStringLiteral("印刷中"), this)),
      Label2_(new QLabel(QStringLiteral("未処理"), this)),
      ProgressBar1_(new QProgressBar(this)),
      Button1_(new QPushButton(QStringLiteral("キャンセル(&C)"), this)) {
    setObjectName(QStringLiteral("Form2"));
    // FormCreate: the caption is the application title.
    setWindowTitle(applicationTitle());
    setModal(false);
    setFont(dialogFont(16));
    setFixedSize(300, 160);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label2_->setObjectName(QStringLiteral("Label2"));
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    Button1_->setObjectName(QStringLiteral("Button1"));
    for (QWidget* w : {static_cast<QWidget*>(Label1_), static_cast<QWidget*>(Label2_),
                       static_cast<QWidget*>(Button1_)}) {
        w->setFont(dialogFont(13));
    }
    Label1_->setGeometry(48, 8, 240, 20);
    Label2_->setGeometry(48, 32, 240, 20);
    ProgressBar1_->setGeometry(49, 66, 202, 27);
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setValue(0);
    Button1_->setGeometry(91, 104, 118, 33);
    connect(Button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TForm2::Button1Click() { can_ = true; }

void TForm2::start(const QString& firstLine) {
    Label1_->setText(firstLine);
    show();
    raise();
    repaint();
    processMessages();
}

void TForm2::setProgress(int position, const QString& secondLine) {
    ProgressBar1_->setValue(position);
    Label2_->setText(secondLine);
    repaint();
}

void TForm2::closeEvent(QCloseEvent* event) {
    // Only the end of the job closes the dialog.
    event->ignore();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog; the job ends it instead.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace vex
