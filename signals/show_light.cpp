/*
 * Drives the main window's lamps and starts the matching cue through playCue(); Form1 and its
 * lamps must exist before the call.
 */
#include "signals/show_light.h"

#include "TimerUnit_2_1/tform1.h"
#include "signals/cue_player.h"
#include "signals/lamp.h"

void ShowLight(const QString& colourWord) {
    // Arming all three first puts out the lamp lit before, so at most one ends up lit; a repeated
    // colour takes its lamp from lit to armed and back.
    Form1->Shape1->setLook(LampLook::Armed);
    Form1->Shape2->setLook(LampLook::Armed);
    Form1->Shape3->setLook(LampLook::Armed);

    if (colourWord == u"green") {
        Form1->Shape1->setLook(LampLook::Lit);
        if (Form1->PlaySounds->isChecked())
            playCue(QStringLiteral("1k"));
    }
    if (colourWord == u"yellow") {
        Form1->Shape2->setLook(LampLook::Lit);
        if (Form1->PlaySounds->isChecked())
            playCue(QStringLiteral("2k"));
    }
    if (colourWord == u"red") {
        Form1->Shape3->setLook(LampLook::Lit);
        if (Form1->PlaySounds->isChecked())
            playCue(QStringLiteral("klaxon"));
    }
}
