/*
 * Answers assistive tools' questions about a LookButton from the caption the button keeps, and
 * hands what it does not settle itself to QAccessibleWidget. The factory at the end makes one
 * interface object per button asked about. Name and accelerator both rest on one search for the
 * caption's mark, so they agree on which "&" counts.
 */
#include "controls/look_button_accessible.h"

#include "controls/look_button.h"

#include <QAccessibleWidget>
#include <QKeySequence>

namespace {

// Where the accelerator's "&" stands in a caption, or -1; "&&" is a plain
// "&".
qsizetype acceleratorMark(const QString& caption) {
    // Going on two places after a pair keeps its second "&" from being taken for a mark: in "Q&&A
    // &Go" the search passes the pair at 1, resumes at 3 and returns 5. A lone "&" at the very end
    // is no mark, so a character follows every position returned.
    for (qsizetype at = caption.indexOf(u'&'); at != -1 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption.at(at + 1) != u'&')
            return at;
    }
    return -1;
}

// The caption as it reads, without its accelerator's mark.
QString spokenCaption(const QString& caption) {
    QString spoken = caption;
    const qsizetype mark = acceleratorMark(spoken);
    if (mark != -1)
        spoken.remove(mark, 1);
    // The mark goes first, while its position still holds; "Q&&A &Go" then reads "Q&A Go".
    return spoken.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

class LookButtonAccessible : public QAccessibleWidget {
public:
    explicit LookButtonAccessible(LookButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        QString text;
        if (t == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = spokenCaption(button()->caption());
        } else if (t == QAccessible::Accelerator) {
            text = acceleratorText();
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (!widget()->isEnabled())
            return;
        // animateClick returns at once and the click follows from the event loop, so a dialog
        // opened by it does not hold up the caller.
        if (actionName == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction())
            return {button()->shortcut().toString()};
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a LookButton.
    LookButton* button() const { return static_cast<LookButton*>(widget()); }

    // Enter for the default button, otherwise Alt and the caption's
    // accelerator.
    QString acceleratorText() const {
        if (button()->isDefault())
            return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
        const QString& caption = button()->caption();
        const qsizetype mark = acceleratorMark(caption);
        if (mark == -1)
            return {};
        return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption.at(mark + 1);
    }
};

} // namespace

QAccessibleInterface* lookButtonInterface(const QString& className, QObject* object) {
    // For a class derived from LookButton, the first question bears the derived name and gets
    // null; the later one for LookButton itself is answered.
    if (className != QLatin1String(LookButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<LookButton*>(object);
    return button ? new LookButtonAccessible(button) : nullptr;
}
