/*
 * Builds the web colour page, with settings and a multi-selection list on the left and a
 * page-shaped paint box on the right, and passes its state to the shared drawing routines. The
 * selection, label mode and grid are read from the controls for each drawing or print, not stored.
 * Control signals go through runGuarded, and changingList_ silences the selection handler while
 * the page itself changes the list. The box takes its shape from the show button or during a
 * paint, and keeps it while nothing is selected.
 */
#include "entry/web_color_page.h"

#include <QFontMetrics>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "colors/web_colors.h"
#include "colour_proof/proof_canvas.h"
#include "entry/web_color_drawing.h"
#include "platform/app_context.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "widgets/column_list_box.h"
#include "widgets/page_splitter.h"
#include "widgets/paint_box.h"
#include "widgets/reading_order.h"
#include "widgets/text_sized_label.h"

namespace vex {

namespace {

// The panel has no parent yet; buildControls hands each one to fillWithSplitter.
QWidget* makePanel(const char* name) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QLabel* makeLabel(const char* name, const QString& caption, QWidget* parent, int x, int y) {
    auto* label = new TextSizedLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    return label;
}

QSpinBox* makeSpinEdit(const char* name, int minimum, int maximum, int value, QWidget* parent,
                       QRect place) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // The range goes first because QSpinBox clamps a value to the range in force when it is set.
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
    // No focus from a click, but Tab reaches it and the space bar presses it.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

WebColorPage::WebColorPage(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("TabSheet7"));
    buildControls();
}

void WebColorPage::buildControls() {
    leftPanel_ = makePanel("PanelT7L");
    sheetPanel_ = makePanel("PanelT7R");
    fillWithSplitter(this, "Splitter4", Qt::Horizontal, leftPanel_, sheetPanel_, 257);

    settingsPanel_ = makePanel("PanelT7LT");
    listPanel_ = makePanel("PanelT7LB");
    settingsPanel_->setMinimumSize(1, 1);
    fillWithSplitter(leftPanel_, "Splitter5", Qt::Vertical, settingsPanel_, listPanel_, 138);

    QWidget* top = settingsPanel_;
    labelModeLabel_ = makeLabel("Label17", QStringLiteral("色名表示"), top, 8, 44);
    labelMode_ = new QComboBox(top);
    labelMode_->setObjectName(QStringLiteral("CBwebcolorName"));
    labelMode_->setEditable(false);
    // A string_view need not end in a null character, so its length is passed along.
    for (std::string_view item : webLabelModeItems()) {
        labelMode_->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    labelMode_->setCurrentIndex(0);
    labelMode_->setGeometry(72, 40, 145, 20);
    showButton_ =
        makeSpeedButton("SBwebcolordisp", QStringLiteral("表示"), top, QRect(170, 9, 81, 25));
    gridSizeLabel_ = makeLabel("Label19", QStringLiteral("表示数"), top, 8, 76);
    gridRowsLabel_ = makeLabel("Label20", QStringLiteral("縦"), top, 56, 76);
    gridRows_ = makeSpinEdit("SEwebTATE", 1, 25, 7, top, QRect(72, 72, 41, 21));
    gridColumnsLabel_ = makeLabel("Label21", QStringLiteral("横"), top, 120, 76);
    gridColumns_ = makeSpinEdit("SEwebYOKO", 1, 25, 8, top, QRect(136, 72, 41, 21));
    selectedCount_ = makeLabel("Lwebcolor", QStringLiteral("選択数"), top, 192, 77);
    selectAllButton_ =
        makeSpeedButton("SpeedButton1", QStringLiteral("全選択"), top, QRect(8, 104, 73, 22));
    selectNoneButton_ =
        makeSpeedButton("SpeedButton2", QStringLiteral("全選択解除"), top, QRect(87, 104, 74, 22));
    listColumnsLabel_ = makeLabel("Label18", QStringLiteral("列数"), top, 176, 108);
    listColumns_ = makeSpinEdit("SpinEdit2", 0, 5, 0, top, QRect(208, 104, 41, 21));
    // Runs after the last control is added to the panel, since only existing controls can be put
    // in order.
    setReadingTabOrder(top);

    colorList_ = new ColumnListBox(QStringLiteral("ListBoxWebName"), listPanel_);
    colorList_->itemNotes = [this](int row) -> QStringList {
        // Rows outside the catalogue and modes of list kind 0 get no notes.
        if (row < 0 || row >= kWebColorCount || webListKindForMode(labelMode_->currentIndex()) == 0) return {};
        // The catalogue must be in the same order as the list shown, or a row would carry the
        // notes of another colour.
        const auto& catalogue =
            webModeUsesCodeOrder(labelMode_->currentIndex()) ? webColorsByCode() : webColorsByName();
        // substr(1) drops the first character of the code and would throw on an empty one, so each
        // catalogue entry needs a code.
        return proofListNote(context_, WebCodeToColor(catalogue[static_cast<std::size_t>(row)].code.substr(1)))
            .columns();
    };
    colorList_->setSelectionMode(QAbstractItemView::MultiSelection);
    QFont listFont(installedFace(QStringLiteral("ＭＳ ゴシック")));
    // The font's pixel size equals the item height set below; change the two together.
    listFont.setPixelSize(12);
    colorList_->setFont(listFont);
    colorList_->setItemHeight(12);
    // The single empty line of an unfilled list, until start-up fills it.
    colorList_->addItem(QString());
    auto* listLayout = new QVBoxLayout(listPanel_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(colorList_);

    paintBox_ = new PaintBox(QStringLiteral("PaintBox7"), context_.dialogs(), sheetPanel_);
    // With nothing selected the box draws nothing: let the panel show.
    paintBox_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    paintBox_->repaintOnClick = false;
    // A starting shape only: the first drawing with a selection replaces it with the page's
    // proportions.
    paintBox_->setGeometry(0, 0, 241, 185);
    paintBox_->onPaint = [this](Canvas& canvas) { drawScreen(canvas); };
    paintBox_->drawThrough = [this](Canvas& screen, const std::function<void(Canvas&)>& draw) {
        drawThroughProof(context_, screen, draw);
    };

    // The sheet panel is a plain QWidget without a resize handler of its own, so its resizes are
    // caught here.
    sheetPanel_->installEventFilter(this);

    // Turns a member handler into a slot that runs inside runGuarded, because Qt does not support
    // exceptions leaving a slot. The slot takes no arguments, so it also fits signals that carry a
    // value, which Qt then drops.
    auto guarded = [this](void (WebColorPage::*handler)()) {
        return [this, handler] {
            runGuarded(context_.dialogs(), context_.window,
                       [this, handler] { (this->*handler)(); });
        };
    };
    // Connected last, so that filling the combo box and the list above runs no handler.
    connect(labelMode_, &QComboBox::currentIndexChanged, this,
            guarded(&WebColorPage::onLabelModeChanged));
    connect(colorList_, &QListWidget::itemSelectionChanged, this, [this, guarded] {
        if (!changingList_) guarded (&WebColorPage::onSelectionChanged)();
    });
    connect(selectAllButton_, &QToolButton::clicked, this,
            guarded(&WebColorPage::onSelectAllClicked));
    connect(selectNoneButton_, &QToolButton::clicked, this,
            guarded(&WebColorPage::onSelectNoneClicked));
    connect(listColumns_, &QSpinBox::valueChanged, this,
            guarded(&WebColorPage::onListColumnsChanged));
    // The row and column boxes have no handler; a new grid shows at the next drawing.
    connect(showButton_, &QToolButton::clicked, this, guarded(&WebColorPage::paintWebColors));
}

bool WebColorPage::eventFilter(QObject* watched, QEvent* event) {
    // A resized panel gives the box a new shape at its next drawing.
    if (watched == sheetPanel_ && event->type() == QEvent::Resize) paintBox_->update();
    return QWidget::eventFilter(watched, event);
}

// Puts back the earlier value instead of false, so a nested call leaves the handler silent until
// the outermost one ends. The flag is restored on an exception too, or selection changes would
// stay ignored from then on.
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
        colorList_->clear();
        const QFontMetrics metrics(colorList_->font());
        QString widest;
        for (const std::string& text : webColorList(kind)) {
            const QString item = QString::fromStdString(text);
            // Compares pixel widths, not character counts, because full-width and half-width
            // characters differ. The empty starting string has width 0, so an empty list leaves
            // widest empty.
            if (metrics.horizontalAdvance(item) > metrics.horizontalAdvance(widest)) widest = item;
            colorList_->addItem(item);
        }
        colorList_->setNoteColumns(widest, widestProofListNotes());
    });
}

void WebColorPage::onLabelModeChanged() {
    // Kind 0 keeps the present list and its selection; another kind refills the list, which drops
    // the selection.
    const int kind = webListKindForMode(labelMode_->currentIndex());
    if (kind != 0) FillWebColorList(kind);
}

void WebColorPage::onSelectionChanged() {
    selectedCount_->setText(QString::number(colorList_->selectedItems().size()) +
                            QStringLiteral("選択"));
    // The label has no layout to size it, and its text can grow, as from 9選択 to 10選択.
    selectedCount_->adjustSize();
}

void WebColorPage::onSelectAllClicked() {
    changeListQuietly([this] { colorList_->selectAll(); });
}

void WebColorPage::onSelectNoneClicked() {
    changeListQuietly([this] { colorList_->clearSelection(); });
}

void WebColorPage::onListColumnsChanged() {
    colorList_->setColumns(listColumns_->value());
}

// Walks the list from top to bottom, so the result is in list order whatever the order of clicks:
// choosing row 7 and then row 2 gives 2, 7.
QList<int> WebColorPage::selectedRows() const {
    QList<int> rows;
    for (int i = 0; i < colorList_->count(); ++i) {
        if (colorList_->item(i)->isSelected()) rows.push_back(i);
    }
    return rows;
}

// Handed to the drawing routines as a callback, so each call sees the controls as they are then,
// even during a print that lets window messages run.
WebGridSettings WebColorPage::gridSettings() const {
    return WebGridSettings{labelMode_->currentIndex(), gridRows_->value(), gridColumns_->value()};
}

WebColorSelection WebColorPage::selection() const {
    return webColorSelection(labelMode_->currentIndex(), selectedRows());
}

// Returns false, with the box left as it is, when nothing is selected; true means the box now has
// the page's shape.
bool WebColorPage::fitPaintBox() {
    if (selectedRows().isEmpty()) return false;
    const QRect box = webColorBox(context_, sheetPanel_->size());
    if (box != paintBox_->geometry()) paintBox_->setGeometry(box);
    return true;
}

void WebColorPage::paintWebColors() {
    if (fitPaintBox()) paintBox_->paintNow();
}

// May need two passes: if the box has the wrong shape, the first only resizes it, and the paint
// that follows finds the shapes equal and draws. Both passes must get the same box from
// webColorBox, or the resizing would repeat.
void WebColorPage::drawScreen(Canvas& canvas) {
    if (selectedRows().isEmpty()) return;
    const QRect box = webColorBox(context_, sheetPanel_->size());
    if (box != paintBox_->geometry()) {
        // The box takes its shape first; the new shape brings a paint
        // event of its own.
        paintBox_->setGeometry(box);
        return;
    }
    drawWebColorScreen(context_, canvas, paintBox_->size(), selection(),
                       [this] { return gridSettings(); });
}

// The selection is copied before the job starts, so a change made in the list during printing does
// not reach the sheet, while the grid is still read live.
void WebColorPage::PrintWebColors() {
    printWebColors(context_, selection(), [this] { return gridSettings(); });
}

}  // namespace vex
