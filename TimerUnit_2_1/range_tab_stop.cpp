#include "TimerUnit_2_1/range_tab_stop.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>

namespace {
void placeTabStop(const QButtonGroup* group) {
    const QAbstractButton* checked = group->checkedButton();
    for (QAbstractButton* button : group->buttons())
        button->setFocusPolicy(!checked || button == checked ? Qt::StrongFocus : Qt::ClickFocus);
}

// A button of the group taking the focus makes itself the group's Tab stop (Qt's own rule), even
// one that F4 unchecked while it had the focus: the stop goes back to the checked one after that.
class FocusWatch : public QObject {
public:
    explicit FocusWatch(QButtonGroup* group)
        : QObject(group)
        , m_group(group) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                m_group, [group = m_group] { placeTabStop(group); }, Qt::QueuedConnection);
        return false;
    }

private:
    QButtonGroup* m_group;
};
} // namespace

void keepTabStopOnCheckedButton(QButtonGroup* group) {
    placeTabStop(group);
    // Both halves of a move come through here: the button unchecked, then the one checked.
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group] { placeTabStop(group); });
    auto* watch = new FocusWatch(group);
    for (QAbstractButton* button : group->buttons())
        button->installEventFilter(watch);
}
