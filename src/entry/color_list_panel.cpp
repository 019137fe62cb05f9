#include "entry/color_list_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "entry/color_list_storage.h"
#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "platform/error_report.h"

namespace vex {

namespace {

constexpr int kHelpContext = 265;

// The help viewer reads the context number from this property, as on the
// main window's own controls.
void setHelp(QObject* object) {
    object->setProperty("helpContext", kHelpContext);
}

// Items 12 pixels high; a very long item shows only its beginning, so a
// line of megabytes costs no more to paint than a short one.
class ListItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 12);
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        constexpr qsizetype kShown = 256;
        if (option->text.size() > kShown) option->text = option->text.left(kShown);
    }
};

}  // namespace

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
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->move(left, top);
        label->adjustSize();
    };
    addLabel("Label15", QStringLiteral("●色の指定"), 8, 8);
    addLabel("Label16", QStringLiteral("(0-FFFFFF)"), 80, 8);

    Ecolorset_ = new QLineEdit(this);
    Ecolorset_->setObjectName(QStringLiteral("Ecolorset"));
    Ecolorset_->setGeometry(8, 24, 129, 20);
    setHelp(Ecolorset_);

    model_ = new QStringListModel(this);
    ListBox1_ = new QListView(this);
    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    ListBox1_->setGeometry(8, 48, 129, 241);
    ListBox1_->setModel(model_);
    ListBox1_->setItemDelegate(new ListItemDelegate(ListBox1_));
    ListBox1_->setUniformItemSizes(true);
    ListBox1_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHelp(ListBox1_);
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { ++listVersion_; });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { ++listVersion_; });
    connect(model_, &QAbstractItemModel::rowsMoved, this, [this] { ++listVersion_; });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { ++listVersion_; });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { ++listVersion_; });

    connect(addButton("SBcolor", QStringLiteral("色"), QRect(144, 24, 49, 22)),
            &QToolButton::clicked, this,
            [this] { runGuarded(context_.dialogs(), window(), [this] { SBcolorClick(); }); });
    const struct {
        const char* name;
        QString caption;
        QRect geometry;
        void (ColorListPanel::*handler)();
    } commands[] = {
        {"SBcoloradd", QStringLiteral("追加"), QRect(144, 64, 49, 22),
         &ColorListPanel::SBcoloraddClick},
        {"SBdelete", QStringLiteral("削除"), QRect(144, 96, 49, 22),
         &ColorListPanel::SBdeleteClick},
        {"SBup", QStringLiteral("上へ"), QRect(144, 136, 49, 22), &ColorListPanel::SBupClick},
        {"SBdown", QStringLiteral("下へ"), QRect(144, 160, 49, 22), &ColorListPanel::SBdownClick},
        {"SBloadcolor", QStringLiteral("保存"), QRect(144, 224, 49, 22),
         &ColorListPanel::SBloadcolorClick},
        {"SBsavecolor", QStringLiteral("読込み"), QRect(144, 256, 49, 22),
         &ColorListPanel::SBsavecolorClick},
    };
    for (const auto& command : commands) {
        const auto handler = command.handler;
        connect(addButton(command.name, command.caption, command.geometry), &QToolButton::clicked,
                this, [this, handler] {
                    runGuarded(context_.dialogs(), window(),
                               [this, handler] { (this->*handler)(); });
                });
    }
    SBcolorset_ = addButton("SBcolorset", QStringLiteral("表示"), QRect(32, 304, 81, 33));
}

QToolButton* ColorListPanel::addButton(const char* name, const QString& caption, QRect geometry) {
    // Speed buttons never take the keyboard focus.
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QStringList ColorListPanel::items() const {
    return model_->stringList();
}

void ColorListPanel::setItems(const QStringList& items) {
    model_->setStringList(items);
}

int ColorListPanel::selectedIndex() const {
    const QModelIndexList selected = ListBox1_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ColorListPanel::select(int index) {
    if (index < 0 || index >= model_->rowCount()) return;
    ListBox1_->selectionModel()->setCurrentIndex(model_->index(index),
                                                 QItemSelectionModel::ClearAndSelect);
}

void ColorListPanel::redraw() {
    if (drawSheet) drawSheet();
}

void ColorListPanel::SBcolorClick() {
    const std::optional<TColor> chosen = context_.dialogs().chooseColor(dialogColor_, window());
    if (chosen) dialogColor_ = *chosen;
    Ecolorset_->setText(colorEntryText(chosen.value_or(0)));
}

void ColorListPanel::SBcoloraddClick() {
    if (Ecolorset_->text().isEmpty()) return;
    if (model_->rowCount() > 15) {
        context_.dialogs().warningBox(applicationTitle(),
                                      QStringLiteral("16個以上は表示できません。"), window());
    }
    QString text = Ecolorset_->text();
    if (text.size() > 6) text = text.right(6);
    model_->insertRows(0, 1);
    model_->setData(model_->index(0), text);
    select(0);
    redraw();
}

void ColorListPanel::SBdeleteClick() {
    const int i = selectedIndex();
    if (i >= 0) model_->removeRows(i, 1);
    select(i >= 1 ? i - 1 : 0);
    redraw();
}

void ColorListPanel::SBupClick() {
    const int i = selectedIndex();
    if (i > 0) {
        model_->moveRows(QModelIndex(), i, 1, QModelIndex(), i - 1);
        select(i - 1);
    }
    redraw();
}

void ColorListPanel::SBdownClick() {
    const int i = selectedIndex();
    if (i >= 0 && i < model_->rowCount() - 1) {
        model_->moveRows(QModelIndex(), i + 1, 1, QModelIndex(), i);
        select(i + 1);
    }
    redraw();
}

void ColorListPanel::SBloadcolorClick() {
    // Settings of this call alone: the save dialog also serves the
    // information file with settings of its own.
    FileDialogSettings settings;
    settings.title = QStringLiteral("Vexmira－指定色の保存");
    settings.filter = colorListFilter();
    settings.defaultExtension = QStringLiteral("dat");
    settings.initialDir = QCoreApplication::applicationDirPath();
    settings.overwritePrompt = true;
    if (const std::optional<QString> name = context_.dialogs().saveFileName(settings, window())) {
        saveColorListFile(*name, items());
    }
    redraw();
}

void ColorListPanel::SBsavecolorClick() {
    FileDialogSettings settings;
    settings.title = QStringLiteral("Vexmira－指定色の読み込み");
    settings.filter = colorListFilter();
    settings.defaultExtension = QStringLiteral("dat");
    if (const std::optional<QString> name = context_.dialogs().openFileName(settings, window())) {
        setItems(loadColorListFile(*name));
    }
    redraw();
}

}  // namespace vex
