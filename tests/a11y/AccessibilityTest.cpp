// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a screen reader and a keyboard player meet it: found through the accessible
// tree, not through the windows' members, and judged by the events the reader is sent.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "game/TestSeam.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/accessibility/Narrator.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/widgets/NameLabel.h"

namespace {

// One event as the screen reader got it, with the text it would read at that moment.
struct TSeen {
    QAccessible::Event Type;
    // Compared with known objects by address but not dereferenced, so an entry may outlive the
    // object it names.
    QObject* Object;
    int Child;
    // Filled for DescriptionChanged and NameChanged; for other events, or an object without an
    // interface, it stays empty.
    QString Text;
};
// Global because Qt's update handler is a plain function pointer and cannot carry state. Tests
// clear it just before the action whose events they judge.
std::vector<TSeen> Seen;

void Record(QAccessibleEvent* event) {
    QString text;
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        if (event->type() == QAccessible::DescriptionChanged)
            text = iface->text(QAccessible::Description);
        else if (event->type() == QAccessible::NameChanged ||
                 event->type() == QAccessible::ObjectShow)
            text = iface->text(QAccessible::Name);
    }
    Seen.push_back({event->type(), event->object(), event->child(), text});
}

// UTF-8 in a std::string, which GoogleTest prints legibly when a comparison fails.
std::string Str(const QString& text) {
    return text.toStdString();
}

class AccessibilityTest : public testing_support::TMainWindowTest {
protected:
    // The handler goes in before the program starts, and the list is emptied once the window is
    // active, so events of the start-up do not count. The wait matters because the tests send keys
    // and check focus, which need an active window.
    void SetUp() override {
        QAccessible::installUpdateHandler(Record);
        StartProgram();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
        Seen.clear();
    }
    void TearDown() override {
        // Removed before the list is cleared, so that nothing is recorded between tests.
        QAccessible::installUpdateHandler(nullptr);
        Seen.clear();
    }

    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    // The first object under a window, depth first, that answers the test.
    static QAccessibleInterface* Find(QWidget* window,
                                      const std::function<bool(QAccessibleInterface*)>& test) {
        std::vector<QAccessibleInterface*> open{Of(window)};
        while (!open.empty()) {
            QAccessibleInterface* iface = open.back();
            open.pop_back();
            if (test(iface)) return iface;
            for (int k = iface->childCount() - 1; k >= 0; --k)
                if (QAccessibleInterface* child = iface->child(k)) open.push_back(child);
        }
        return nullptr;
    }
    static QAccessibleInterface* Find(QWidget* window, QAccessible::Role role,
                                      const QString& name = {}) {
        return Find(window, [&](QAccessibleInterface* i) {
            return i->role() == role && (name.isEmpty() || i->text(QAccessible::Name) == name);
        });
    }
    QAccessibleInterface* Table() { return Find(&F(), QAccessible::Graphic, "Стол"); }
    QAccessibleInterface* Slider() { return Find(&F(), QAccessible::Slider); }
    QWidget* SliderWidget() { return static_cast<QWidget*>(Slider()->object()); }
    static QString Description(QAccessibleInterface* i) {
        return i->text(QAccessible::Description);
    }
    // The names of the objects that label it.
    static QStringList Labels(QAccessibleInterface* i) {
        QStringList names;
        for (const auto& [label, relation] : i->relations(QAccessible::Label))
            names << label->text(QAccessible::Name);
        return names;
    }
    std::vector<QString> Texts(QAccessible::Event type, QObject* object) {
        std::vector<QString> texts;
        for (const TSeen& s : Seen)
            if (s.Type == type && s.Object == object) texts.push_back(s.Text);
        return texts;
    }

    // Ball 2 before the top-left pocket with the cue ball behind it, the cue aimed along the
    // line; the other balls parked off the table when the shot is to end the game.
    void SetUpPot(bool last) {
        S().Ball(2).SetPos({80, 80});
        S().Ball(1).SetPos({130, 130});
        if (last)
            for (int i = 3; i <= 11; ++i) S().Ball(i).SetPos({1000.0 + 30 * i, 1000});
        QTest::mousePress(static_cast<QWidget*>(Table()->object()), Qt::LeftButton, {},
                          QPoint(80, 80));
        static_cast<QAbstractSlider*>(SliderWidget())->setValue(10);
        Seen.clear();
    }
    // What the screen reader was told by notifications since the last Seen.clear(). Each in
    // the news bar, so that it is read without its role; and no two in a row from one object,
    // since a screen reader drops a show that another of the same object follows.
    std::vector<std::string> Said() {
        QCoreApplication::processEvents();  // the news of a step is told once it is over
        std::vector<std::string> said;
        QObject* last = nullptr;
        for (const TSeen& s : Seen) {
            if (s.Type != QAccessible::ObjectShow ||
                Of(s.Object)->role() != QAccessible::Notification)
                continue;
            said.push_back(Str(s.Text));
            QAccessibleInterface* parent = Of(s.Object)->parent();
            EXPECT_TRUE(parent && parent->role() == QAccessible::StatusBar) << said.back();
            EXPECT_NE(s.Object, last) << said.back();
            last = s.Object;
        }
        return said;
    }
    QAccessibleInterface* Bar() { return Find(&F(), QAccessible::StatusBar); }
    // The news is said once the window has been active a moment: the start's first. Returns
    // what was said up to then.
    std::vector<std::string> WaitForNews() {
        auto* notice = static_cast<ui::TNotice*>(Bar()->object());
        EXPECT_TRUE(QTest::qWaitFor([&] { return notice->IsReady(); }));
        std::vector<std::string> said = Said();
        Seen.clear();
        return said;
    }
    QWidget* TableWidget() { return static_cast<QWidget*>(Table()->object()); }
    void Key(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(to, key, modifiers);
        QCoreApplication::processEvents();  // as between keys a player types
    }

    void Strike() {
        QTest::keyClick(&F(), Qt::Key_Space);
        ASSERT_EQ(S().Phase, game::phRolling);
        ASSERT_TRUE(WaitForEndOfShot());
    }
};

TEST_F(AccessibilityTest, TheGameIsNamedInRussianAndTheRolesAreTheirs) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    // Whose turn and the score are the news bar's name, read on request; the table says only
    // its name when it takes the keys, not its tool tip.
    EXPECT_EQ(Str(Description(table)), "");
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Str(Bar()->text(QAccessible::Name)),
              "Ход игрока Player 1. Счёт: Player 1 — 0, Player 2 — 0.");
    EXPECT_NE(Find(&F(), QAccessible::Graphic, "Забито игроком Player 1: 0"), nullptr);
    EXPECT_NE(Find(&F(), QAccessible::Graphic, "Забито игроком Player 2: 0"), nullptr);

    QAccessibleInterface* slider = Slider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(Str(slider->text(QAccessible::Name)), "Сила удара");
    EXPECT_EQ(Labels(slider), QStringList{"Сила удара"});
    EXPECT_EQ(Str(Description(slider)), "от 2 до 25");
    ASSERT_NE(slider->valueInterface(), nullptr);
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 2);

    EXPECT_EQ(Of(ui::Form2)->role(), QAccessible::Dialog);
    EXPECT_EQ(Of(ui::Form3)->role(), QAccessible::Dialog);
    EXPECT_EQ(Of(ui::Form4)->role(), QAccessible::Dialog);
    EXPECT_EQ(Of(ui::Form5)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(Str(Of(ui::Form3)->text(QAccessible::Name)), "Настройки игроков");

    // The about window's lines are read as it opens, as its description: each line a label of
    // the window, so that none is read apart from it (a screen reader reads a dialog's labels
    // related to nothing instead of its description, and only those of three words or more).
    EXPECT_EQ(Str(Description(Of(ui::Form4))),
              "Бильярд. Версия " BILLIARDS_VERSION ". Игра для одного или двух игроков. 2026.");
    int lines = 0;
    Find(ui::Form4, [&](QAccessibleInterface* i) {
        if (i->role() != QAccessible::StaticText) return false;
        ++lines;
        const auto related = i->relations(QAccessible::Labelled);
        EXPECT_TRUE(related.size() == 1 && related[0].first->object() == ui::Form4)
            << Str(i->text(QAccessible::Name));
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty());
        return false;
    });
    EXPECT_EQ(lines, 5);

    // Every edit box is named by the label beside it, and labelled by it.
    struct TCase {
        QWidget* dialog;
        std::vector<const char*> names;
    };
    for (const TCase& c :
         {TCase{ui::Form2, {"Сила трения", "Коэффициент потери энергии при столкновении шаров"}},
          TCase{ui::Form3, {"Игрок 1", "Игрок 2"}}}) {
        std::vector<QAccessibleInterface*> edits;
        Find(c.dialog, [&](QAccessibleInterface* i) {
            if (i->role() == QAccessible::EditableText) edits.push_back(i);
            return false;
        });
        ASSERT_EQ(edits.size(), c.names.size());
        for (const char* name : c.names) {
            SCOPED_TRACE(name);
            const auto named = std::count_if(edits.begin(), edits.end(), [&](auto* e) {
                return e->text(QAccessible::Name) == name && Labels(e) == QStringList{name};
            });
            EXPECT_EQ(named, 1);
        }
        // Each letter lies in its run of attributes: a screen reader says the text run by run.
        for (QAccessibleInterface* edit : edits) {
            QAccessibleTextInterface* text = edit->textInterface();
            ASSERT_NE(text, nullptr);
            const int count = text->characterCount();
            ASSERT_GT(count, 0);
            EXPECT_EQ(text->text(0, count), edit->text(QAccessible::Value));
            for (int k = 0; k < count; ++k) {
                int start = -1, end = -1;
                text->attributes(k, &start, &end);
                EXPECT_TRUE(start <= k && k < end) << k << " in " << start << "-" << end;
            }
        }
    }

    // Names are plain text: markup in a name is read out as typed, and a "%1" stays.
    EXPECT_EQ(Str(ui::TableDescription(S(), "<b>%2</b>", "%1")),
              "Ход игрока <b>%2</b>. Счёт: <b>%2</b> — 0, %1 — 0.");
}

TEST_F(AccessibilityTest, AShotThatPotsIsToldAsItGoes) {
    WaitForNews();
    SetUpPot(false);
    QObject* table = Table()->object();
    QObject* bar = Bar()->object();
    QObject* strip1 = Find(&F(), QAccessible::Graphic, "Забито игроком Player 1: 0")->object();
    Strike();
    EXPECT_EQ(S().Score[0], 1);
    // The pot, then the turn kept with the score, changed since it was said.
    const std::vector<std::string> news = Said();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0], "Шар 2 в лузе.");
    EXPECT_EQ(news[1].substr(0, news[1].find(" Кий")), "Снова игрок Player 1. Счёт 1:0.");

    const std::vector<QString> said = Texts(QAccessible::NameChanged, bar);
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(Str(said[0]), "Шары катятся, бил игрок Player 1. Счёт: Player 1 — 0, Player 2 — 0.");
    EXPECT_EQ(Str(said[1]), "Шары катятся, бил игрок Player 1. Счёт: Player 1 — 1, Player 2 — 0.");
    EXPECT_EQ(Str(said[2]), "Ход игрока Player 1. Счёт: Player 1 — 1, Player 2 — 0.");
    EXPECT_EQ(Texts(QAccessible::NameChanged, strip1),
              std::vector<QString>{"Забито игроком Player 1: 1"});

    // A shot that pots nothing passes the turn, and that is told too.
    S().Ball(1).SetPos({400, 300});
    QTest::mousePress(static_cast<QWidget*>(table), Qt::LeftButton, {}, QPoint(400, 400));
    Seen.clear();
    Strike();
    const std::vector<QString> next = Texts(QAccessible::NameChanged, bar);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(Str(next.back()), "Ход игрока Player 2. Счёт: Player 1 — 1, Player 2 — 0.");
}

TEST_F(AccessibilityTest, TheEndOfAGameIsToldAndTheWinnerWindowIsAnAlert) {
    SetUpPot(true);
    QObject* bar = Bar()->object();
    Strike();
    ASSERT_EQ(S().Phase, game::phGameOver);
    ASSERT_TRUE(ui::Form5->isVisible());
    const std::vector<QString> said = Texts(QAccessible::NameChanged, bar);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(Str(said.back()),
              "Игра окончена: победил игрок Player 1. Счёт: Player 1 — 1, Player 2 — 0.");
    EXPECT_EQ(std::count_if(Seen.begin(), Seen.end(),
                            [](const TSeen& s) {
                                return s.Type == QAccessible::Alert && s.Object == ui::Form5;
                            }),
              1);
}

TEST_F(AccessibilityTest, TheForceBarRaisesItsOwnValueEvents) {
    QWidget* bar = SliderWidget();
    QTest::keyClick(&F(), Qt::Key_Tab);
    ASSERT_TRUE(bar->hasFocus());
    // Drops events raised while the bar took the focus, so the value event found below comes from
    // the End key.
    Seen.clear();
    QTest::keyClick(bar, Qt::Key_End);
    bool told = false;
    for (const TSeen& s : Seen) told = told || (s.Type == QAccessible::ValueChanged && s.Object == bar);
    EXPECT_TRUE(told);
    // End takes the bar to its maximum, 25.
    EXPECT_EQ(Slider()->valueInterface()->currentValue().toInt(), 25);
}

TEST_F(AccessibilityTest, TabSwitchesTheForceBarOnAndEnterHandsTheKeysBack) {
    QWidget* bar = SliderWidget();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        // Holds in the second pass too because Enter greyed the bar at the end of the first.
        ASSERT_FALSE(bar->isEnabled());
        QTest::keyClick(&F(), key);
        EXPECT_TRUE(bar->isEnabled());
        EXPECT_TRUE(bar->hasFocus());
        QTest::keyClick(bar, Qt::Key_PageDown);
        QTest::keyClick(bar, Qt::Key_Return);
        EXPECT_FALSE(bar->isEnabled());
    }
    // The force starts at 2 and each of the two passes adds one page: 2 + 2 + 2 = 6. Enter must
    // therefore keep the value, and the second Tab must not reset it.
    EXPECT_EQ(S().ShotForce, 6);
    QTest::keyClick(&F(), Qt::Key_Space);  // the keys are the window's again
    EXPECT_EQ(S().Phase, game::phRolling);
}

TEST_F(AccessibilityTest, APressOnTheGreyedBarActsAsOnALitOne) {
    auto* bar = static_cast<QAbstractSlider*>(SliderWidget());
    const QPoint low(bar->width() / 2, bar->height() - 10);  // below the thumb: pages it down

    QTest::mouseClick(F().centralWidget(), Qt::LeftButton, {}, QPoint(860, 600));
    ASSERT_TRUE(bar->isEnabled());
    QTest::mouseClick(bar, Qt::LeftButton, {}, low);
    const int lit = bar->value();
    // Guards the comparison at the end: if the press changed nothing, both values would be 2 and
    // the test would pass without proving anything.
    ASSERT_GT(lit, 2);

    // Back to the starting value, then greyed by Enter, so that the same press meets the same
    // thumb position.
    bar->setValue(2);
    QTest::keyClick(bar, Qt::Key_Return);
    ASSERT_FALSE(bar->isEnabled());
    QTest::mouseClick(bar, Qt::LeftButton, {}, low);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_TRUE(bar->hasFocus());
    // One press has to do both: light the bar and page it, with no second click needed.
    EXPECT_EQ(bar->value(), lit);
}

// The edit boxes' text as a screen reader reads and edits it: the box Tab reaches has its text
// selected, the caret after it; a selection, a caret or an edit made through it is the box's.
TEST_F(AccessibilityTest, AnEditBoxIsReadAndEditedThroughItsText) {
    ui::ShowWindow(ui::Form3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui::Form3));
    auto* edit = ui::Form3->findChild<QLineEdit*>("Edit2");
    ASSERT_NE(edit, nullptr);
    edit->setText("Boris");
    auto* before = ui::Form3->findChild<QLineEdit*>("Edit1");
    before->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return before->hasFocus(); }));
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(edit->hasFocus());
    QAccessibleInterface* box = Of(edit);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 5));
    EXPECT_EQ(text->cursorPosition(), 5);
    EXPECT_EQ(Str(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end)), "Boris");
    EXPECT_TRUE(box->state().editable && box->state().selectableText);

    text->setSelection(0, 1, 3);
    EXPECT_EQ(Str(edit->selectedText()), "or");
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(2);
    EXPECT_EQ(edit->cursorPosition(), 2);
    box->editableTextInterface()->replaceText(0, 1, "D");
    box->editableTextInterface()->insertText(5, "!");
    box->editableTextInterface()->deleteText(1, 2);
    EXPECT_EQ(Str(edit->text()), "Dris!");
    EXPECT_EQ(Str(box->text(QAccessible::Value)), "Dris!");
    edit->setReadOnly(true);
    box->editableTextInterface()->insertText(0, "x");
    EXPECT_EQ(Str(edit->text()), "Dris!");
    EXPECT_TRUE(box->state().readOnly && !box->state().editable);
    edit->setReadOnly(false);
    edit->setText("Player2");
    ui::Form3->hide();
}

TEST_F(AccessibilityTest, DialogsShowTheirFocusAtOnceAndEscapeClosesThemApplyingNothing) {
    struct TCase {
        const char* what;
        QWidget* window;
        std::function<void()> open;
    };
    const std::vector<TCase> cases = {
        {"parameters", ui::Form2, [] { ui::ShowWindow(ui::Form2); }},
        {"players", ui::Form3, [] { ui::ShowWindow(ui::Form3); }},
        {"about", ui::Form4, [] { ui::ShowWindow(ui::Form4); }},
        {"winner", ui::Form5, [] { ui::ShowWindow(ui::Form5); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        QWidget* focused = c.window->focusWidget();
        ASSERT_NE(focused, nullptr);
        // focusWidget names the control chosen for the focus, which may get it only later, when
        // the window is activated.
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }));
        // The mark is what the focused control shows beyond the same control without it.
        const QImage marked = focused->grab().toImage();
        // Qt's styles read this window attribute to decide whether to draw the keyboard focus
        // mark, so it goes off along with the focus for the plain picture.
        c.window->setAttribute(Qt::WA_KeyboardFocusChange, false);
        focused->clearFocus();
        const QImage plain = focused->grab().toImage();
        EXPECT_NE(marked, plain);
        // The focus goes back so that Escape is typed under the conditions a player would have.
        focused->setFocus();

        // Typed over, then Escape: closed, and what was typed is not applied.
        if (auto* edit = qobject_cast<QLineEdit*>(focused)) edit->setText("0,5");
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_FALSE(c.window->isVisible());
        EXPECT_TRUE(F().isVisible());  // Escape stays in the dialog: the game goes on
    }
    // Still the starting friction, although "0,5" was typed over the edit boxes that had the
    // focus.
    EXPECT_DOUBLE_EQ(S().Friction, 0.08);
}

TEST_F(AccessibilityTest, AMenuBarItemLetsGoOfItsFocusOnceItsWindowHasTheKeys) {
    QMenuBar* bar = F().menuBar();
    QAction* about = bar->actions().back();
    ASSERT_EQ(Str(about->text()), "О программе");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(about).center());
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::Form4->focusWidget()->hasFocus(); }));
    // Relies on the menu bar's accessible children standing in the order of its actions.
    QAccessibleInterface* item = Of(bar)->child(int(bar->actions().indexOf(about)));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Str(item->text(QAccessible::Name)), "О программе");
    // Two objects claiming the focus at once would leave a reader unsure where the keys go; the
    // next check finds it in the dialog.
    EXPECT_FALSE(item->state().focused);
    EXPECT_TRUE(Of(ui::Form4->focusWidget())->state().focused);
}

TEST_F(AccessibilityTest, ThePlayerToMoveIsUnderlinedAsWellAsRed) {
    std::vector<ui::TNameLabel*> labels;
    for (QLabel* label : F().findChildren<QLabel*>())
        if (auto* name = dynamic_cast<ui::TNameLabel*>(label); name && name->window() == &F())
            labels.push_back(name);
    ASSERT_EQ(labels.size(), 2u);
    ui::TNameLabel* p1 = labels[0]->y() < labels[1]->y() ? labels[0] : labels[1];
    ui::TNameLabel* p2 = p1 == labels[0] ? labels[1] : labels[0];
    // A long name keeps its shortening and its place when it is marked.
    p1->SetName("Александра Константиновна");
    p1->SetMarked(false);
    const QString shortened = p1->ShownText();
    const QRect place = p1->geometry();
    p1->SetMarked(true);
    EXPECT_EQ(p1->ShownText(), shortened);
    EXPECT_EQ(p1->geometry(), place);

    EXPECT_TRUE(p1->font().underline());
    EXPECT_FALSE(p2->font().underline());
    game::TTestSeam(F().FixtureGame()).EndShot();  // a shot without a pot passes the turn
    EXPECT_FALSE(p1->font().underline());
    EXPECT_TRUE(p2->font().underline());
    EXPECT_EQ(p2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    F().N4Click();  // a new game gives player 1 the mark back
    EXPECT_TRUE(p1->font().underline());
    EXPECT_FALSE(p2->font().underline());
}

TEST_F(AccessibilityTest, WhatHappensIsSaidAsANotificationWhereverTheKeysAre) {
    // At the start, once the window has settled: a new game, whose turn with the score, where
    // the keys are told, and the aim; the table has the keys.
    EXPECT_TRUE(Table()->state().focusable);
    EXPECT_EQ(F().focusWidget(), TableWidget());
    EXPECT_EQ(WaitForNews(),
              std::vector<std::string>{"Ход игрока Player 1. Клавиши: F1. Кий на шар 2, 0°."});

    // Aimed from the keys alone, each turn told; the same words twice are said twice.
    SetUpPot(true);
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) Key(&F(), key);
    Key(TableWidget(), Qt::Key_Right, Qt::ShiftModifier);
    Key(TableWidget(), Qt::Key_Left);
    EXPECT_EQ(Said(), (std::vector<std::string>{"Кий на шар 2, 135°.", "Кий на шар 2, 135°.",
                                                "Кий на шар 2, 134,8°.", "Кий на шар 2, 136,8°."}));

    // Tab to the bar tells its keys, the first time in a game; Return back tells the aim.
    Seen.clear();
    Key(TableWidget(), Qt::Key_Tab);
    ASSERT_TRUE(SliderWidget()->hasFocus());
    Key(SliderWidget(), Qt::Key_PageUp);
    Key(SliderWidget(), Qt::Key_Return);
    EXPECT_FALSE(SliderWidget()->isEnabled());
    EXPECT_TRUE(TableWidget()->hasFocus());
    EXPECT_EQ(Said(), (std::vector<std::string>{
                          "Стрелки, Page Up/Page Down, Home/End: сила удара, Enter: к столу, "
                          "пробел: удар.",
                          "Кий на шар 2, 136,8°."}));

    // F1 tells the keys of where they are.
    Seen.clear();
    Key(TableWidget(), Qt::Key_F1);
    EXPECT_EQ(Said(), std::vector<std::string>{
                          "Стрелки поворачивают кий, с Shift точнее, Page Down и Page Up наводят "
                          "на шар, Tab — сила удара, пробел — удар."});

    // Space on the bar strikes (the key's own, not news): the pot and the winner with the
    // score, each once, and how to play again; the bar's keys not again.
    QTest::mousePress(TableWidget(), Qt::LeftButton, {}, QPoint(80, 80));  // on the line again
    Said();
    Seen.clear();
    Key(TableWidget(), Qt::Key_Tab);
    EXPECT_EQ(Said(), std::vector<std::string>{});  // the bar's keys once a game
    Key(SliderWidget(), Qt::Key_Home);
    for (int k = 0; k < 4; ++k) Key(SliderWidget(), Qt::Key_PageDown);
    Seen.clear();
    Key(SliderWidget(), Qt::Key_Space);
    ASSERT_EQ(S().Phase, game::phRolling);
    ASSERT_TRUE(WaitForEndOfShot());
    EXPECT_EQ(Said(), (std::vector<std::string>{
                          "Шар 2 в лузе.",
                          "Победил игрок Player 1, счёт 1:0. Новая игра: F10, «Заново»."}));

    // After the end a key of the table says how to play again.
    Seen.clear();
    Key(TableWidget(), Qt::Key_Space);
    EXPECT_EQ(Said(), std::vector<std::string>{"Новая игра: F10, «Заново»."});
}

TEST_F(AccessibilityTest, HomeAndEndChooseAPotTheBarFollowsAndReturnTellsWhere) {
    WaitForNews();
    SetUpPot(true);  // ball 2 straight before the top-left pocket, alone on the table
    S().Ball(3).SetPos({700, 400});
    Key(TableWidget(), Qt::Key_Home);
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_EQ(Said()[0].substr(0, Said()[0].find(", сила")),
              "Шар 2 в левую верхнюю лузу, резка 0°");
    auto* bar = static_cast<QAbstractSlider*>(SliderWidget());
    EXPECT_EQ(bar->value(), S().Force);
    EXPECT_NE(S().Force, 10);
    EXPECT_EQ(Said()[0], "Шар 2 в левую верхнюю лузу, резка 0°, сила " + std::to_string(S().Force) +
                             ", 1 из 2.");
    Seen.clear();
    Key(TableWidget(), Qt::Key_Return);
    EXPECT_EQ(Said(), std::vector<std::string>{
                          "Биток в левой трети, в 3 шарах от верхнего борта. Шар 2 в левой "
                          "трети, в 2 шарах от левой верхней лузы. Между ними 3 шара."});

    // Page Down names the ball it picked, and the one in its way.
    S().Ball(2).SetPos({400, 300});
    S().Ball(3).SetPos({200, 300});
    S().Ball(1).SetPos({100, 300});
    Key(TableWidget(), Qt::Key_Left);  // turned by hand: the next ball follows the one seen
    Key(TableWidget(), Qt::Key_PageDown);
    Seen.clear();
    Key(TableWidget(), Qt::Key_PageUp);
    EXPECT_EQ(Said(), std::vector<std::string>{"Кий на шар 2, 0°, на пути шар 3."});

    // Nothing to pot: said so, and the force stays.
    const int force = S().Force;
    S().Ball(3).SetPos({1090, 1000});
    S().Ball(2).SetPos({400, 260});
    S().Ball(1).SetPos({400, 280});  // too close behind to reach the ball's pockets
    Seen.clear();
    Key(TableWidget(), Qt::Key_End);
    EXPECT_EQ(Said(), std::vector<std::string>{"Открытых ударов нет."});
    EXPECT_EQ(S().Force, force);

    // Struck at the force it set, the pot it chose drops.
    SetUpPot(true);
    Key(TableWidget(), Qt::Key_End);
    Strike();
    EXPECT_EQ(S().Score[0], 1);
}

TEST_F(AccessibilityTest, APassedTurnALostCueBallAndNamesAsTyped) {
    WaitForNews();
    F().Change_names("<b>%2</b>", "%1");
    Seen.clear();
    F().N4Click();
    // Not the first game: told as new, and the keys' hint is not said again.
    EXPECT_EQ(Said(),
              std::vector<std::string>{"Новая игра. Ход игрока <b>%2</b>. Кий на шар 2, 0°."});

    // The cue ball straight into the top-left pocket: lost, and the turn passes.
    S().Ball(1).SetPos({80, 80});
    QTest::mousePress(TableWidget(), Qt::LeftButton, {}, QPoint(40, 40));
    static_cast<QAbstractSlider*>(SliderWidget())->setValue(10);
    Seen.clear();
    Strike();
    const std::vector<std::string> said = Said();
    // The shot over at once: the loss told with the turn it passes; the score as before.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].substr(0, said[0].find(" Кий")), "Биток в лузе. Ход игрока %1.");
    EXPECT_EQ(Str(Bar()->text(QAccessible::Name)), "Ход игрока %1. Счёт: <b>%2</b> — 0, %1 — 0.");
}

// The cue ball lost in the shot that ends the game changes nothing: the winner is told, and
// the loss, held a moment to come after the pots, is not told after it.
TEST_F(AccessibilityTest, ALostCueBallIsNotToldAfterTheWinner) {
    WaitForNews();
    SetUpPot(true);  // ball 2 alone before the top-left pocket
    QTest::keyClick(&F(), Qt::Key_Space);
    ASSERT_EQ(S().Phase, game::phRolling);
    // Before the first step: ball 2 into the top-left pocket, the cue ball into the bottom-left.
    S().Ball(2).SetSpeed(-4, -4);
    S().Ball(1).SetPos({90, 430});
    S().Ball(1).SetSpeed(-4, 4);
    ASSERT_TRUE(WaitForEndOfShot());
    ASSERT_EQ(S().Phase, game::phGameOver);
    QTest::qWait(400);  // past the hold
    EXPECT_EQ(Said(), (std::vector<std::string>{
                          "Шар 2 в лузе.",
                          "Победил игрок Player 1, счёт 1:0. Новая игра: F10, «Заново»."}));
}

// Who plays whom, and whose turn: in a game of two people the aim is told to either; against
// the computer to player 1, not in the computer's turn, and to player 2 for the rest of the
// turn in which the computer was switched on. A win of player 2 names player 2, or the computer.
TEST_F(AccessibilityTest, TheComputersTurnIsToldAsItsOwn) {
    WaitForNews();
    auto arrow = [&] {
        Seen.clear();
        QTest::keyClick(TableWidget(), Qt::Key_Left);
        QCoreApplication::processEvents();  // once: the turn of the cue is told by itself
        return Said();
    };
    ASSERT_EQ(arrow().size(), 1u);  // player 1, two people
    game::TTestSeam(F().FixtureGame()).SwitchPlayer();
    ASSERT_EQ(arrow().size(), 1u);  // player 2, two people

    // Switched on in player 2's own turn: from the next turn, and the aim is still told.
    Seen.clear();
    F().ChangeGameC();
    F().Change_names("Player 1", "Player 2");
    EXPECT_EQ(Said(), std::vector<std::string>{"Компьютер — игрок Player 2, со следующего хода."});
    EXPECT_EQ(arrow().size(), 1u);

    // Player 2 loses the cue ball: player 1's turn, the aim told; player 1 misses: the
    // computer's turn, told as such, its aim not, its shot as its own.
    S().Ball(1).SetPos({80, 80});
    QTest::mousePress(TableWidget(), Qt::LeftButton, {}, QPoint(40, 40));
    static_cast<QAbstractSlider*>(SliderWidget())->setValue(10);
    Seen.clear();
    Strike();
    ASSERT_EQ(S().CurrentPlayer, 0);
    EXPECT_EQ(Said().back().substr(0, Said().back().find(" Кий")),
              "Биток в лузе. Ход игрока Player 1.");
    EXPECT_EQ(arrow().size(), 1u);
    S().Ball(1).SetPos({400, 300});
    QTest::mousePress(TableWidget(), Qt::LeftButton, {}, QPoint(400, 400));
    Seen.clear();
    Strike();
    ASSERT_EQ(S().CurrentPlayer, 1);
    EXPECT_EQ(Said(), std::vector<std::string>{});  // told by its strike
    EXPECT_EQ(arrow(), std::vector<std::string>{});
    Seen.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return S().Phase == game::phRolling; }, 5000));
    EXPECT_EQ(Said(), std::vector<std::string>{"Удар компьютера."});
    // A key while the balls roll says so, once a roll.
    Seen.clear();
    for (int k = 0; k < 3; ++k) Key(TableWidget(), Qt::Key_PageDown);
    EXPECT_EQ(Said(), std::vector<std::string>{"Шары катятся."});
    ASSERT_TRUE(WaitForEndOfShot());

    // The wins of player 2: named as player 2 in a game of two, as the computer against it.
    for (const bool computer : {false, true}) {
        SCOPED_TRACE(computer ? "the computer" : "two people");
        Said();  // what the last step told
        if (computer)
            F().ChangeGameC();
        else
            F().ChangeGameT();
        F().Change_names("Player 1", "Player 2");
        S().Phase = game::phAiming;
        S().CurrentPlayer = 1;
        S().Score = {0, 0};
        SetUpPot(true);
        Strike();
        ASSERT_EQ(S().Phase, game::phGameOver);
        const std::vector<std::string> said = Said();
        const std::string won =
            computer ? "Победил компьютер, счёт 0:1." : "Победил игрок Player 2, счёт 0:1.";
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const std::string& s) {
            return s.starts_with(won);
        })) << said.back();
        F().N4Click();
    }
}

// The Escape that closes the menu is said, for it leaves the keys on the menu bar, where a
// screen reader says nothing: the next Escape gives them back, and only a third ends the game.
TEST_F(AccessibilityTest, F10OpensTheMenuAndEscapeThenClosesOnlyItAndSaysSo) {
    WaitForNews();
    for (QWidget* from : {TableWidget(), SliderWidget()}) {
        SCOPED_TRACE(from == TableWidget() ? "the table" : "the force bar");
        if (from == SliderWidget()) Key(TableWidget(), Qt::Key_Tab);
        Key(from, Qt::Key_F10);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu, F().menuBar()->actions().first()->menu());
        Said();
        Seen.clear();
        Key(menu, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(F().isVisible());  // the Escape closed the menu, not the game
        EXPECT_EQ(Said(), std::vector<std::string>{"Меню закрыто. Escape — к игре."});
        EXPECT_EQ(QApplication::focusWidget(), F().menuBar());
        Seen.clear();
        Key(F().menuBar(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), from);  // as said: the keys back in the game
        EXPECT_TRUE(F().isVisible());
        for (const std::string& said : Said()) EXPECT_EQ(said.find("Меню"), std::string::npos);
    }
    // A menu closed otherwise, by its item, is not told as closed.
    Key(TableWidget(), Qt::Key_F10);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    Seen.clear();
    Key(menu, Qt::Key_Down);
    Key(menu, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    for (const std::string& said : Said()) EXPECT_EQ(said.find("Меню"), std::string::npos);
}

// The menu bar's last item has no menu: F10, Right moves to it, and Return opens its window.
TEST_F(AccessibilityTest, F10RightAndReturnOpenTheAboutWindow) {
    Key(TableWidget(), Qt::Key_F10);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    Seen.clear();
    Key(menu, Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(Str(F().menuBar()->activeAction()->text()), "О программе");
    // The item is what a screen reader was last told has the focus, not the table.
    const auto focus = std::find_if(Seen.rbegin(), Seen.rend(),
                                    [](const TSeen& s) { return s.Type == QAccessible::Focus; });
    ASSERT_NE(focus, Seen.rend());
    EXPECT_EQ(focus->Object, F().menuBar());
    EXPECT_EQ(focus->Child, F().menuBar()->actions().indexOf(F().menuBar()->activeAction()));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys, F().menuBar());  // the item has the keys, and a screen reader hears it
    Key(keys, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::Form4->isVisible(); }, 2000));
}

TEST(NarratorTest, DirectionsAndCushionsReadAsSaid) {
    struct TCase {
        game::TAimView view;
        const char* said;
    };
    for (const TCase& c : std::vector<TCase>{
             {{5, game::csRight, 12.25}, "Кий на шар 5, 12,3°."},
             {{11, game::csRight, 359.96}, "Кий на шар 11, 0°."},
             {{0, game::csTop, 90}, "Кий на верхний борт, 90°."},
             {{0, game::csBottom, 270.04}, "Кий на нижний борт, 270°."},
             {{0, game::csLeft, 180.5}, "Кий на левый борт, 180,5°."},
             {{0, game::csRight, 0.2}, "Кий на правый борт, 0,2°."},
         }) {
        EXPECT_EQ(Str(ui::AimText(c.view)), c.said);
    }
}

TEST(NarratorTest, PotsPlacesAndPickedBallsReadAsSaid) {
    EXPECT_EQ(
        Str(ui::PotText({.Ball = 7, .Pocket = 3, .Cut = 12.5, .Force = 9, .Index = 0, .Count = 4})),
        "Шар 7 в нижнюю среднюю лузу, резка 13°, сила 9, 1 из 4.");
    EXPECT_EQ(Str(ui::PotText({})), "Открытых ударов нет.");

    game::TGameState s;
    s.BallRadius = 12;
    for (int i = 2; i <= game::BallCount; ++i) s.Ball(i).SetPos({2000.0 + 30 * i, 2000});
    s.Ball(1).SetPos({100, 450});  // at the bottom cushion in the left third
    s.Ball(5).SetPos({715, 75});   // near the top-right pocket, nearer still the top cushion
    s.Ball(3).SetPos({400, 268});  // on the way from the one to the other
    const double length = std::sqrt(615.0 * 615 + 375 * 375);
    s.Cue.Dir = {615 / length, -375 / length};
    EXPECT_EQ(Str(ui::WhereText(s, 5)),
              "Биток в левой трети, у нижнего борта. Шар 5 в правой трети, в 2 шарах от правой "
              "верхней лузы. Между ними 30 шаров.");
    EXPECT_EQ(Str(ui::WhereText(s, 0)), "Биток в левой трети, у нижнего борта.");
    s.Ball(1).SetPos({400, 400});
    s.Ball(5).SetPos({376, 400});
    EXPECT_EQ(Str(ui::WhereText(s, 5)),
              "Биток в средней трети, в 3 шарах от нижнего борта. Шар 5 в средней трети, в 3 "
              "шарах от нижнего борта. Между ними 1 шар.");
    s.Ball(1).SetPos({100, 450});
    s.Ball(5).SetPos({715, 75});
    // The ball picked, and the one in its way; picked or not, the first on the line alone.
    EXPECT_EQ(Str(ui::PickedAimText(s, 5)), "Кий на шар 5, 31,4°, на пути шар 3.");
    EXPECT_EQ(Str(ui::PickedAimText(s, 3)), "Кий на шар 3, 31,4°.");
    EXPECT_EQ(Str(ui::PickedAimText(s, 0)), "Кий на шар 3, 31,4°.");
}

TEST(ScreenFitTest, AWindowIsMovedJustEnoughToBeInside) {
    struct TCase {
        const char* what;
        QRect frame;
        QPoint place;
    };
    const QRect screen(0, 0, 1024, 740);  // 1024 x 768 less a panel at the bottom
    // Traced for "off the right": 246 + 911 = 1157 passes 1024, so x = 1024 - 911 = 113; 62 + 690
    // = 752 passes 740, so y = 740 - 690 = 50. For the oversized frame that sum would be negative,
    // and the top-left corner wins with (0, 0).
    const std::vector<TCase> cases = {
        {"fits", {246, 62, 400, 300}, {246, 62}},
        {"off the right", {246, 62, 911, 690}, {113, 50}},
        {"off the left and top", {-20, -5, 300, 200}, {0, 0}},
        {"at the edges", {0, 0, 1024, 740}, {0, 0}},
        {"larger than the screen", {246, 62, 1200, 900}, {0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::FitInside(c.frame, screen), c.place);
    }
    // A screen that does not start at the origin: x = 100 + 1024 - 300 = 824 and y = 50 + 768 -
    // 200 = 618.
    EXPECT_EQ(ui::FitInside({900, 700, 300, 200}, {100, 50, 1024, 768}), QPoint(824, 618));
}

TEST_F(AccessibilityTest, ADialogOffTheScreenIsMovedInsideAndOneInsideStays) {
    const QRect available = ui::Form3->screen()->availableGeometry();
    ui::ShowWindow(ui::Form3);
    EXPECT_EQ(ui::Form3->frameGeometry().topLeft(), QPoint(275, 155));  // inside: not moved
    ui::Form3->hide();
    // Leaves just a corner about 100 by 50 inside the available area, while the window is hidden,
    // so the next ShowWindow has to correct both directions.
    ui::Form3->move(available.right() - 100, available.bottom() - 50);
    ui::ShowWindow(ui::Form3);
    EXPECT_TRUE(available.contains(ui::Form3->frameGeometry()));
    // Touching the edges shows it moved no further than needed. QRect's right and bottom are the
    // last pixel inside, on both sides of the comparison, so they match exactly.
    EXPECT_EQ(ui::Form3->frameGeometry().right(), available.right());
    EXPECT_EQ(ui::Form3->frameGeometry().bottom(), available.bottom());
}

}  // namespace
