#pragma once

#include <QGroupBox>
#include <functional>
#include <optional>

#include "platform/printer_status.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vex {

struct AppContext;

// The status group of the information page (`GBPstatus`): the current
// printer's model, location, state, whether it accepts jobs, the reasons
// for its state and every supply with its level, as the print system last
// heard them. Its command (`BPstatus`) asks the printer itself on a thread
// of its own; the window never waits for the answer, and a printer that
// cannot be reached leaves the values shown, with a note that says so.
class PrinterStatusGroup : public QGroupBox {
    Q_OBJECT
  public:
    PrinterStatusGroup(AppContext& context, int width, QWidget* parent);

    // Shows the current printer: the print system's values, with the
    // printer's own answer to the last question asked of it. A printer
    // without a queue (found on the network) is asked at once when the
    // group is seen, as only it can tell.
    void showPrinter();
    // Asks the printer itself; the answer comes later.
    void refreshFromPrinter();
    bool asking() const { return asking_; }
    // Runs after the group changed its height.
    void setResizedHandler(std::function<void()> handler) { resized_ = std::move(handler); }

  protected:
    // The group follows its contents' height: lines shown or hidden later
    // (as when the page is first shown) lay it out anew.
    bool event(QEvent* event) override;

  private:
    void showStatus(const std::optional<PrinterStatus>& status, const QString& problem);
    void answered(int question, const std::optional<PrinterStatus>& status, const QString& error);
    void setNote(const QString& note);
    void fitHeight();

    AppContext& context_;
    int width_;
    QWidget* content_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* refresh_ = nullptr;
    std::function<void()> resized_;
    QString printer_;                              // the printer shown
    std::optional<PrinterStatus> queue_;           // its status as the print system has it
    std::optional<PrinterStatus> device_;          // its own last answer
    int question_ = 0;                             // the question whose answer is awaited
    bool asking_ = false;
};

// The text of a UNIX time in local time, as the page shows when levels were
// reported: the locale's short date and long time ("2026/12/16 9:05:07").
QString reportTimeText(long long unixTime);

}  // namespace vex
