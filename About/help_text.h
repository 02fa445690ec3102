#pragma once

#include <QString>
#include <QStringList>

// The texts of the about window: the notice of the years and the author, the dedication, and the
// help text, one string for each line of the memo, blanks at the ends as they are shown.
QString copyrightNotice();
QString dedication();
QStringList helpTextLines();
