#include "entry/web_color_page.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "colors/web_colors.h"
#include "entry/web_color_drawing.h"
#include "platform/app_context.h"
#include "platform/error_report.h"
#include "widgets/column_list_box.h"
#include "widgets/paint_box.h"

namespace vex {

namespace {

QWidget* makePanel(const char* name) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QLabel* makeLabel(const char* name, const QString& caption, QWidget* parent, int x, int y) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QSpinBox* makeSpinEdit(const char* name, int minimum, int maximum, int value, QWidget* parent,
                       QRect place) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setGeometry(place);
    return spin;
}

QToolButton* makeSpeedButton(const char* name, const QString& caption, QWidget* parent,
                             QRect place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

WebColorPage::WebColorPage(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("TabSheet7"));
    buildControls();
}

void WebColorPage::buildControls() {
    Splitter4_ = new QSplitter(Qt::Horizontal, this);
    Splitter4_->setObjectName(QStringLiteral("Splitter4"));
    Splitter4_->setHandleWidth(6);
    Splitter4_->setChildrenCollapsible(false);
    PanelT7L_ = makePanel("PanelT7L");
    PanelT7R_ = makePanel("PanelT7R");
    Splitter4_->addWidget(PanelT7L_);
    Splitter4_->addWidget(PanelT7R_);
    Splitter4_->setStretchFactor(0, 0);
    Splitter4_->setStretchFactor(1, 1);
    Splitter4_->setSizes({257, 10000});
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(Splitter4_);

    Splitter5_ = new QSplitter(Qt::Vertical, PanelT7L_);
    Splitter5_->setObjectName(QStringLiteral("Splitter5"));
    Splitter5_->setHandleWidth(6);
    Splitter5_->setChildrenCollapsible(false);
    PanelT7LT_ = makePanel("PanelT7LT");
    PanelT7LB_ = makePanel("PanelT7LB");
    PanelT7LT_->setMinimumSize(1, 1);
    Splitter5_->addWidget(PanelT7LT_);
    Splitter5_->addWidget(PanelT7LB_);
    Splitter5_->setStretchFactor(0, 0);
    Splitter5_->setStretchFactor(1, 1);
    Splitter5_->setSizes({138, 10000});
    auto* leftLayout = new QVBoxLayout(PanelT7L_);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(Splitter5_);

    QWidget* top = PanelT7LT_;
    Label17_ = makeLabel("Label17", QStringLiteral("色名表示"), top, 8, 44);
    CBwebcolorName_ = new QComboBox(top);
    CBwebcolorName_->setObjectName(QStringLiteral("CBwebcolorName"));
    CBwebcolorName_->setEditable(false);
    for (std::string_view item : webLabelModeItems()) {
        CBwebcolorName_->addItem(
            QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    CBwebcolorName_->setCurrentIndex(0);
    CBwebcolorName_->setGeometry(72, 40, 145, 20);
    SBwebcolordisp_ =
        makeSpeedButton("SBwebcolordisp", QStringLiteral("表示"), top, QRect(170, 9, 81, 25));
    Label19_ = makeLabel("Label19", QStringLiteral("表示数"), top, 8, 76);
    Label20_ = makeLabel("Label20", QStringLiteral("縦"), top, 56, 76);
    SEwebTATE_ = makeSpinEdit("SEwebTATE", 1, 25, 7, top, QRect(72, 72, 41, 21));
    Label21_ = makeLabel("Label21", QStringLiteral("横"), top, 120, 76);
    SEwebYOKO_ = makeSpinEdit("SEwebYOKO", 1, 25, 8, top, QRect(136, 72, 41, 21));
    Lwebcolor_ = makeLabel("Lwebcolor", QStringLiteral("選択数"), top, 192, 77);
    SpeedButton1_ =
        makeSpeedButton("SpeedButton1", QStringLiteral("全選択"), top, QRect(8, 104, 73, 22));
    SpeedButton2_ =
        makeSpeedButton("SpeedButton2", QStringLiteral("全選択解除"), top, QRect(87, 104, 74, 22));
    Label18_ = makeLabel("Label18", QStringLiteral("列数"), top, 176, 108);
    SpinEdit2_ = makeSpinEdit("SpinEdit2", 0, 5, 0, top, QRect(208, 104, 41, 21));

    ListBoxWebName_ = new ColumnListBox(QStringLiteral("ListBoxWebName"), PanelT7LB_);
    ListBoxWebName_->setSelectionMode(QAbstractItemView::MultiSelection);
    QFont listFont(QStringLiteral("ＭＳ ゴシック"));
    listFont.setPixelSize(12);
    ListBoxWebName_->setFont(listFont);
    ListBoxWebName_->setItemHeight(12);
    // The single empty line of an unfilled list, until start-up fills it.
    ListBoxWebName_->addItem(QString());
    auto* listLayout = new QVBoxLayout(PanelT7LB_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(ListBoxWebName_);

    PaintBox7_ = new PaintBox(QStringLiteral("PaintBox7"), context_.dialogs(), PanelT7R_);
    // With nothing selected the box draws nothing: let the panel show.
    PaintBox7_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    PaintBox7_->repaintOnClick = false;
    PaintBox7_->setGeometry(0, 0, 241, 185);
    PaintBox7_->onPaint = [this](Canvas& canvas) { drawScreen(canvas); };
    PanelT7R_->installEventFilter(this);

    auto guarded = [this](void (WebColorPage::*handler)()) {
        return [this, handler] {
            runGuarded(context_.dialogs(), context_.window,
                       [this, handler] { (this->*handler)(); });
        };
    };
    connect(CBwebcolorName_, &QComboBox::currentIndexChanged, this,
            guarded(&WebColorPage::CBwebcolorNameChange));
    connect(ListBoxWebName_, &QListWidget::itemSelectionChanged, this, [this, guarded] {
        if (!changingList_) guarded (&WebColorPage::ListBoxWebNameClick)();
    });
    connect(SpeedButton1_, &QToolButton::clicked, this, guarded(&WebColorPage::SpeedButton1Click));
    connect(SpeedButton2_, &QToolButton::clicked, this, guarded(&WebColorPage::SpeedButton2Click));
    connect(SpinEdit2_, &QSpinBox::valueChanged, this, guarded(&WebColorPage::SpinEdit2Change));
    connect(SBwebcolordisp_, &QToolButton::clicked, this, guarded(&WebColorPage::PaintBox7Paint));
}

bool WebColorPage::eventFilter(QObject* watched, QEvent* event) {
    // A resized panel gives the box a new shape at its next drawing.
    if (watched == PanelT7R_ && event->type() == QEvent::Resize) PaintBox7_->update();
    return QWidget::eventFilter(watched, event);
}

void WebColorPage::changeListQuietly(const std::function<void()>& change) {
    const bool was = std::exchange(changingList_, true);
    try {
        change();
    } catch (...) {
        changingList_ = was;
        throw;
    }
    changingList_ = was;
}

void WebColorPage::FillWebColorList(int kind) {
    changeListQuietly([this, kind] {
        ListBoxWebName_->clear();
        for (const std::string& text : webColorList(kind))
            ListBoxWebName_->addItem(QString::fromStdString(text));
    });
}

void WebColorPage::CBwebcolorNameChange() {
    const int kind = webListKindForMode(CBwebcolorName_->currentIndex());
    if (kind != 0) FillWebColorList(kind);
}

void WebColorPage::ListBoxWebNameClick() {
    Lwebcolor_->setText(QString::number(ListBoxWebName_->selectedItems().size()) +
                        QStringLiteral("選択"));
    Lwebcolor_->adjustSize();
}

void WebColorPage::SpeedButton1Click() {
    changeListQuietly([this] { ListBoxWebName_->selectAll(); });
}

void WebColorPage::SpeedButton2Click() {
    changeListQuietly([this] { ListBoxWebName_->clearSelection(); });
}

void WebColorPage::SpinEdit2Change() {
    ListBoxWebName_->setColumns(SpinEdit2_->value());
}

QList<int> WebColorPage::selectedRows() const {
    QList<int> rows;
    for (int i = 0; i < ListBoxWebName_->count(); ++i) {
        if (ListBoxWebName_->item(i)->isSelected()) rows.push_back(i);
    }
    return rows;
}

WebGridSettings WebColorPage::gridSettings() const {
    return WebGridSettings{CBwebcolorName_->currentIndex(), SEwebTATE_->value(),
                           SEwebYOKO_->value()};
}

WebColorSelection WebColorPage::selection() const {
    return webColorSelection(CBwebcolorName_->currentIndex(), selectedRows());
}

bool WebColorPage::fitPaintBox() {
    if (selectedRows().isEmpty()) return false;
    const QRect box = webColorBox(context_, PanelT7R_->size());
    if (box != PaintBox7_->geometry()) PaintBox7_->setGeometry(box);
    return true;
}

void WebColorPage::PaintBox7Paint() {
    if (fitPaintBox()) PaintBox7_->paintNow();
}

void WebColorPage::drawScreen(Canvas& canvas) {
    if (selectedRows().isEmpty()) return;
    const QRect box = webColorBox(context_, PanelT7R_->size());
    if (box != PaintBox7_->geometry()) {
        // The box takes its shape first; the new shape brings a paint
        // event of its own.
        PaintBox7_->setGeometry(box);
        return;
    }
    drawWebColorScreen(context_, canvas, PaintBox7_->size(), selection(),
                       [this] { return gridSettings(); });
}

void WebColorPage::PrintWebColors() {
    printWebColors(context_, selection(), [this] { return gridSettings(); });
}

}  // namespace vex
