#pragma once

#include <QListWidget>
#include <functional>

namespace vex {

// A list box in the classic manner: rows of a fixed height, and a column
// count where 0 means one column scrolling vertically and 1 ... n mean
// entries laid out top to bottom in side-by-side columns of equal width,
// n of them filling the list's width, scrolling sideways.
class ColumnListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ColumnListBox(const QString& name, QWidget* parent = nullptr);

    int columns() const { return columns_; }
    void setColumns(int columns);
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);
    // Notes shown after an item's own text in columns of their own (its
    // text stays as it is); none when unset or empty.
    std::function<QStringList(int row)> itemNotes;
    // The widest item text and, for each note column, the widest note it
    // shows, which give the columns their widths.
    void setNoteColumns(const QString& widestItem, const QStringList& widestNotes);
    // The notes have changed (appeared, gone or changed width): rows are
    // measured and laid out again.
    void notesChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // In multiple selection a click or the space bar toggles one entry; a
    // drag over the list selects nothing more.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

  private:
    void relayout();
    bool showsNotes() const;
    class Delegate;
    Delegate* delegate_;

    int columns_ = 0;
    int itemHeight_ = 12;
};

}  // namespace vex
