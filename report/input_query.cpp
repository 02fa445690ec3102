#include "report/input_query.h"

#include "platform/modal_window.h"
#include "platform/release_memory.h"

#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>

InputQueryDialog::InputQueryDialog(const QString& caption, const QString& prompt, const QString& value,
                                   QWidget* parent)
    : QInputDialog(parent, modalWindowFlags) {
    setObjectName(QStringLiteral("InputQuery"));
    setWindowTitle(caption);
    setInputMode(QInputDialog::TextInput);
    setLabelText(prompt);
    // Qt's own words, without the access keys a desktop's theme adds: Enter and Escape answer the
    // prompt, and a key marked inside an Arabic word (GNOME's Arabic "Cancel" has it) parts the
    // word's joined letters.
    // The context is Qt's catalogue's, named through a variable so that the program's catalogues
    // do not take the words in.
    static constexpr char qtButtons[] = "QPlatformTheme";
    setOkButtonText(QCoreApplication::translate(qtButtons, "OK"));
    setCancelButtonText(QCoreApplication::translate(qtButtons, "Cancel"));
    setTextValue(value.left(maxLength));
    if (auto* edit = findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
}

void InputQueryDialog::showEvent(QShowEvent* event) {
    // QInputDialog lays itself out only as it is shown.
    if (layout()) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
    }
    placeModalWindow(this, event);
    QInputDialog::showEvent(event);
}

bool InputQuery(QWidget* owner, const QString& caption, const QString& prompt, QString& value) {
    bool confirmed = false;
    {
        InputQueryDialog dialog(caption, prompt, value, owner);
        confirmed = dialog.exec() == QDialog::Accepted;
        if (confirmed)
            value = dialog.textValue();
    }
    // The prompt opens at the stop of every speech: what it leaves behind goes back once it is gone.
    giveBackFreeHeapLater();
    return confirmed;
}
