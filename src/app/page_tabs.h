#pragma once

#include <QTabWidget>
#include <functional>
#include <vector>

namespace vex {

// The tab control of the main window, whose pages are built when they are
// first needed: when their tab is first shown or `page` asks for one. Until
// then a tab holds an empty stand-in, so that the window starts without
// building (and laying out, and loading the fonts of) pages nobody has opened.
class PageTabs : public QTabWidget {
    Q_OBJECT
  public:
    using Make = std::function<QWidget*()>;
    using Prepare = std::function<void(QWidget*)>;

    explicit PageTabs(QWidget* parent = nullptr);

    // Adds a tab whose page is built now.
    int addBuiltTab(QWidget* page, const QString& caption);
    // Adds a tab whose page `make` builds when first needed; `prepare` then
    // runs with the page in its place in the window.
    int addLazyTab(const QString& caption, Make make, Prepare prepare = {});

    // The page of the tab, built now if it has not been yet. The tab keeps
    // its index and, if it is the current one, stays current; no
    // currentChanged is emitted for the exchange.
    QWidget* page(int index);
    // The page of the tab if it has been built, else nullptr.
    QWidget* builtPage(int index) const;

  private:
    struct Tab {
        QWidget* page = nullptr;
        Make make;
        Prepare prepare;
    };
    std::vector<Tab> tabs_;
};

}  // namespace vex
