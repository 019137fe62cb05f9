#pragma once

#include <QWidget>

namespace vex {

struct AppContext;

class WebColorPage : public QWidget {
    Q_OBJECT
public:
    explicit WebColorPage(AppContext& context, QWidget* parent = nullptr);

    void PrintWebColors();
    // Puts list kind 1 ... 6 of the web colour catalogue into the list.
    void FillWebColorList(int kind);

private:
    AppContext& context_;
};

}  // namespace vex
