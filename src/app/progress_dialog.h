#pragma once

#include <QDialog>

#include "platform/progress_view.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vex {

// The progress dialog of a print job: two lines, a bar and a cancel
// button that sets the cancel request. Not modal; no close box; stays
// above other windows.
class TForm2 : public QDialog, public ProgressView {
    Q_OBJECT
public:
    TForm2(bool& cancelRequest, QWidget* parent = nullptr);

    void start(const QString& firstLine) override;
    void setProgress(int position, const QString& secondLine) override;

    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool& can_;
    QLabel* Label1_;
    QLabel* Label2_;
    QProgressBar* ProgressBar1_;
    QPushButton* Button1_;
};

}  // namespace vex
