#pragma once

#include <QWidget>

namespace vex {

struct AppContext;

class GradationPage : public QWidget {
    Q_OBJECT
public:
    explicit GradationPage(AppContext& context, QWidget* parent = nullptr);

    void PrintGradation();
    // Draws the gradation sheet on the screen now.
    void PaintBox3Paint();

private:
    AppContext& context_;
};

}  // namespace vex
