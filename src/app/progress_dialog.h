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
class ProgressDialog : public QDialog, public ProgressView {
    Q_OBJECT
  public:
    ProgressDialog(bool& cancelRequest, QWidget* parent = nullptr);

    void start(const QString& firstLine) override;
    void setProgress(int position, const QString& secondLine) override;

    void onCancelClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool& can_;
    QLabel* firstLine_;
    QLabel* secondLine_;
    QProgressBar* progressBar_;
    QPushButton* cancelButton_;
};

}  // namespace vex
