#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vex {

// The About box: the program's name, icon, version and the author's credit
// line, closed with "閉じる(&C)".
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* versionLabel() const { return versionLabel_; }
    QPushButton* closeButton() const { return closeButton_; }

  private:
    QLabel* versionLabel_;
    QPushButton* closeButton_;
};

// The author's credit line in the About box.
QString authorCredit();

// Creates the About box, shows it modally and releases it.
void showAboutBox(QWidget* parent);

}  // namespace vex
