#pragma once

#include <QString>

class QWidget;

namespace vex {

struct AppContext;

// The main window's pages in their tab order.
enum PageTab : int {
    ColorSamplesTab,
    GradationTab,
    SpecifiedColorsTab,
    WebColorsTab,
    PrintAreaTab,
    DeviceInfoTab,
    PageTabCount,
};

// One page of the window: its tab's caption, the hint and help context of
// the page, and what the window does with it.
struct WindowPage {
    QString caption;
    QString hint;       // none: the page keeps no hint of its own
    int helpContext;    // 0: none
    QWidget* (*make)(AppContext& context);
    // What the start-up does for the page, done when the page is built;
    // `windowWidth` is the window's width at that moment.
    void (*prepare)(QWidget* page, int windowWidth);
    // The page's print command.
    void (*print)(QWidget* page);
};

// The page of tab `tab` (one of PageTab).
const WindowPage& windowPage(int tab);

// Makes the page of tab `tab` with its hint and help context.
QWidget* makeWindowPage(int tab, AppContext& context);

}  // namespace vex
