#pragma once

class QLabel;
class QWidget;

// The speaker view's label for the timer's message: plain text, never markup, wrapped at its words
// and centred, hidden while there is none.
QLabel* makeMessageLabel(QWidget* view);
