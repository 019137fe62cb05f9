#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace vex {

// Runs a handler when the left mouse button is released over a widget that
// has no click of its own (a panel, a label). The filter is a child of the
// widget and lives as long as it.
class ClickFilter : public QObject {
    Q_OBJECT
  public:
    ClickFilter(QWidget* widget, std::function<void()> handler);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* widget_;
    std::function<void()> handler_;
};

// Installs a ClickFilter on the widget.
void onClick(QWidget* widget, std::function<void()> handler);

}  // namespace vex
