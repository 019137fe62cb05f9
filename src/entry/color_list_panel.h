#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

#include "colors/tcolor.h"

class QLineEdit;
class QListView;
class QStringListModel;
class QToolButton;

namespace vex {

struct AppContext;

// The specified-colour page's input panel (`PanelS5L`): the entry for one
// colour, the colour dialog, the colour list (`ListBox1`, the only store of
// the colours) with add, delete, up and down, and saving and loading the
// list as a colour list file. Every command but the colour dialog ends by
// drawing the sheet through `drawSheet`.
class ColorListPanel : public QFrame {
    Q_OBJECT
  public:
    explicit ColorListPanel(AppContext& context, QWidget* parent = nullptr);

    // `paintSpecifiedColors` of the page.
    std::function<void()> drawSheet;

    void onChooseColorClicked();
    void onAddClicked();
    void onDeleteClicked();
    void onUpClicked();
    void onDownClicked();
    // Caption "保存": saves the list.
    void onSaveClicked();
    // Caption "読込み": loads a list.
    void onLoadClicked();

    // The list, top item first.
    QStringList items() const;
    void setItems(const QStringList& items);
    // The selected item's index, -1 when none.
    int selectedIndex() const;
    void select(int index);
    // Counts every change of the list.
    quint64 listVersion() const { return listVersion_; }

    QLineEdit* colorEntry() const { return colorEntry_; }
    QListView* listView() const { return listView_; }
    QToolButton* showButton() const { return showButton_; }

  private:
    QToolButton* addButton(const char* name, const QString& caption, QRect geometry);
    void redraw();

    AppContext& context_;
    QLineEdit* colorEntry_ = nullptr;
    QListView* listView_ = nullptr;
    QStringListModel* model_ = nullptr;
    QToolButton* showButton_ = nullptr;
    // `ColorDialog1` starts on the colour last confirmed in it.
    TColor dialogColor_ = clBlack;
    quint64 listVersion_ = 0;
};

// The colour dialog's colour as the entry shows it: eight upper-case hex
// digits, the last six of them.
QString colorEntryText(TColor color);

// The filter of the colour list file dialogs.
QString colorListFilter();

}  // namespace vex
