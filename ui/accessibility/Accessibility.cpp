// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <algorithm>
#include <string_view>
#include <vector>

#include "ui/Texts.h"
#include "ui/widgets/NameLabel.h"

namespace ui {

namespace {

// A picture, described by its own description alone: Qt would give its tool tip instead, read
// out each time it takes the focus.
class TAccessiblePicture : public QAccessibleWidget {
public:
    explicit TAccessiblePicture(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// A line of the about window's text, a label of the window itself (whose description says them
// all, in order). Related to nothing, a screen reader opening the window would read of its
// lines only those of three words or more: not the name, the version or the year.
class TAccessibleCredit : public QAccessibleWidget {
public:
    explicit TAccessibleCredit(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            if (QAccessibleInterface* window =
                    QAccessible::queryAccessibleInterface(widget()->window()))
                related.append({window, QAccessible::Labelled});
        return related;
    }
};

// An edit box. Qt's own gives its text an empty run of attributes at each letter, and a screen
// reader that joins the runs to say the text in its language (Orca) then stops at the start of
// the last letter's: the box taking the focus was read "0.0" for "0.08", "Bori" for "Boris".
// Here the text is one run; the rest is as Qt's own.
class TAccessibleLineEdit : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleLineEdit(QWidget* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        QString text = t == QAccessible::Value ? Shown() : QString();
        if (text.isEmpty()) text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Description) text = Edit()->placeholderText();
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        if (!Edit()->isReadOnly()) Edit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text.
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QString attributes(int offset, int* start, int* end) const override {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return QAccessibleTextInterface::textBeforeOffset(At(offset), boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(At(offset), boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return QAccessibleTextInterface::textAtOffset(At(offset), boundary, start, end);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Edit()->hasSelectedText()) return;
        *start = Edit()->selectionStart();
        *end = *start + Edit()->selectionLength();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) Edit()->setSelection(start, end - start);
    }
    QRect characterRect(int offset) const override {
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) return {};
        // From the text's left edge as the box draws it (its frame, margins and 2 px more).
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect inside = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
        const int left = inside.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
        const QRect letter(left, inside.top() + (inside.height() - metrics.height()) / 2,
                           metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return letter.translated(Edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { Edit()->setCursorPosition(start); }

    // The editing.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (!Edit()->isReadOnly())
            Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the box shows: a password's stars, not its letters.
    QString Shown() const {
        return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : Edit()->displayText();
    }
    // -2 is the caret.
    int At(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

bool InAboutWindow(const QWidget* widget) {
    const QWidget* window = widget->parentWidget();
    return window && std::string_view(window->metaObject()->className()) == "ui::TForm4";
}

// The roles Qt cannot guess: the pictures are graphics, not fillers; the dialogs are dialogs
// and the winner window an alert, though each is a plain window; the news a notification in a
// status bar, which a screen reader reads without naming its role.
QAccessibleInterface* RoleFactory(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (key == "view::TImageView") return new TAccessiblePicture(widget);
    if (key == "QLabel" && InAboutWindow(widget)) return new TAccessibleCredit(widget);
    if (key == "QLineEdit") return new TAccessibleLineEdit(widget);  // its text read whole
    if (key == "ui::TForm2" || key == "ui::TForm3" || key == "ui::TForm4")
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (key == "ui::TForm5") return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (key == "ui::TNotice") return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (key == "ui::TNews") return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

// Shows the focused control's mark from the moment a window opens, as after a Tab, so a
// keyboard player sees where the keys go; and announces the alert as such when it shows.
class TFocusMark : public QObject {
public:
    TFocusMark(QObject* parent, QWidget* alert) : QObject(parent), Alert(alert) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        if (watched == Alert) {
            QAccessibleEvent alert(Alert, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
        return false;
    }

private:
    QWidget* Alert;
};

// A menu bar item the pointer was on when it opened a window stays highlighted, and so reads as
// focused to a screen reader, while the keys are in that window: it lets go as the pointer
// leaving it would.
void ReleaseMenuBarItem(QMenuBar* bar) {
    QAction* item = bar->activeAction();
    if (!item || bar->hasFocus()) return;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    if (bar->activeAction()) return;
    QAccessible::State focused;
    focused.focused = true;
    QAccessibleStateChangeEvent change(bar, focused);
    change.setChild(bar->actions().indexOf(item));
    QAccessible::updateAccessibility(&change);
}

QString Score(const game::TGameState& state, const QString& name1, const QString& name2) {
    // One pass over the pattern, so a "%1" in a name stays as typed.
    return QString(texts::ScoreOf)
        .arg(name1, QString::number(state.Score[0]), name2, QString::number(state.Score[1]));
}

// Sets the text only when it changes: each change is one event for the screen reader.
void SetName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)installed;
}

void MakeAccessible(QWidget& mainWindow, std::initializer_list<QWidget*> dialogs, QWidget& alert) {
    auto* focusMark = new TFocusMark(&mainWindow, &alert);
    std::vector<QWidget*> windows(dialogs);
    windows.push_back(&alert);
    for (QWidget* window : windows) {
        window->installEventFilter(focusMark);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        QObject::connect(escape, &QShortcut::activated, window, [window] { window->close(); });
    }

    if (auto* main = qobject_cast<QMainWindow*>(&mainWindow)) {
        const QPointer<QMenuBar> bar = main->menuBar();
        QObject::connect(qApp, &QApplication::focusChanged, bar,
                         [bar, main](QWidget*, QWidget* now) {
                             if (bar && now && now->window() != main) ReleaseMenuBarItem(bar);
                         });
    }
}

QString TableDescription(const game::TGameState& state, const QString& name1,
                         const QString& name2) {
    const QString& current = state.CurrentPlayer == 0 ? name1 : name2;
    QString situation;
    switch (state.Phase) {
        case game::phAiming:
            situation = QString(texts::TurnOf).arg(current);
            break;
        case game::phRolling:
            situation = QString(texts::RollingAfter).arg(current);
            break;
        case game::phGameOver:
            if (state.Score[0] == state.Score[1])
                situation = texts::GameDrawn;
            else
                situation = QString(texts::GameWonBy)
                                .arg(state.Score[0] > state.Score[1] ? name1 : name2);
            break;
    }
    return situation + " " + Score(state, name1, name2);
}

QString StripName(const QString& name, int count) {
    return QString(texts::PottedBy).arg(name, QString::number(count));
}

QString SpokenName(const std::string& name) {
    // Four bytes a letter at most, and one more letter's worth: what is decoded holds more than
    // the letters a label measures whenever the name does.
    const auto bytes = std::min<std::size_t>(name.size(), (MeasuredLetters + 1) * 4);
    const QString decoded = QString::fromUtf8(name.data(), static_cast<qsizetype>(bytes));
    const QString spoken = MeasuredStart(decoded);
    if (spoken.size() == decoded.size() && bytes == name.size()) return spoken;
    return spoken + QChar(0x2026);
}

void DescribeGame(const TGameWidgets& widgets, const game::TGameState& state) {
    const QString name1 = SpokenName(state.Names[0]);
    const QString name2 = SpokenName(state.Names[1]);
    SetName(widgets.Table, texts::TableName);
    SetName(widgets.Strip1, StripName(name1, state.Score[0]));
    SetName(widgets.Strip2, StripName(name2, state.Score[1]));
}

bool ChangesSituation(const game::TGameEvent& event) {
    // The turn, the phase, the score and the names change with these alone.
    return std::holds_alternative<game::TNewGame>(event) ||
           std::holds_alternative<game::TNamesChanged>(event) ||
           std::holds_alternative<game::TShotStruck>(event) ||
           std::holds_alternative<game::TBallPotted>(event) ||
           std::holds_alternative<game::TGameOver>(event) ||
           std::holds_alternative<game::TShotEnded>(event);
}

void TGameDescription::OnGameEvent(const game::TGameEvent& event) {
    if (ChangesSituation(event)) Refresh();
}

}  // namespace ui
