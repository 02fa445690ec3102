#pragma once

class QButtonGroup;

// Makes the checked button of group its one Tab stop, as in a Windows group of radio buttons: the
// others take the focus by a click or by the arrow keys only. The stop follows the check however it
// moves (a click, the arrow keys, F4, code); with none checked, every button is a stop.
void keepTabStopOnCheckedButton(QButtonGroup* group);
