/*
 * Builds a small fixed-size modal dialog with the program's icon, name, version and credit, and
 * runs it until it is closed. The constructor sets the box's font and palette first, because the
 * child widgets made afterwards take theirs from it. The version label stays empty until the
 * function that shows the box fills it, just before the dialog's own event loop starts.
 */
#include "app/about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/hints.h"
#include "app/toolbar_icons.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "platform/dialog_opening.h"

namespace vex {

namespace {

constexpr int kHelpContext = 10000;

// The label copies its parent's font and changes only size and weight, so the parent's face must
// be set before the call. The place is in the parent's coordinates: the version label at (174, 63)
// in the panel at (8, 32) lands at (182, 95) in the box.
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

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(applicationTitle());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(294, 214);
    setHelpContext(this, kHelpContext);
    QFont boxFont(installedFace(QStringLiteral("ＭＳ Ｐゴシック")));
    boxFont.setPixelSize(13);
    setFont(boxFont);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);

    QLabel* libraryLabel =
        makeLabel(this, "Label2", QStringLiteral("Orvane  ソフトウェアライブラリ"),
                  QRect(55, 9, 183, 13), 13, true);
    // Changes a copy of the palette and sets it on this label alone, so the other labels keep the
    // box's black text.
    QPalette blue = libraryLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    libraryLabel->setPalette(blue);

    auto* infoPanel = new QFrame(this);
    infoPanel->setObjectName(QStringLiteral("Panel1"));
    infoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    infoPanel->setGeometry(8, 32, 277, 137);
    setHelpContext(infoPanel, kHelpContext);

    auto* icon = new QLabel(infoPanel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 32, 32);
    icon->setPixmap(programIcon().pixmap(32, 32));
    makeLabel(infoPanel, "ProductName", QStringLiteral("Vexmira"), QRect(84, 16, 149, 16), 16,
              true);
    versionLabel_ = makeLabel(infoPanel, "Version", QString(), QRect(174, 63, 59, 16), 16, true);
    makeLabel(infoPanel, "Copyright", authorCredit(), QRect(116, 109, 145, 13), 13, false);

    closeButton_ = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    closeButton_->setObjectName(QStringLiteral("OKButton"));
    closeButton_->setGeometry(198, 175, 83, 33);
    closeButton_->setDefault(true);
    setHelpContext(closeButton_, kHelpContext);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    closeButton_->setFocus();

    // Centres the box before it is shown. On a 1920 × 1080 screen at the origin, the 294 × 214 box
    // gets its top left at (813, 433). Without a screen no position is set.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

// The button is found by its object name, so the name here must match the one the constructor
// gives it.
void showAboutBox(QWidget* parent) {
    AboutBox box(dialogOwner(parent));
    box.versionLabel()->setText(QStringLiteral("Ver. 4.1"));
    openWithFocus(box, box.findChild<QWidget*>(QStringLiteral("OKButton")));
    box.exec();
}

}  // namespace vex
