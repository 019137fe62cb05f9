/*
 * Builds the panel that edits a list of colour texts and carries out its commands. The string list
 * model holds the list; the button handlers change it, set the selection again where needed and
 * finish with redraw(), which calls the owner's drawSheet. Signals of the model, not the handlers,
 * advance listVersion_, so changes made through setItems() count too. Colours stay plain text
 * here: only the delegate parses them, to show proof notes beside the rows.
 */
#include "entry/color_list_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QToolButton>

#include "colour_proof/proof_canvas.h"
#include "entry/color_list_storage.h"
#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "platform/error_report.h"
#include "files/program_folders.h"
#include "widgets/note_columns_delegate.h"
#include "widgets/reading_order.h"
#include "widgets/text_sized_label.h"

namespace vex {

namespace {

constexpr int kHelpContext = 265;

// The help viewer reads the context number from this property, as on the
// main window's own controls.
void setHelp(QObject* object) {
    object->setProperty("helpContext", kHelpContext);
}

// Items 12 pixels high; a very long item shows only its beginning, so a
// line of megabytes costs no more to paint than a short one. While the
// proof view is on, a colour's difference and gamut follow in columns.
class ListItemDelegate : public NoteColumnsDelegate {
  public:
    ListItemDelegate(AppContext& context, QObject* parent) : NoteColumnsDelegate(12, parent), context_(context) {
        // Six hexadecimal digits, the widest of them.
        setColumns(QStringLiteral("888888"), widestProofListNotes());
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        constexpr qsizetype kShown = 256;
        // Only the option's copy of the text is cut; the item in the model keeps its full length
        // for saving and drawing.
        if (option->text.size() > kShown) option->text = option->text.left(kShown);
    }

    QStringList notes(const QModelIndex& index) const override {
        // An entry is a colour value in hexadecimal, as the entry field
        // writes it; anything else has no proof to show.
        bool ok = false;
        const QString text = index.data(Qt::DisplayRole).toString();
        // Tested before trimming and parsing, so a huge item costs almost nothing here. Sixteen
        // characters still leave room for six digits with some spaces around them.
        if (text.size() > 16) return {};
        const uint value = text.trimmed().toUInt(&ok, 16);
        // An empty or non-hexadecimal text leaves ok false; "1000000" parses but lies above
        // FFFFFF. Both get no notes.
        if (!ok || value > 0xFFFFFF) return {};
        return proofListNote(context_, static_cast<TColor>(value)).columns();
    }

  private:
    AppContext& context_;
};

}  // namespace

// Padding to eight digits first means that right(6) always finds six: 255 becomes "000000FF" and
// then "0000FF". The unsigned cast keeps a minus sign out of the text, and the top byte of the
// value is dropped.
QString colorEntryText(TColor color) {
    return QStringLiteral("%1")
        .arg(static_cast<quint32>(color), 8, 16, QLatin1Char('0'))
        .toUpper()
        .right(6);
}

QString colorListFilter() {
    return QStringLiteral("データ(*.dat)|*.dat|すべて(*.*)|*.*");
}

ColorListPanel::ColorListPanel(AppContext& context, QWidget* parent)
    : QFrame(parent), context_(context) {
    setObjectName(QStringLiteral("PanelS5L"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setHelp(this);

    auto addLabel = [this](const char* name, const QString& text, int left, int top) {
        auto* label = new TextSizedLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->move(left, top);
    };
    addLabel("Label15", QStringLiteral("●色の指定"), 8, 8);
    addLabel("Label16", QStringLiteral("(0-FFFFFF)"), 80, 8);

    colorEntry_ = new QLineEdit(this);
    colorEntry_->setObjectName(QStringLiteral("Ecolorset"));
    colorEntry_->setGeometry(8, 24, 129, 20);
    setHelp(colorEntry_);

    model_ = new QStringListModel(this);
    listView_ = new QListView(this);
    listView_->setObjectName(QStringLiteral("ListBox1"));
    listView_->setGeometry(8, 48, 129, 241);
    listView_->setModel(model_);
    // The view does not take ownership of a delegate, so the view is also passed as its parent,
    // which deletes it.
    listView_->setItemDelegate(new ListItemDelegate(context_, listView_));
    // Lets the view measure one row instead of every row, which matters for lists of up to
    // millions of items. It holds only while all rows have the same height.
    listView_->setUniformItemSizes(true);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHelp(listView_);
    // These five signals cover inserting, removing, moving, changing and resetting. One command
    // can raise several: adding a colour inserts a row and then sets its text, which advances the
    // counter by 2. Compare versions for equality; do not take the difference as a number of
    // commands.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { ++listVersion_; });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { ++listVersion_; });
    connect(model_, &QAbstractItemModel::rowsMoved, this, [this] { ++listVersion_; });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { ++listVersion_; });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { ++listVersion_; });

    connect(addButton("SBcolor", QStringLiteral("色"), QRect(144, 24, 49, 22)),
            &QToolButton::clicked, this, [this] {
                runGuarded(context_.dialogs(), window(), [this] { onChooseColorClicked(); });
            });
    // Caption and handler tell what a button does: the object named SBloadcolor saves the list and
    // SBsavecolor loads one.
    const struct {
        const char* name;
        QString caption;
        QRect geometry;
        void (ColorListPanel::*handler)();
    } commands[] = {
        {"SBcoloradd", QStringLiteral("追加"), QRect(144, 64, 49, 22),
         &ColorListPanel::onAddClicked},
        {"SBdelete", QStringLiteral("削除"), QRect(144, 96, 49, 22),
         &ColorListPanel::onDeleteClicked},
        {"SBup", QStringLiteral("上へ"), QRect(144, 136, 49, 22), &ColorListPanel::onUpClicked},
        {"SBdown", QStringLiteral("下へ"), QRect(144, 160, 49, 22), &ColorListPanel::onDownClicked},
        {"SBloadcolor", QStringLiteral("保存"), QRect(144, 224, 49, 22),
         &ColorListPanel::onSaveClicked},
        {"SBsavecolor", QStringLiteral("読込み"), QRect(144, 256, 49, 22),
         &ColorListPanel::onLoadClicked},
    };
    for (const auto& command : commands) {
        // Copied so that the lambda holds the member pointer itself; the commands array is gone
        // once the constructor returns.
        const auto handler = command.handler;
        connect(addButton(command.name, command.caption, command.geometry), &QToolButton::clicked,
                this, [this, handler] {
                    runGuarded(context_.dialogs(), window(),
                               [this, handler] { (this->*handler)(); });
                });
    }
    // No handler is connected here; showButton() gives the button to the owner for that.
    showButton_ = addButton("SBcolorset", QStringLiteral("表示"), QRect(32, 304, 81, 33));
    // Enter in the entry adds the colour, as the add button does.
    connect(colorEntry_, &QLineEdit::returnPressed, this, [this] {
        runGuarded(context_.dialogs(), window(), [this] { onAddClicked(); });
    });
    setReadingTabOrder(this);
}

QToolButton* ColorListPanel::addButton(const char* name, const QString& caption, QRect geometry) {
    // Speed buttons take no focus from a click, but Tab reaches them and
    // the space bar presses them, so every command has a key.
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QStringList ColorListPanel::items() const {
    return model_->stringList();
}

// Replacing the whole list resets the model, which clears the selection, so selectedIndex() is -1
// afterwards. The sheet is not redrawn here; the caller does that.
void ColorListPanel::setItems(const QStringList& items) {
    model_->setStringList(items);
}

int ColorListPanel::selectedIndex() const {
    const QModelIndexList selected = listView_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ColorListPanel::select(int index) {
    // An index out of range leaves the selection as it is. onDeleteClicked relies on this when it
    // asks for row 0 of a list that has just become empty.
    if (index < 0 || index >= model_->rowCount()) return;
    listView_->selectionModel()->setCurrentIndex(model_->index(index),
                                                 QItemSelectionModel::ClearAndSelect);
}

void ColorListPanel::redraw() {
    if (drawSheet) drawSheet();
}

// After a cancel, dialogColor_ keeps the last confirmed colour for the next opening, and the entry
// shows "000000". The list is untouched, so no redraw follows.
void ColorListPanel::onChooseColorClicked() {
    const std::optional<TColor> chosen = context_.dialogs().chooseColor(dialogColor_, window());
    if (chosen) dialogColor_ = *chosen;
    colorEntry_->setText(colorEntryText(chosen.value_or(0)));
}

void ColorListPanel::onAddClicked() {
    if (colorEntry_->text().isEmpty()) return;
    // The box only informs: with 16 rows present it appears, and the seventeenth colour is still
    // added.
    if (model_->rowCount() > 15) {
        context_.dialogs().warningBox(applicationTitle(),
                                      QStringLiteral("16個以上は表示できません。"), window());
    }
    QString text = colorEntry_->text();
    // Keeps the end of a long text, so "12345678" is stored as "345678". Whether the characters
    // are hexadecimal digits is not tested.
    if (text.size() > 6) text = text.right(6);
    model_->insertRows(0, 1);
    model_->setData(model_->index(0), text);
    select(0);
    redraw();
}

void ColorListPanel::onDeleteClicked() {
    const int i = selectedIndex();
    if (i >= 0) model_->removeRows(i, 1);
    // Selects the row above the deleted one: deleting row 3 selects row 2, and deleting row 0
    // selects the new first row. With nothing selected, nothing is deleted and row 0 becomes
    // selected.
    select(i >= 1 ? i - 1 : 0);
    redraw();
}

void ColorListPanel::onUpClicked() {
    const int i = selectedIndex();
    if (i > 0) {
        model_->moveRows(QModelIndex(), i, 1, QModelIndex(), i - 1);
        select(i - 1);
    }
    redraw();
}

void ColorListPanel::onDownClicked() {
    const int i = selectedIndex();
    if (i >= 0 && i < model_->rowCount() - 1) {
        // The row below is moved up rather than the selected one down, with the same result.
        // moveRows() places rows before the destination row, so moving row i to i + 1 would leave
        // it in place and be refused.
        model_->moveRows(QModelIndex(), i + 1, 1, QModelIndex(), i);
        select(i + 1);
    }
    redraw();
}

void ColorListPanel::onSaveClicked() {
    // Settings of this call alone: the save dialog also serves the
    // information file with settings of its own.
    FileDialogSettings settings;
    settings.title = QStringLiteral("Vexmira－指定色の保存");
    settings.filter = colorListFilter();
    settings.defaultExtension = QStringLiteral("dat");
    settings.initialDir = saveDialogFolder(QCoreApplication::applicationDirPath());
    settings.overwritePrompt = true;
    if (const std::optional<QString> name = context_.dialogs().saveFileName(settings, window())) {
        // Reached only when a name was chosen; a cancel writes nothing but still redraws. If
        // saving throws, the redraw is skipped.
        saveColorListFile(*name, items());
    }
    redraw();
}

void ColorListPanel::onLoadClicked() {
    FileDialogSettings settings;
    settings.title = QStringLiteral("Vexmira－指定色の読み込み");
    settings.filter = colorListFilter();
    settings.defaultExtension = QStringLiteral("dat");
    if (const std::optional<QString> name = context_.dialogs().openFileName(settings, window())) {
        // The file is read and split completely before setItems() runs, so a load that throws
        // leaves the present list intact. A successful load replaces the list, it does not append.
        setItems(loadColorListFile(*name));
    }
    redraw();
}

}  // namespace vex
