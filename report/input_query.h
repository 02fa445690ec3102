#pragma once

#include <QInputDialog>

// The standard one-line input dialog: a small fixed dialog centred on its owner's screen, the caption in
// its title bar, a prompt above one edit field of at most 255 characters and the buttons "OK"
// (Enter) and "Cancel" (Escape, and the close box). The field starts with the value, all of it
// selected, so that typing replaces it.
class InputQueryDialog : public QInputDialog {
    Q_OBJECT
public:
    static constexpr int maxLength = 255;

    InputQueryDialog(const QString& caption, const QString& prompt, const QString& value,
                     QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

// Asks for a text in a prompt that belongs to owner (opens on its screen, stays above it); true
// when confirmed with OK, and value then holds the text (which may be empty). Otherwise value
// keeps what it held.
bool InputQuery(QWidget* owner, const QString& caption, const QString& prompt, QString& value);
