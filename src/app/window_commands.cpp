/*
 * Turns constant tables into the window's toolbar, menu bar, pop-up menu and page keys, and makes
 * each command entry pass its Command to one callback. A short-lived Builder walks the tables in
 * that order. On the way it picks out, by object name, the parts whose state changes later and
 * gathers their pointers in one WindowCommands, which is copied out at the end. The callback
 * learns which command was chosen, not whether the item is now checked.
 */
#include "app/window_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "app/hints.h"
#include "app/toolbar_icons.h"
#include "widgets/caption_button.h"

namespace vex {

namespace {

// One row of a menu: a menu or submenu that the rows up to its End hold,
// an item, one of the two items of a switch (checked when on), or a
// separator, or a check item (a switch of its own, checked when on). The
// name is the form's object name, which tests look up; the caption carries
// the mnemonic after "&"; the hint is the status-bar text.
enum class Row { Menu, End, Item, Switch, Check, Separator };

// Rows give their fields by position and stop after the last one they need, so a new field belongs
// at the end. An unset text is "" and not null, because the code tests its first character.
struct MenuRow {
    Row row;
    const char* name = "";
    const char* caption = "";
    int helpContext = 0;
    const char* hint = "";
    Command command = Command::Nothing;
    const char* shortcut = "";
};

// The menu bar from left to right; an item outside every menu stands on
// the bar itself.
const MenuRow menuBarRows[] = {
    {Row::Menu, "File1", "ファイル(&F)", 8},
    {Row::Item, "Print1", "印刷(&P)", 10, "現在のページの内容を印刷します。", Command::Print,
     "Ctrl+P"},
    {Row::Item, "PrintSetup1", "印刷設定(&R)...", 10009,
     "用紙の大きさやプリンターの設定をします。", Command::PrintSetup},
    {Row::Separator, "N6"},
    {Row::Item, "Msave", "情報をファイルに保存(&S)", 62,
     "画面とプリンタの情報をファイルに保存します。", Command::SaveInfo},
    {Row::Item, "Msave2", "情報ファイルの閲覧(&I)", 63, "情報ファイルを閲覧します。",
     Command::ViewInfo},
    {Row::Separator, "N2"},
    {Row::Item, "Exit1", "終了(&X)", 12, "終了します。ご利用ありがとうございました。",
     Command::Exit, "Ctrl+Q"},
    {Row::End},

    {Row::Menu, "S1", "設定(&S)", 55},
    {Row::Menu, "Mdelphi", "Delphiスタイル表示(&D)", 55,
     "色名や模様名をDelphiのスタイルで表示します。(色見本の表示ページ)"},
    {Row::Switch, "MdelphiOn", "表示する(&Y)", 55, "色名や模様名をDelphiのｽﾀｲﾙで表示します。",
     Command::IdentifierNames},
    {Row::Switch, "MdelphiOff", "表示しない(&N)", 55,
     "色名や模様名をDelphiのｽﾀｲﾙで表示しません。", Command::IdentifierNames},
    {Row::End},
    {Row::Menu, "MprinterInfo", "プリンタ情報表示(&P)", 55,
     "プリンタの情報を表示します。(印刷範囲の表示ページ)"},
    {Row::Switch, "MprinterInfoOn", "表示する(&Y)", 10003, "プリンタ情報を表示します。",
     Command::PrinterInfo},
    {Row::Switch, "MprinterInfoOff", "表示しない(&N)", 10003, "プリンタ情報を表示しません。",
     Command::PrinterInfo},
    {Row::End},
    {Row::Separator, "N7"},
    {Row::Check, "MproofView", "色校正の表示(&V)", 55,
     "プリンタで印刷したときの色を、プリンタのプロファイルで画面に再現します。", Command::ProofView, "Ctrl+Y"},
    {Row::Check, "MgamutMarks", "色域外の色に印(&G)", 55,
     "プリンタで再現できない色に印を付けます。(色校正の表示中)", Command::GamutMarks},
    {Row::Menu, "MproofIntent", "色校正の方法(&I)", 55, "色校正のレンダリングインテントを選びます。"},
    {Row::Switch, "MintentPerceptual", "知覚的(&P)", 55, "色域全体を縮めて再現します。",
     Command::IntentPerceptual},
    {Row::Switch, "MintentRelative", "相対的な色域を維持(&R)", 55,
     "色域内の色をそのまま、色域外の色を最も近い色で再現します。", Command::IntentRelative},
    {Row::Switch, "MintentSaturation", "彩度(&S)", 55, "鮮やかさを優先して再現します。",
     Command::IntentSaturation},
    {Row::Switch, "MintentAbsolute", "絶対的な色域を維持(&A)", 55,
     "用紙の白も含めて色をそのまま再現します。", Command::IntentAbsolute},
    {Row::Separator, "N8"},
    {Row::Check, "MblackPoint", "ブラックポイントの補正(&B)", 55,
     "画面の黒をプリンタの黒に合わせます。", Command::BlackPointCompensation},
    {Row::End},
    {Row::Item, "MprinterProfile", "プリンタのプロファイル(&F)...", 55,
     "このプリンタの色校正に使う ICC プロファイルのファイルを選びます。", Command::ChoosePrinterProfile},
    {Row::Item, "MprinterProfileOff", "選んだプロファイルを使わない(&U)", 55,
     "このプリンタに選んだプロファイルのファイルを使わなくします。", Command::ForgetPrinterProfile},
    {Row::End},

    {Row::Menu, "Help1", "ヘルプ(&H)", 1},
    {Row::Item, "HowtoUseHelp1", "使い方(&H)", 1, "使い方を表示します。", Command::UsageHelp},
    {Row::Separator, "N3"},
    {Row::Item, "K1", "Orvaneホームページ(&K)", 1, "作者ホームページを開きます。",
     Command::HomePage},
    {Row::Separator, "N1"},
    {Row::Item, "About1", "バージョン情報(&A)...", 1, "バージョン情報を表示します。",
     Command::About},
    {Row::End},

    {Row::Item, "MPrinterName", "プリンタ", 0, "", Command::PrinterName},
};

// The window's pop-up menu.
const MenuRow popupMenuRows[] = {
    {Row::Item, "Print2", "印刷", 10, "色見本を印刷します。", Command::Print},
    {Row::Separator, "N5"},
    {Row::Item, "Exit2", "終了", 12, "終了します。", Command::Exit},
};

// One place of the toolbar: a button with its image of the toolbar images
// and its hint ("tool tip|status-bar text"), a button that stays down while
// its switch is on, a separator, or the paper caption, a text button that
// names the paper.
enum class Tool { Button, Check, Separator, PaperCaption };

struct ToolRow {
    Tool tool;
    const char* name = "";
    // Index for toolbarIcon, 0 to 6. Separators and the paper caption keep -1, which is never
    // looked up.
    int image = -1;
    const char* hint = "";
    Command command = Command::Nothing;
};

// The toolbar from left to right.
const ToolRow toolBarRows[] = {
    {Tool::Separator},
    {Tool::Button, "ToolButton1", 0, "印刷|印刷します。", Command::Print},
    {Tool::Separator},
    {Tool::Button, "ToolButton3", 1, "用紙|用紙を設定します。", Command::PrintSetup},
    {Tool::Button, "ToolButton5", 2, "ﾀﾃﾖｺ|用紙をﾀﾃ･ﾖｺに変更します。(印刷範囲ﾍﾟｰｼﾞ)",
     Command::Orientation},
    {Tool::Separator},
    {Tool::Button, "ToolButton7", 3, "情報保存|画面とﾌﾟﾘﾝﾀの情報を保存します。",
     Command::SaveInfo},
    {Tool::Separator},
    {Tool::Check, "ToolButtonProof", 6,
     "色校正の表示 (Ctrl+Y)|プリンタで印刷したときの色を、プリンタのプロファイルで画面に再現します。",
     Command::ProofView},
    {Tool::Separator},
    {Tool::Button, "ToolButton9", 4, "ﾍﾙﾌﾟ|ﾍﾙﾌﾟを表示します。", Command::Nothing},
    {Tool::Separator},
    {Tool::PaperCaption, "Lpaper", -1,
     "印刷用紙の設定|印刷用紙の大きさです。クリックすると、用紙を変更できます。",
     Command::PrintSetup},
    {Tool::Separator},
    {Tool::Button, "ToolButton4", 5, "終了|終了します。", Command::Exit},
};

// The keys that change the page, taken before the control with the focus
// sees them: a combo box or a list would take Ctrl+PgDn as its own and
// change its entry instead.
const struct {
    // Qt commonly reports Tab with Shift held as Key_Backtab, so the way back lists both forms of
    // Ctrl+Shift+Tab.
    QKeyCombination keys;
    Command command;
} pageKeys[] = {
    {Qt::CTRL | Qt::Key_Tab, Command::NextPage},
    {Qt::CTRL | Qt::Key_PageDown, Command::NextPage},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Command::PreviousPage},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Command::PreviousPage},
    {Qt::CTRL | Qt::Key_PageUp, Command::PreviousPage},
};

// The tables hold Japanese text as UTF-8, so captions and hints must pass through here. Object
// names and shortcuts are ASCII and are read as Latin-1.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Builds the menus, items and buttons of the tables on a window.
class Builder {
  public:
    Builder(QMainWindow& window, const std::function<void(Command)>& run)
        : window_(window), run_(run) {}

    // Qt emits triggered for a click, a shortcut or trigger(), but not for setChecked(), so the
    // callback can set check marks without being called again. The lambda holds its own copy of
    // the callback, since the Builder is gone before anything is clicked; capturing `this` would
    // leave a dangling pointer.
    void bind(QAction* action, Command command) {
        const std::function<void(Command)> run = run_;
        QObject::connect(action, &QAction::triggered, &window_, [run, command] { run(command); });
    }

    // Serves Item, Check and Switch rows; the caller still has to bind the action and add it to a
    // menu. Empty texts are skipped: Print1 gets a hint and a shortcut, MPrinterName neither.
    QAction* makeAction(const MenuRow& row) {
        auto* action = new QAction(text(row.caption), &window_);
        action->setObjectName(QString::fromLatin1(row.name));
        setHelpContext(action, row.helpContext);
        if (*row.hint) setActionHint(action, text(row.hint), false);
        if (*row.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        return action;
    }

    // The menu and its menuAction share the name, so a lookup by either type finds it. The hint
    // goes on the action, since that is the entry shown in the parent menu or bar.
    QMenu* makeMenu(const MenuRow& row) {
        auto* menu = new QMenu(text(row.caption), &window_);
        menu->setObjectName(QString::fromLatin1(row.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
        setHelpContext(menu, row.helpContext);
        if (*row.hint) setActionHint(menu->menuAction(), text(row.hint), false);
        menu->setToolTipsVisible(false);
        return menu;
    }

    // Adds the rows to `top` (the menu bar or a pop-up menu), menus within
    // menus as the rows nest them.
    template <typename Top, size_t Count>
    void addRows(Top* top, const MenuRow (&rows)[Count]) {
        // Menus begun and not yet ended, outermost first; the last one takes the rows that follow.
        // At MdelphiOn it holds S1 and Mdelphi. Each Menu row needs its End: a surplus End would
        // pop an empty vector, and an outermost menu without one would never reach the bar.
        std::vector<QMenu*> open;
        // The group of the current run of switches, null when the next switch must start a new
        // one. Item and Separator rows leave it alone, so switches on both sides of them would
        // share a group.
        QActionGroup* group = nullptr;
        for (const MenuRow& row : rows) {
            switch (row.row) {
            case Row::Menu: {
                QMenu* menu = makeMenu(row);
                if (!open.empty()) open.back()->addMenu(menu);
                open.push_back(menu);
                remember(row.name, menu);
                group = nullptr;
                break;
            }
            case Row::End:
                // Size 1 means that an outermost menu ends. The End of Mdelphi finds two open
                // menus and only pops, as Mdelphi joined S1 when it began; the End of S1 finds one
                // and puts S1 on the bar.
                if (open.size() == 1) top->addMenu(open.back());
                open.pop_back();
                group = nullptr;
                break;
            case Row::Item: {
                QAction* action = makeAction(row);
                bind(action, row.command);
                // With no menu open the item goes straight onto `top`: MPrinterName onto the bar
                // after Help1, Print2 and Exit2 into the pop-up.
                if (open.empty())
                    top->addAction(action);
                else
                    open.back()->addAction(action);
                remember(row.name, action);
                break;
            }
            case Row::Check: {
                QAction* action = makeAction(row);
                action->setCheckable(true);
                bind(action, row.command);
                // Check and Switch rows have no branch for `top`, so the tables must keep them
                // inside a menu; back() needs a non-empty vector.
                open.back()->addAction(action);
                remember(row.name, action);
                group = nullptr;
                break;
            }
            case Row::Switch: {
                QAction* action = makeAction(row);
                action->setCheckable(true);
                // Radio look; the window's switch handlers set both items of
                // a pair themselves, so a click on the checked item flips the
                // switch too.
                if (!group) {
                    // The first switch of a run makes the group and the rest join it: MdelphiOn
                    // and MdelphiOff form a group of two, the four intents a group of four.
                    group = new QActionGroup(&window_);
                    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                }
                group->addAction(action);
                bind(action, row.command);
                open.back()->addAction(action);
                remember(row.name, action);
                break;
            }
            case Row::Separator: {
                QAction* separator = open.empty() ? top->addSeparator() : open.back()->addSeparator();
                separator->setObjectName(QString::fromLatin1(row.name));
                break;
            }
            }
        }
    }

    // Works with fixed widths and no spacing: seven buttons of 27 pixels, seven separators of 8
    // and the caption of 264 come to 189 + 56 + 264 = 509 pixels, before any margin of the style.
    void buildToolBar() {
        auto* toolBar = new QToolBar(&window_);
        toolBar->setObjectName(QStringLiteral("ToolBar1"));
        toolBar->setMovable(false);
        toolBar->setFloatable(false);
        toolBar->setIconSize(QSize(20, 20));
        toolBar->setFixedHeight(26);
        // Keeps a right click on the toolbar from being passed up to the window, which would open
        // its pop-up menu there.
        toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
        toolBar->setStyleSheet(
            QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } "
                           "QToolBar::separator { width: 8px; }"));
        setHelpContext(toolBar, 59);
        window_.addToolBar(Qt::TopToolBarArea, toolBar);

        for (const ToolRow& row : toolBarRows) {
            if (row.tool == Tool::Separator) {
                toolBar->addSeparator();
            } else if (row.tool == Tool::PaperCaption) {
                auto* caption = new CaptionButton(QString::fromLatin1(row.name), 4, &window_);
                caption->setFixedSize(264, 26);
                setWidgetHint(caption, text(row.hint), true);
                const std::function<void(Command)> run = run_;
                const Command command = row.command;
                QObject::connect(caption, &QToolButton::clicked, &window_,
                                 [run, command] { run(command); });
                toolBar->addWidget(caption);
                made_.paperCaption = caption;
            } else {
                auto* action = new QAction(toolbarIcon(row.image), QString(), &window_);
                action->setObjectName(QString::fromLatin1(row.name));
                setActionHint(action, text(row.hint), true);
                // Only ToolButtonProof is checkable. It and the menu's MproofView are separate
                // actions for one command, and a click changes only the mark of the one clicked,
                // so both pointers are handed out for the window to set alike.
                action->setCheckable(row.tool == Tool::Check);
                remember(row.name, action);
                toolBar->addAction(action);
                // The toolbar creates the button in addAction, so it can be looked up only
                // afterwards. The suffix keeps the names apart: the action is ToolButton1, its
                // widget ToolButton1Button.
                if (QWidget* button = toolBar->widgetForAction(action)) {
                    button->setObjectName(QString::fromLatin1(row.name) + QStringLiteral("Button"));
                    button->setFixedSize(27, 26);
                }
                bind(action, row.command);
            }
        }
    }

    void buildMenuBar() {
        QMenuBar* bar = window_.menuBar();
        bar->setObjectName(QStringLiteral("MainMenu1"));
        // Has to run before the menu is disabled below: the MprinterInfo row fills
        // made_.printerInfoMenu, which is null until then.
        addRows(bar, menuBarRows);
        // The printer-information switch serves the print-area page, which
        // is not the first one shown.
        made_.printerInfoMenu->setEnabled(false);
    }

    void buildPopupMenu() {
        auto* popup = new QMenu(&window_);
        popup->setObjectName(QStringLiteral("PopupMenu1"));
        addRows(popup, popupMenuRows);
        // This policy makes the window emit a request with the position in its own coordinates,
        // while popup() wants screen coordinates. popup() returns at once; the choice arrives
        // later through the bound callback.
        window_.setContextMenuPolicy(Qt::CustomContextMenu);
        QMainWindow* window = &window_;
        QObject::connect(
            window, &QWidget::customContextMenuRequested, window,
            [window, popup](const QPoint& pos) { popup->popup(window->mapToGlobal(pos)); });
    }

    void bindPageKeys() {
        for (const auto& key : pageKeys) {
            // Keys must be unique within the window: when two shortcuts share a sequence, Qt emits
            // activatedAmbiguously instead of activated and the command does not run.
            auto* shortcut = new QShortcut(QKeySequence(key.keys), &window_);
            const std::function<void(Command)> run = run_;
            const Command command = key.command;
            QObject::connect(shortcut, &QShortcut::activated, &window_,
                             [run, command] { run(command); });
        }
    }

    const WindowCommands& made() const { return made_; }

  private:
    // The overload follows from the pointer type, menu or action. Whole names are compared, so
    // MprinterInfo does not match MprinterInfoOn, and names not listed are ignored. A renamed row
    // leaves its field null, so the table and these names must change together.
    void remember(const char* name, QMenu* menu) {
        const QLatin1String key(name);
        if (key == QLatin1String("Mdelphi")) made_.identifierNamesMenu = menu;
        if (key == QLatin1String("MprinterInfo")) made_.printerInfoMenu = menu;
    }
    void remember(const char* name, QAction* action) {
        const QLatin1String key(name);
        if (key == QLatin1String("MdelphiOn")) made_.identifierNamesOnItem = action;
        if (key == QLatin1String("MdelphiOff")) made_.identifierNamesOffItem = action;
        if (key == QLatin1String("MprinterInfoOn")) made_.printerInfoOnItem = action;
        if (key == QLatin1String("MprinterInfoOff")) made_.printerInfoOffItem = action;
        if (key == QLatin1String("MPrinterName")) made_.printerNameItem = action;
        if (key == QLatin1String("MproofView")) made_.proofViewItem = action;
        if (key == QLatin1String("ToolButtonProof")) made_.proofViewButton = action;
        if (key == QLatin1String("MgamutMarks")) made_.gamutMarksItem = action;
        // The index comes from the name and not from the place in the menu, so the rows can be
        // reordered without changing which intent an index means.
        if (key == QLatin1String("MintentPerceptual")) made_.intentItems[0] = action;
        if (key == QLatin1String("MintentRelative")) made_.intentItems[1] = action;
        if (key == QLatin1String("MintentSaturation")) made_.intentItems[2] = action;
        if (key == QLatin1String("MintentAbsolute")) made_.intentItems[3] = action;
        if (key == QLatin1String("MblackPoint")) made_.blackPointItem = action;
    }

    QMainWindow& window_;
    std::function<void(Command)> run_;
    WindowCommands made_;
};

}  // namespace

// The returned copy outlives the Builder, and its pointers stay good while the window lives, which
// owns what they point to. Call it once per window: a second call would add another toolbar and
// double the shortcuts.
WindowCommands buildWindowCommands(QMainWindow& window, const std::function<void(Command)>& run) {
    Builder builder(window, run);
    builder.buildToolBar();
    builder.buildMenuBar();
    builder.buildPopupMenu();
    builder.bindPageKeys();
    return builder.made();
}

}  // namespace vex
