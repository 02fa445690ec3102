#pragma once

#include "platform/text_scale.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

class Memo;
class QPrintDialog;
class QPrinter;
class SaveDialog;

// The timer report window: a fixed dialog holding the report in the memo Memo1, under the heading
// "Timer Report", with Print, Save, Clear and Close. It is created hidden at start-up, shown
// modally by the main window's "T-Report", and keeps its text from one showing to the next.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    // The client area at 96 pixels per inch; on a screen of another resolution the window, its
    // controls and its fonts are scaled as the about window's are.
    static constexpr QSize designClientSize{395, 334};

    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Handlers: Print, Save and Clear.
    void Button1Click();
    void Button4Click();
    void Button3Click();

    // Controls, by their layout names.
    QLabel* Label1;
    Memo* Memo1;
    QPushButton* Button1;
    QPushButton* Button4;
    QPushButton* Button3;
    QPushButton* Button2;
    // Made at the first Save, so that start-up pays nothing for a file dialog and nothing watches
    // a folder before the timer saves.
    SaveDialog* SaveDialog1 = nullptr;
    // Made at the first Print, so that start-up asks nothing of the print system.
    QPrintDialog* PrintDialog1 = nullptr;

    // The save dialog, made at the first Save and kept for the run with the name and type chosen.
    SaveDialog* saveDialog();

    // The print dialog and the printer chosen in it, with its settings, made at the first Print
    // and kept for the run.
    QPrintDialog* printDialog();
    QPrinter* printer() const { return m_printer.get(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void setTabOrder();

    std::unique_ptr<QPrinter> m_printer;
    TextScale m_scale{96};
};

// The report window's one instance.
extern TForm2* Form2;
