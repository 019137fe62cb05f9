#include "widgets/column_list_box.h"

#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace vex {

namespace {

// Every row exactly as high as the list box says.
class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    FixedHeightDelegate(const ColumnListBox& box, QObject* parent)
        : QStyledItemDelegate(parent), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), box_.itemHeight());
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (box_.itemNote) option->text += box_.itemNote(index.row());
    }

  private:
    const ColumnListBox& box_;
};

}  // namespace

ColumnListBox::ColumnListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::TopToBottom);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(*this, this));
    relayout();
}

QItemSelectionModel::SelectionFlags ColumnListBox::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const {
    if (selectionMode() == MultiSelection && event && event->type() == QEvent::MouseMove)
        return QItemSelectionModel::NoUpdate;
    return QListWidget::selectionCommand(index, event);
}

void ColumnListBox::setColumns(int columns) {
    columns_ = std::max(0, columns);
    relayout();
}

void ColumnListBox::setItemHeight(int height) {
    itemHeight_ = std::max(1, height);
    relayout();
}

void ColumnListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    // Columns share the width, so they follow it.
    if (columns_ > 0) relayout();
}

void ColumnListBox::relayout() {
    if (columns_ == 0) {
        setWrapping(false);
        setGridSize(QSize());
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        setWrapping(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setGridSize(QSize(std::max(1, viewport()->width() / columns_), itemHeight_));
    }
    doItemsLayout();
}

}  // namespace vex
