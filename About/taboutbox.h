#pragma once

#include "platform/made_at_first_use.h"
#include "platform/text_scale.h"

#include <QDialog>

class BevelPanel;
class LinkLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about window: the organisation's picture, the product's name and version, the notice, a
// link to the maker's web site and the help text. Laid out for 96 dots per inch and scaled to the
// screen's resolution. It is made at its first showing, and shown modally by the main window's "?";
// closing it only hides it, so the help text keeps its scroll position from one showing to the next.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // The client area at 96 dots per inch.
    static constexpr QSize designClientSize{503, 423};

    explicit TAboutBox(QWidget* parent = nullptr);

    // Handler of the link label: opens the maker's web address.
    void JvLabel1Click();

    // Controls, by their layout names.
    BevelPanel* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    LinkLabel* JvLabel1;
    QPlainTextEdit* Memo1;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    // A length of the 96-dpi layout at the screen's resolution.
    int scaled(int pixels) const;

    TextScale m_scale{96};
};

// The about window's one instance, made at its first use: its help text, picture and fonts are
// no part of start-up.
extern MadeAtFirstUse<TAboutBox> AboutBox;
