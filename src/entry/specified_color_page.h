/*
 * Declares the tab page that prints the specified-colour sheet, holding its AppContext by
 * reference.
 */
#pragma once

#include <QWidget>

namespace vex {

struct AppContext;

class SpecifiedColorPage : public QWidget {
    Q_OBJECT
public:
    explicit SpecifiedColorPage(AppContext& context, QWidget* parent = nullptr);

    void PrintSpecifiedColors();

private:
    AppContext& context_;
};

}  // namespace vex
