#include "app/page_tabs.h"

#include <QSignalBlocker>

namespace vex {

PageTabs::PageTabs(QWidget* parent) : QTabWidget(parent) {}

int PageTabs::addBuiltTab(QWidget* page, const QString& caption) {
    tabs_.push_back(Tab{page, {}, {}});
    return addTab(page, caption);
}

int PageTabs::addLazyTab(const QString& caption, Make make, Prepare prepare) {
    tabs_.push_back(Tab{nullptr, std::move(make), std::move(prepare)});
    return addTab(new QWidget, caption);
}

QWidget* PageTabs::builtPage(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return nullptr;
    return tabs_[static_cast<size_t>(index)].page;
}

QWidget* PageTabs::page(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return nullptr;
    Tab& tab = tabs_[static_cast<size_t>(index)];
    if (tab.page) return tab.page;
    QWidget* built = tab.make();
    tab.page = built;
    {
        // The page goes in right after its stand-in and becomes current
        // before the stand-in leaves, so that no other page is shown (and
        // told it was entered) in between.
        const QSignalBlocker blocker(this);
        QWidget* standIn = widget(index);
        const bool current = currentIndex() == index;
        insertTab(index + 1, built, tabText(index));
        if (current) setCurrentIndex(index + 1);
        removeTab(index);
        delete standIn;
    }
    if (tab.prepare) tab.prepare(built);
    return built;
}

}  // namespace vex
