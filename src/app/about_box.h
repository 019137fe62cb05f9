#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vex {

// The About box: the program's name, icon, version and the author's credit
// line, closed with "閉じる(&C)".
class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* Version() const { return Version_; }
    QPushButton* OKButton() const { return OKButton_; }

  private:
    QLabel* Version_;
    QPushButton* OKButton_;
};

// The author's credit line in the About box.
QString authorCredit();

// Creates the About box, shows it modally and releases it.
void showAboutBox(QWidget* parent);

}  // namespace vex
