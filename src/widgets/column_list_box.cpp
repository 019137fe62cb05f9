#include "widgets/column_list_box.h"

#include <QResizeEvent>
#include <algorithm>

#include "widgets/note_columns_delegate.h"

namespace vex {

// Every row exactly as high as the list box says, with the box's notes.
class ColumnListBox::Delegate : public NoteColumnsDelegate {
  public:
    Delegate(const ColumnListBox& box, QObject* parent) : NoteColumnsDelegate(box.itemHeight(), parent), box_(box) {}

  protected:
    QStringList notes(const QModelIndex& index) const override {
        return box_.itemNotes ? box_.itemNotes(index.row()) : QStringList();
    }

  private:
    const ColumnListBox& box_;
};

ColumnListBox::ColumnListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::TopToBottom);
    setUniformItemSizes(true);
    delegate_ = new Delegate(*this, this);
    setItemDelegate(delegate_);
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

void ColumnListBox::setNoteColumns(const QString& widestItem, const QStringList& widestNotes) {
    delegate_->setColumns(widestItem, widestNotes);
    relayout();
}

void ColumnListBox::notesChanged() { relayout(); }

bool ColumnListBox::showsNotes() const { return itemNotes && count() > 0 && !itemNotes(0).isEmpty(); }

void ColumnListBox::setItemHeight(int height) {
    itemHeight_ = std::max(1, height);
    delegate_->setRowHeight(itemHeight_);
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
        // Notes in their columns are never cut: a list too narrow for them
        // scrolls sideways.
        setHorizontalScrollBarPolicy(showsNotes() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        setWrapping(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // A column is at least as wide as an entry with its notes: the
        // list then scrolls sideways further instead of cutting them.
        int width = std::max(1, viewport()->width() / columns_);
        if (showsNotes()) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            width = std::max(width, delegate_->sizeHint(option, model()->index(0, 0)).width());
        }
        setGridSize(QSize(width, itemHeight_));
    }
    doItemsLayout();
}

}  // namespace vex
