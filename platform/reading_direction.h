#pragma once

#include <QRect>

class QLabel;

// The windows laid out at fixed places are designed left to right. Under a right-to-left language
// (Arabic) they read from the right as their readers expect: each place is mirrored in its parent,
// so the first control of a row stands at the right and captions begin at their controls' right
// edges. Qt turns the application right to left when Qt's own catalogue of the language says so.

// Place, designed in a parent width wide, as the application's reading direction sets it.
QRect placeInReadingDirection(const QRect& place, int width);

// Sizes label to its caption from its designed corner: the left one, or under a right-to-left
// language the right one (where placeInReadingDirection put a place of no width). As wide as the
// letters (their ink, which a bold face drawn by the font engine takes past the advance) and no
// narrower than minimumWidth; a label placed with a height keeps it, one placed by its corner
// alone is as high as its letters. The caption is drawn from its reading direction's side.
void fitLabelToText(QLabel* label, int minimumWidth = 0);
