#include "app/about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/hints.h"
#include "app/toolbar_icons.h"
#include "platform/error_report.h"

namespace vex {

namespace {

constexpr int kHelpContext = 10000;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  int pixels, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    QFont font = parent->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

QString authorCredit() {
    return QStringLiteral("Orvane Software");
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(applicationTitle());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(294, 214);
    setHelpContext(this, kHelpContext);
    QFont boxFont(QStringLiteral("ＭＳ Ｐゴシック"));
    boxFont.setPixelSize(13);
    setFont(boxFont);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);

    QLabel* label2 = makeLabel(this, "Label2", QStringLiteral("Orvane  ソフトウェアライブラリ"),
                               QRect(55, 9, 183, 13), 13, true);
    QPalette blue = label2->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label2->setPalette(blue);

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1->setGeometry(8, 32, 277, 137);
    setHelpContext(panel1, kHelpContext);

    auto* icon = new QLabel(panel1);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 32, 32);
    icon->setPixmap(programIcon().pixmap(32, 32));
    makeLabel(panel1, "ProductName", QStringLiteral("Vexmira"), QRect(84, 16, 149, 16), 16, true);
    Version_ = makeLabel(panel1, "Version", QString(), QRect(174, 63, 59, 16), 16, true);
    makeLabel(panel1, "Copyright", authorCredit(), QRect(116, 109, 145, 13), 13, false);

    OKButton_ = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    OKButton_->setObjectName(QStringLiteral("OKButton"));
    OKButton_->setGeometry(198, 175, 83, 33);
    OKButton_->setDefault(true);
    setHelpContext(OKButton_, kHelpContext);
    connect(OKButton_, &QPushButton::clicked, this, &QDialog::accept);
    OKButton_->setFocus();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void showAboutBox(QWidget* parent) {
    TAboutBox box(parent);
    box.Version()->setText(QStringLiteral("Ver. 4.1"));
    box.exec();
}

}  // namespace vex
