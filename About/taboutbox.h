#pragma once

#include <QDialog>

// The about window: product name, version, notice, link to the maker's site and the help text.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

// The about window's one instance.
extern TAboutBox* AboutBox;
